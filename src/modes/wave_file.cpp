/*
 * Turns the XML text of a wave into generation lines and the optional numbers of a run. Parse
 * fills a local object, checks each value as it goes, and moves the object to the caller only once
 * the whole text has passed. Offset indices are resolved while reading, so the result does not
 * depend on the table afterwards.
 */
#include "modes/wave_file.h"

#include <cmath>

#include "engine/text/parse.h"
#include "engine/xml/xml.h"
#include "modes/xml_attribute_reader.h"

std::string VxWaveFile::PathOf(std::string_view name) {
    return "wave/" + std::string(name);
}

bool VxWaveFile::Parse(std::string_view text, std::string_view path,
                       const std::vector<engine::Vector3>& genOffsets, VxWaveFile& out, std::string& error) {
    const engine::xml::Document doc = engine::xml::Document::Parse(text);
    if (!doc.ok()) {
        error = std::string(path) + ": " + doc.error();
        return false;
    }
    const engine::xml::Node root = doc.root();
    // The reader is given path and error once here, so the checks below only have to return false.
    const VxXmlAttributeReader read(doc, path, error);
    if (root.name() != "wave") return read.Fail(root, "the document element is not \"wave\"");

    VxWaveFile wave;
    // Children with names other than "info" and "gen" are passed over without an error.
    for (const engine::xml::Node& node : root.children()) {
        if (node.name() == "info") {
            int limit = 0;
            if (!read.Read(node, "limitCount", limit)) return false;
            if (limit < 0) return read.Fail(node, "\"limitCount\" is negative: " + std::to_string(limit));
            std::optional<float> spotTime;
            if (const std::optional<std::string_view> t = node.attribute("spotTime")) {
                spotTime = engine::text::ParseFloat(*t);
                // NaN is not less than 0, so the sign test alone would let it through; isfinite
                // stops it along with infinity.
                if (!spotTime || !std::isfinite(*spotTime) || *spotTime < 0)
                    return read.Fail(node,
                                     "\"spotTime\" is not a number of seconds: \"" + std::string(*t) + "\"");
            }
            wave.m_hasInfo = true;
            wave.m_limitCount = limit;
            wave.m_spotTime = spotTime;
        } else if (node.name() == "gen") {
            int count = 0;
            if (!read.Read(node, "line", count)) return false;
            VxWaveLine& line = wave.m_lines.emplace_back();
            for (int i = 1; i <= count; ++i) {
                int index = 0;
                const std::string name = "spot" + std::to_string(i);
                if (!read.Read(node, name, index)) return false;
                if (index < 0 || static_cast<std::size_t>(index) >= genOffsets.size())
                    return read.Fail(node, "\"" + name + "\" = " + std::to_string(index) +
                                               " is outside the " + std::to_string(genOffsets.size()) +
                                               " generation offsets");
                line.m_offsets.push_back(genOffsets[static_cast<std::size_t>(index)]);
            }
        }
    }
    out = std::move(wave);
    return true;
}

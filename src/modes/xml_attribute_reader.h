#pragma once
// VxXmlAttributeReader: reads the attributes of one XML document's elements for the mode files (wave
// files, the guarded-bridge settings). Every refusal writes error as "<path>: line <n>: <what>" so the
// message names the file, the line and the attribute.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/parse.h"
#include "engine/xml/xml.h"

class VxXmlAttributeReader {
public:
    VxXmlAttributeReader(const engine::xml::Document& doc, std::string_view path, std::string& error)
        : m_doc(doc), m_path(path), m_error(error) {}

    // Writes the error at the node's line; always false.
    bool Fail(const engine::xml::Node& node, const std::string& what) const;
    // The attribute's text; none (error written) when the element lacks it.
    std::optional<std::string_view> Text(const engine::xml::Node& node, std::string_view name) const;

    // One attribute in the form of out's type (int32, int64, bool, float, double); reals must be finite.
    // False (error written, out untouched) for a missing attribute or a value not in that form.
    template <class T>
    bool Read(const engine::xml::Node& node, std::string_view name, T& out) const {
        const std::optional<std::string_view> text = Text(node, name);
        if (!text) return false;
        std::optional<T> v;
        const char* form = "a finite number";
        if constexpr (std::is_same_v<T, std::int32_t>) {
            v = engine::text::ParseInt32(*text);
            form = "an integer";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            v = engine::text::ParseInt64(*text);
            form = "an integer";
        } else if constexpr (std::is_same_v<T, bool>) {
            v = engine::text::ParseBool(*text);
            form = "true or false";
        } else if constexpr (std::is_same_v<T, float>) {
            v = engine::text::ParseFloat(*text);
        } else {
            static_assert(std::is_same_v<T, double>);
            v = engine::text::ParseDouble(*text);
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (v && !std::isfinite(*v)) v.reset();
        }
        if (!v) return Refuse(node, name, *text, form);
        out = *v;
        return true;
    }

private:
    bool Refuse(const engine::xml::Node& node, std::string_view name, std::string_view text,
                const char* form) const;

    const engine::xml::Document& m_doc;
    std::string_view m_path;
    std::string& m_error;
};

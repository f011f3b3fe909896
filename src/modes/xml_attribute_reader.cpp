#include "modes/xml_attribute_reader.h"

bool VxXmlAttributeReader::Fail(const engine::xml::Node& node, const std::string& what) const {
    m_error = std::string(m_path) + ": line " + std::to_string(m_doc.LineOf(node)) + ": " + what;
    return false;
}

std::optional<std::string_view> VxXmlAttributeReader::Text(const engine::xml::Node& node,
                                                           std::string_view name) const {
    std::optional<std::string_view> text = node.attribute(name);
    if (!text) Fail(node, "\"" + std::string(node.name()) + "\" lacks \"" + std::string(name) + "\"");
    return text;
}

bool VxXmlAttributeReader::Refuse(const engine::xml::Node& node, std::string_view name, std::string_view text,
                                  const char* form) const {
    return Fail(node, "\"" + std::string(name) + "\" is not " + form + ": \"" + std::string(text) + "\"");
}

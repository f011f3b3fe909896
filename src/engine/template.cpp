#include "engine/template.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/asset_parse.h"
#include "engine/layers.h"

namespace engine {

Template::Template(std::vector<TemplateNode> roots, std::string file)
    : roots_(std::move(roots)), file_(std::move(file)) {}

const TemplateNode& Template::root() const {
    static const auto* none = new TemplateNode();  // never destroyed, like the templates that return it
    return roots_.empty() ? *none : roots_.front();
}

namespace {

// Thrown inside the parser only; ParseTemplate turns it into its error text.
struct ParseFailure {
    int line;
    std::string reason;
};

class TemplateParser {
public:
    static constexpr int kMaxDepth = 200;

    explicit TemplateParser(std::string_view text) : text_(text), lines_(text) {}

    int LineOf(const pugi::xml_node& node) const { return lines_.LineOf(node.offset_debug()); }

    // The line of each attribute of an element, in order, read from the raw start tag (pugixml keeps
    // no attribute offsets). The document is well-formed here; any surprise falls back to the
    // element's line.
    std::vector<int> AttributeLines(const pugi::xml_node& el) const {
        std::vector<int> out;
        auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(el.offset_debug(), 0));
        const std::size_t n = text_.size();
        while (i < n && !isSpace(text_[i]) && text_[i] != '/' && text_[i] != '>') ++i;
        while (true) {
            while (i < n && isSpace(text_[i])) ++i;
            if (i >= n || text_[i] == '/' || text_[i] == '>') break;
            out.push_back(lines_.LineOf(static_cast<std::ptrdiff_t>(i)));
            while (i < n && !isSpace(text_[i]) && text_[i] != '=') ++i;
            while (i < n && isSpace(text_[i])) ++i;
            if (i >= n || text_[i] != '=') break;
            ++i;
            while (i < n && isSpace(text_[i])) ++i;
            if (i >= n || (text_[i] != '"' && text_[i] != '\'')) break;
            auto close = text_.find(text_[i], i + 1);
            if (close == std::string_view::npos) break;
            i = close + 1;
        }
        std::size_t count = 0;
        for (auto attr = el.first_attribute(); attr; attr = attr.next_attribute()) ++count;
        if (out.size() != count) out.assign(count, LineOf(el));
        return out;
    }

    [[noreturn]] void Fail(const pugi::xml_node& node, std::string reason) const {
        throw ParseFailure{LineOf(node), std::move(reason)};
    }

    void CheckNoText(const pugi::xml_node& parent) const {
        for (auto child : parent.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (!detail::TrimSpaces(child.value()).empty())
                    Fail(child, "unexpected text inside <" + std::string(parent.name()) + ">");
            }
        }
    }

    void ClaimId(const pugi::xml_node& node, const std::string& id) {
        if (id.empty()) Fail(node, "empty id");
        if (!ids_.insert(id).second) Fail(node, "duplicate id '" + id + "'");
    }

    Vector3 ParseVector(const pugi::xml_node& node, const char* attr, std::string_view text) const {
        auto v = detail::ParseFloats(text, 3);
        if (!v) Fail(node, std::string("bad ") + attr + " '" + std::string(text) + "' (expected \"x y z\")");
        return Vector3((*v)[0], (*v)[1], (*v)[2]);
    }

    int ParseLayer(const pugi::xml_node& node, std::string_view text) const {
        if (auto n = detail::ParseInt(text)) {
            if (*n < 0 || *n > 31) Fail(node, "layer " + std::to_string(*n) + " out of range 0..31");
            return *n;
        }
        int layer = LayerMask::NameToLayer(std::string(detail::TrimSpaces(text)));
        if (layer < 0) Fail(node, "unknown layer '" + std::string(text) + "'");
        return layer;
    }

    TemplateNode ParseObject(const pugi::xml_node& el, int depth) {
        if (depth > kMaxDepth) Fail(el, "objects nested deeper than " + std::to_string(kMaxDepth));
        TemplateNode node;
        node.line = LineOf(el);
        node.name = "GameObject";
        for (auto attr : el.attributes()) {
            std::string_view key = attr.name();
            std::string_view value = attr.value();
            if (key == "name") {
                node.name = value;
            } else if (key == "id") {
                node.id = value;
                ClaimId(el, node.id);
            } else if (key == "layer") {
                node.layer = ParseLayer(el, value);
            } else if (key == "tag") {
                if (value.empty()) Fail(el, "empty tag");
                node.tag = value;
            } else if (key == "active") {
                auto b = detail::ParseBool(value);
                if (!b) Fail(el, "bad active '" + std::string(value) + "' (expected true or false)");
                node.active = *b;
            } else if (key == "position") {
                node.position = ParseVector(el, "position", value);
            } else if (key == "rotation") {
                node.eulerAngles = ParseVector(el, "rotation", value);
            } else if (key == "scale") {
                node.scale = ParseVector(el, "scale", value);
            } else {
                Fail(el, "unknown attribute '" + std::string(key) + "' on <object>");
            }
        }
        CheckNoText(el);
        for (auto child : el.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "object") {
                node.children.push_back(ParseObject(child, depth + 1));
            } else if (tag == "component") {
                node.components.push_back(ParseComponent(child));
            } else {
                Fail(child, "unexpected <" + std::string(tag) +
                                "> inside <object> (expected <object> or <component>)");
            }
        }
        return node;
    }

    TemplateComponent ParseComponent(const pugi::xml_node& el) {
        TemplateComponent comp;
        comp.line = LineOf(el);
        std::set<std::string, std::less<>> names;
        bool hasClass = false;
        auto attrLines = AttributeLines(el);
        std::size_t attrIndex = 0;
        for (auto attr : el.attributes()) {
            int attrLine = attrLines[attrIndex++];
            std::string_view key = attr.name();
            if (key == "class") {
                comp.className = attr.value();
                hasClass = true;
            } else if (key == "id") {
                comp.id = attr.value();
                ClaimId(el, comp.id);
            } else {
                if (!names.insert(std::string(key)).second)
                    Fail(el, "field '" + std::string(key) + "' given twice");
                TemplateField f;
                f.name = key;
                f.value = attr.value();
                f.line = attrLine;
                comp.fields.push_back(std::move(f));
            }
        }
        if (!hasClass || comp.className.empty()) Fail(el, "<component> without a class");
        CheckNoText(el);
        for (auto child : el.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "list")
                Fail(child,
                     "unexpected <" + std::string(child.name()) + "> inside <component> (expected <list>)");
            TemplateField f = ParseList(child);
            if (!names.insert(f.name).second) Fail(child, "field '" + f.name + "' given twice");
            comp.fields.push_back(std::move(f));
        }
        return comp;
    }

    TemplateField ParseList(const pugi::xml_node& el) {
        TemplateField f;
        f.isList = true;
        f.line = LineOf(el);
        bool hasName = false;
        for (auto attr : el.attributes()) {
            if (std::string_view(attr.name()) == "name") {
                f.name = attr.value();
                hasName = true;
            } else {
                Fail(el, "unknown attribute '" + std::string(attr.name()) + "' on <list>");
            }
        }
        if (!hasName || f.name.empty()) Fail(el, "<list> without a name");
        CheckNoText(el);
        for (auto child : el.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "item")
                Fail(child, "unexpected <" + std::string(child.name()) + "> inside <list> (expected <item>)");
            bool hasValue = false;
            for (auto attr : child.attributes()) {
                if (std::string_view(attr.name()) == "v") {
                    f.items.emplace_back(attr.value());
                    hasValue = true;
                } else {
                    Fail(child, "unknown attribute '" + std::string(attr.name()) + "' on <item>");
                }
            }
            if (!hasValue) Fail(child, "<item> without a v attribute");
            for (auto grand : child.children())
                if (grand.type() == pugi::node_element || !detail::TrimSpaces(grand.value()).empty())
                    Fail(child, "<item> takes no content");
        }
        return f;
    }

private:
    std::string_view text_;
    detail::LineIndex lines_;
    std::set<std::string, std::less<>> ids_;
};

}  // namespace

bool ParseTemplate(std::string_view xml, std::string_view file, TemplateKind kind,
                   std::vector<TemplateNode>& roots, std::string& error) {
    roots.clear();
    error.clear();
    if (xml.size() >= 3 && static_cast<unsigned char>(xml[0]) == 0xEF &&
        static_cast<unsigned char>(xml[1]) == 0xBB && static_cast<unsigned char>(xml[2]) == 0xBF)
        xml.remove_prefix(3);
    const char* rootName = kind == TemplateKind::Scene ? "scene" : "template";
    auto fail = [&](int line, std::string_view reason) {
        error = std::string(file) + ": line " + std::to_string(line) + ": " + std::string(reason);
        roots.clear();
        return false;
    };

    TemplateParser parser(xml);
    detail::LineIndex lines(xml);
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element)
        return fail(1, std::string("no <") + rootName + "> element");
    if (!result)
        return fail(lines.LineOf(result.offset), std::string("malformed XML: ") + result.description());

    try {
        pugi::xml_node top;
        for (auto child : doc.children()) {
            if (child.type() == pugi::node_element) {
                if (top) parser.Fail(child, "more than one root element");
                top = child;
            } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                parser.Fail(child, "unexpected text outside the root element");
            }
        }
        if (!top) return fail(1, std::string("no <") + rootName + "> element");
        if (std::string_view(top.name()) != rootName)
            parser.Fail(top, "root element <" + std::string(top.name()) + ">, expected <" + rootName + ">");
        if (auto attr = top.first_attribute())
            parser.Fail(top, "unknown attribute '" + std::string(attr.name()) + "' on <" + rootName + ">");
        parser.CheckNoText(top);
        for (auto child : top.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "object")
                parser.Fail(child, "unexpected <" + std::string(child.name()) + "> inside <" + rootName +
                                       "> (expected <object>)");
            roots.push_back(parser.ParseObject(child, 1));
        }
        if (kind == TemplateKind::Template && roots.size() != 1)
            parser.Fail(top,
                        "a template has exactly one root <object>, found " + std::to_string(roots.size()));
    } catch (const ParseFailure& f) {
        return fail(f.line, f.reason);
    }
    return true;
}

}  // namespace engine

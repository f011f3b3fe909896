/*
 * Parses UTF-8 XML with pugixml and gives read access to the resulting tree. Document::Parse
 * builds the tree inside a heap-held Impl and then checks the top level; on failure it empties the
 * tree and records a message with line and column instead. A Node is a bare pointer into that
 * tree, turned back into a pugixml node by Raw on use and produced by Handle. Nodes, and the
 * string views they return, therefore hold no ownership and dangle once their Document is
 * destroyed or assigned over.
 */
#include "engine/xml/xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine::xml {
namespace {

// A null pointer gives pugixml's empty node, whose queries answer with empty results.
pugi::xml_node Raw(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

void* Handle(const pugi::xml_node& node) {
    return node.internal_object();
}

// Walks the subtree without recursion: parsed documents may nest arbitrarily deep.
void AppendText(const pugi::xml_node& root, std::string& out) {
    // Pre-order walk: descend into an element, otherwise climb until some ancestor has a next
    // sibling. The climb tests for root first, because root may have siblings of its own and the
    // walk would leak into them. For <a>x<b>y</b>z</a> it appends x, y, z; comments and processing
    // instructions add nothing.
    pugi::xml_node n = root.first_child();
    while (n && n != root) {
        const auto type = n.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) out += n.value();
        if (type == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != root && !n.next_sibling()) n = n.parent();
        if (n != root) n = n.next_sibling();
    }
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    // Clamped at both ends, so a negative offset counts as the start and one past the text as its
    // end.
    const std::size_t end =
        std::min<std::size_t>(offset < 0 ? 0 : static_cast<std::size_t>(offset), text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

int ColumnAt(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end =
        std::min<std::size_t>(offset < 0 ? 0 : static_cast<std::size_t>(offset), text.size());
    // Searches from the byte before the offset, so an offset that sits on a line break still
    // belongs to the line it ends. In "ab\ncd", offset 4 finds the break at 2 and gives column 2.
    // Columns count bytes, not characters.
    const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    // The first line has no break before it, hence the + 1. The end == 0 test also covers text
    // that starts with a line break, where the subtraction would give column 0.
    if (end == 0 || lineStart == std::string_view::npos) return static_cast<int>(end) + 1;
    return static_cast<int>(end - lineStart);
}

}  // namespace

// --- Node -----------------------------------------------------------------------------------------------

NodeKind Node::kind() const {
    switch (Raw(node_).type()) {
        case pugi::node_element:
            return NodeKind::Element;
        case pugi::node_pcdata:
            return NodeKind::Text;
        case pugi::node_cdata:
            return NodeKind::CData;
        case pugi::node_comment:
            return NodeKind::Comment;
        case pugi::node_pi:
            return NodeKind::ProcessingInstruction;
        case pugi::node_declaration:
            return NodeKind::Declaration;
        case pugi::node_doctype:
            return NodeKind::Doctype;
        // Both the empty node and the document node land here, so None alone does not mean that
        // the handle is null.
        default:
            return NodeKind::None;
    }
}

std::string_view Node::name() const {
    return node_ ? Raw(node_).name() : std::string_view();
}

std::string_view Node::value() const {
    return node_ ? Raw(node_).value() : std::string_view();
}

std::string Node::innerText() const {
    if (!node_) return {};
    const pugi::xml_node n = Raw(node_);
    const auto type = n.type();
    // A comment yields its own text when asked directly, although AppendText skips comments inside
    // an element.
    if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_comment) return n.value();
    std::string out;
    AppendText(n, out);
    return out;
}

// Case-sensitive linear search where the first match wins. nullopt means absent; an attribute
// written as a="" gives an empty view.
std::optional<std::string_view> Node::attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute a = Raw(node_).first_attribute(); a; a = a.next_attribute()) {
        if (std::string_view(a.name()) == name) return std::string_view(a.value());
    }
    return std::nullopt;
}

bool Node::hasAttributes() const {
    return node_ && Raw(node_).first_attribute();
}

std::vector<std::pair<std::string_view, std::string_view>> Node::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    if (!node_) return out;
    for (pugi::xml_attribute a = Raw(node_).first_attribute(); a; a = a.next_attribute()) {
        out.emplace_back(a.name(), a.value());
    }
    return out;
}

// Elements in document order; childNodes also keeps text, comments and the other kinds.
std::vector<Node> Node::children() const {
    std::vector<Node> out;
    if (!node_) return out;
    for (pugi::xml_node c = Raw(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) out.push_back(Node(Handle(c)));
    }
    return out;
}

std::vector<Node> Node::children(std::string_view name) const {
    std::vector<Node> out;
    if (!node_) return out;
    for (pugi::xml_node c = Raw(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && std::string_view(c.name()) == name)
            out.push_back(Node(Handle(c)));
    }
    return out;
}

std::vector<Node> Node::childNodes() const {
    std::vector<Node> out;
    if (!node_) return out;
    for (pugi::xml_node c = Raw(node_).first_child(); c; c = c.next_sibling()) out.push_back(Node(Handle(c)));
    return out;
}

Node Node::child(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c = Raw(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && std::string_view(c.name()) == name) return Node(Handle(c));
    }
    return {};
}

// The root element's parent is the document node, which is a real handle; the step above that is
// the empty one.
Node Node::parent() const {
    return node_ ? Node(Handle(Raw(node_).parent())) : Node();
}

Node Node::SelectNode(std::string_view path) const {
    if (!node_ || path.empty()) return {};
    try {
        // The copy supplies the terminating null that pugixml expects and a string_view does not
        // promise. Relative paths start at this node.
        const pugi::xpath_query query(std::string(path).c_str());
        pugi::xpath_node_set found = query.evaluate_node_set(Raw(node_));
        found.sort();  // "first" means first in the text
        for (const pugi::xpath_node& x : found) {
            // Attribute matches are passed over, so a path such as "//@id" finds nothing. Text
            // nodes can be returned, as with "text()".
            if (!x.attribute() && x.node()) return Node(Handle(x.node()));
        }
    } catch (const std::exception&) {
        // An invalid expression or a result that is not a node set.
    }
    return {};
}

std::vector<Node> Node::SelectNodes(std::string_view path) const {
    std::vector<Node> out;
    if (!node_ || path.empty()) return out;
    try {
        const pugi::xpath_query query(std::string(path).c_str());
        pugi::xpath_node_set found = query.evaluate_node_set(Raw(node_));
        found.sort();
        for (const pugi::xpath_node& x : found) {
            if (!x.attribute() && x.node()) out.push_back(Node(Handle(x.node())));
        }
    } catch (const std::exception&) {
        // All or nothing: a failure midway must not leave a partial list.
        out.clear();
    }
    return out;
}

// --- Document -------------------------------------------------------------------------------------------

struct Document::Impl {
    // Because Impl lives on the heap, moving a Document leaves existing Node handles valid. The
    // moved-from Document has a null impl_, which the accessors below check for.
    pugi::xml_document doc;
    // Empty means success; ok() tests nothing else, so each failure has to set it.
    std::string error;
    int errorLine = 0;
    std::vector<std::size_t> lineBreaks;  // offsets of every '\n' of the parsed text, for LineOf
};

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::Parse(std::string_view text) {
    Document d;
    Impl& impl = *d.impl_;
    // The byte order mark goes before line breaks are recorded, so that these offsets and
    // pugixml's count from the same first byte.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        impl.lineBreaks.push_back(i);
    // Resetting the tree invalidates its nodes, so callers pass an offset already computed and a
    // message that does not point into the tree.
    auto fail = [&](std::ptrdiff_t offset, std::string_view what) {
        impl.doc.reset();
        impl.errorLine = LineAt(text, offset);
        impl.error = "line " + std::to_string(impl.errorLine) + ", column " +
                     std::to_string(ColumnAt(text, offset)) + ": " + std::string(what);
    };
    try {
        // load_buffer copies the text, so the caller's buffer need not outlive the call. These
        // flags drop whitespace-only text, which is why line breaks between top-level nodes are
        // not taken for stray text below.
        const pugi::xml_parse_result result = impl.doc.load_buffer(
            text.data(), text.size(), pugi::parse_full | pugi::parse_fragment, pugi::encoding_utf8);
        if (!result) {
            fail(result.offset, result.description());
            return d;
        }
        // Parsed as a fragment so that stray top-level text shows up; a document has exactly one root
        // element and no text beside it.
        int elements = 0;
        for (pugi::xml_node c = impl.doc.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_element && ++elements == 2) {
                fail(c.offset_debug(), "more than one root element");
                return d;
            }
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                // Point at the text itself, not at the line break before it.
                const std::string_view value = c.value();
                const std::size_t lead = std::min(value.find_first_not_of(" \t\r\n"), value.size());
                fail(c.offset_debug() + static_cast<std::ptrdiff_t>(lead), "text outside the root element");
                return d;
            }
        }
        if (elements == 0) {
            fail(static_cast<std::ptrdiff_t>(text.size()), "no root element");
            return d;
        }
    } catch (const std::exception& e) {
        fail(0, e.what());
    }
    return d;
}

// A moved-from Document is not ok, yet its error() is empty.
bool Document::ok() const {
    return impl_ && impl_->error.empty();
}

const std::string& Document::error() const {
    static const auto* kNone = new std::string();  // never destroyed, like the documents that return it
    return impl_ ? impl_->error : *kNone;
}

int Document::errorLine() const {
    return impl_ ? impl_->errorLine : 0;
}

int Document::LineOf(const Node& node) const {
    if (!impl_ || !node) return 0;
    const pugi::xml_node raw = Raw(node.node_);
    // An offset from another document's tree would be looked up in the wrong line table, so
    // foreign nodes give 0, meaning unknown.
    if (raw.root() != impl_->doc) return 0;
    const std::ptrdiff_t offset = raw.offset_debug();
    if (offset < 0) return 0;
    const auto after = std::upper_bound(impl_->lineBreaks.begin(), impl_->lineBreaks.end(),
                                        static_cast<std::size_t>(offset));
    return 1 + static_cast<int>(after - impl_->lineBreaks.begin());
}

// Empty after a failed parse, since the tree was reset.
Node Document::root() const {
    return impl_ ? Node(Handle(impl_->doc.document_element())) : Node();
}

// The node above the root element; its childNodes() include the declaration, doctype and comments
// beside the root.
Node Document::document() const {
    return impl_ ? Node(Handle(impl_->doc)) : Node();
}

}  // namespace engine::xml

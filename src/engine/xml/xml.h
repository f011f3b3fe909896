#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::xml {

enum class NodeKind { None, Element, Text, CData, Comment, ProcessingInstruction, Declaration, Doctype };

// A light handle to a node of a Document's tree; valid while that Document lives. A default Node is none:
// every query on it gives an empty answer, so chains like doc.SelectNode("a/b").attribute("c") need no
// checks in between.
class Node {
public:
    Node() = default;

    explicit operator bool() const { return node_ != nullptr; }
    bool empty() const { return node_ == nullptr; }
    NodeKind kind() const;

    // Element, processing-instruction or declaration name; empty for text and comments.
    std::string_view name() const;
    // Text of a text, CDATA or comment node; empty for elements.
    std::string_view value() const;
    // All text below this node (text and CDATA, in document order; comments excluded).
    std::string innerText() const;

    // Exact, case-sensitive; none when the attribute is absent (an empty value is present).
    std::optional<std::string_view> attribute(std::string_view name) const;
    bool hasAttributes() const;
    std::vector<std::pair<std::string_view, std::string_view>> attributes() const;

    // Child elements in document order (text, comments and the rest skipped).
    std::vector<Node> children() const;
    std::vector<Node> children(std::string_view name) const;
    // Every child node, each with its kind.
    std::vector<Node> childNodes() const;
    Node child(std::string_view name) const;  // first child element of that name
    Node parent() const;

    // XPath, relative to this node ("info/version", "item[@id='3']", "/root/a" from the document). An
    // invalid expression gives none (and logs nothing: callers decide). Only element and other node
    // results are returned, never attributes; SelectNodes is in document order.
    Node SelectNode(std::string_view path) const;
    std::vector<Node> SelectNodes(std::string_view path) const;

    friend bool operator==(const Node& a, const Node& b) { return a.node_ == b.node_; }

private:
    friend class Document;
    explicit Node(void* node) : node_(node) {}
    void* node_ = nullptr;  // the parser's node; opaque so the library stays out of this header
};

// Owns a parsed tree. Parse never throws: a malformed text gives an empty document with ok() false and
// an error that names the line.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    static Document Parse(std::string_view text);

    bool ok() const;
    // "line 3: start-end tags mismatch" style text; empty when ok.
    const std::string& error() const;
    int errorLine() const;  // 1-based; 0 when ok
    // 1-based line of a node of this document in the parsed text; 0 for none or a foreign node.
    int LineOf(const Node& node) const;

    // The document element (none for an empty document).
    Node root() const;
    // The document node itself, parent of the root: its children include comments and declarations.
    Node document() const;

    // Paths from the document node: "config/info/version" starts with the root element's name.
    Node SelectNode(std::string_view path) const { return document().SelectNode(path); }
    std::vector<Node> SelectNodes(std::string_view path) const { return document().SelectNodes(path); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::xml

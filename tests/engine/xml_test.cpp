#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xml/xml.h"

using engine::xml::Document;
using engine::xml::Node;
using engine::xml::NodeKind;

namespace {

const char* const kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- build information -->
<config>
  <info>
    <version>1.2.3</version>
    <name lang="ko" empty="">게임 &amp; &lt;test&gt; &#xAC00;</name>
  </info>
  <items>
    <item id="1"/>
    <item id="2">two</item>
    <!-- retired: <item id="9"/> -->
    <item id="3"><sub>three</sub></item>
  </items>
</config>
)";

std::vector<std::string> Ids(const std::vector<Node>& nodes) {
    std::vector<std::string> ids;
    for (const Node& n : nodes) ids.emplace_back(n.attribute("id").value_or("?"));
    return ids;
}

TEST(XmlDocument, SelectsByPathFromTheDocumentAndFromANode) {
    const Document doc = Document::Parse(kConfig);
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ(doc.SelectNode("config/info/version").innerText(), "1.2.3");
    EXPECT_EQ(doc.root().name(), "config");
    EXPECT_EQ(doc.root().SelectNode("info/version").innerText(), "1.2.3");
    EXPECT_EQ(doc.root().SelectNode("info").SelectNode("version"), doc.SelectNode("config/info/version"));

    EXPECT_EQ(Ids(doc.SelectNodes("config/items/item")), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(doc.SelectNode("config/items/item[@id='2']").innerText(), "two");
    EXPECT_EQ(doc.root().SelectNode("/config/items/item[3]/sub").innerText(), "three");
    EXPECT_EQ(doc.SelectNodes("//item").size(), 3u);  // the commented-out item is not an element
}

TEST(XmlDocument, MissingPathsAndBadExpressionsGiveNone) {
    const Document doc = Document::Parse(kConfig);
    for (const char* path : {"config/info/missing", "info/version", "config/items/item[@id='7']", "config/[",
                             "config/items/item/@id", "count(config/items/item)", ""}) {
        EXPECT_FALSE(doc.SelectNode(path)) << path;
        EXPECT_TRUE(doc.SelectNodes(path).empty()) << path;
    }
    // Queries on none answer empty instead of failing.
    const Node none = doc.SelectNode("nothing/here");
    EXPECT_FALSE(none.attribute("id").has_value());
    EXPECT_EQ(none.innerText(), "");
    EXPECT_TRUE(none.children().empty());
    EXPECT_FALSE(none.SelectNode("x"));
    EXPECT_EQ(none.kind(), NodeKind::None);
}

TEST(XmlNode, AttributesAreExactAndMissingIsDetectable) {
    const Document doc = Document::Parse(kConfig);
    const Node name = doc.SelectNode("config/info/name");
    EXPECT_EQ(name.attribute("lang"), std::optional<std::string_view>("ko"));
    EXPECT_FALSE(name.attribute("Lang").has_value());
    EXPECT_FALSE(name.attribute("missing").has_value());
    ASSERT_TRUE(name.attribute("empty").has_value());  // present and empty is not absent
    EXPECT_EQ(*name.attribute("empty"), "");
    EXPECT_TRUE(name.hasAttributes());
    EXPECT_FALSE(doc.SelectNode("config/info").hasAttributes());
    ASSERT_EQ(name.attributes().size(), 2u);
    EXPECT_EQ(name.attributes()[0].first, "lang");
}

TEST(XmlNode, TextDecodesEntitiesAndCollectsDescendantsButNotComments) {
    const Document doc = Document::Parse(kConfig);
    EXPECT_EQ(doc.SelectNode("config/info/name").innerText(), "게임 & <test> 가");

    const Document mixed = Document::Parse("<a>x<b>y<c>z</c><d/></b><!--no--><![CDATA[<raw>]]>!</a>");
    ASSERT_TRUE(mixed.ok()) << mixed.error();
    EXPECT_EQ(mixed.root().innerText(), "xyz<raw>!");
    EXPECT_EQ(mixed.SelectNode("a/b").innerText(), "yz");

    // Deep nesting is walked without recursion.
    std::string deep;
    for (int k = 0; k < 100000; ++k) deep += "<e>";
    deep += "core";
    for (int k = 0; k < 100000; ++k) deep += "</e>";
    const Document nested = Document::Parse(deep);
    ASSERT_TRUE(nested.ok()) << nested.error();
    EXPECT_EQ(nested.root().innerText(), "core");
}

TEST(XmlNode, ChildrenAreElementsInOrderAndChildNodesCarryKinds) {
    const Document doc = Document::Parse(kConfig);
    const Node items = doc.SelectNode("config/items");
    EXPECT_EQ(Ids(items.children()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Ids(items.children("item")), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(items.children("Item").empty());
    EXPECT_EQ(items.child("item").attribute("id"), std::optional<std::string_view>("1"));

    std::vector<NodeKind> kinds;
    for (const Node& n : items.childNodes()) kinds.push_back(n.kind());
    EXPECT_EQ(kinds, (std::vector<NodeKind>{NodeKind::Element, NodeKind::Element, NodeKind::Comment,
                                            NodeKind::Element}));
    EXPECT_EQ(items.childNodes()[2].value(), " retired: <item id=\"9\"/> ");

    const Document text = Document::Parse("<a>one<b/>two</a>");
    const auto nodes = text.root().childNodes();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].kind(), NodeKind::Text);
    EXPECT_EQ(nodes[0].value(), "one");
    EXPECT_EQ(nodes[1].name(), "b");
    EXPECT_EQ(text.root().children().size(), 1u);

    // The document node holds the declaration and the leading comment beside the root.
    std::vector<NodeKind> top;
    for (const Node& n : doc.document().childNodes()) top.push_back(n.kind());
    EXPECT_EQ(top, (std::vector<NodeKind>{NodeKind::Declaration, NodeKind::Comment, NodeKind::Element}));
    EXPECT_EQ(doc.root().parent(), doc.document());
}

TEST(XmlDocument, MalformedTextGivesAnEmptyDocumentAndTheLine) {
    struct Row {
        const char* text;
        int line;
    };
    const Row rows[] = {
        {"", 1},
        {"   \n  ", 2},
        {"<a>\n<b>\n</a>", 3},
        {"<a>\n  <b x=1/>\n</a>", 2},
        {"<a></a>\n\n<b/>", 3},
        {"<a/>\ntrailing text", 2},
        {"<a>\n<b></b>\n", 2},  // the parser stops after the last complete tag
        {"<?xml version=\"1.0\"?>\n<a>\n<!-- unclosed\n</a>", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Document doc = Document::Parse(row.text);
        EXPECT_FALSE(doc.ok());
        EXPECT_EQ(doc.errorLine(), row.line);
        EXPECT_NE(doc.error().find("line " + std::to_string(row.line)), std::string::npos) << doc.error();
        EXPECT_FALSE(doc.root());
        EXPECT_FALSE(doc.SelectNode("a"));
        EXPECT_TRUE(doc.document().childNodes().empty());  // no half-built tree is left behind
    }
}

TEST(XmlDocument, ParsesWithALeadingByteOrderMarkAndNodesOutliveMoves) {
    Document doc = Document::Parse("\xEF\xBB\xBF<root><v>1</v></root>");
    ASSERT_TRUE(doc.ok()) << doc.error();
    const Node v = doc.SelectNode("root/v");
    Document moved = std::move(doc);
    EXPECT_EQ(v.innerText(), "1");
    EXPECT_EQ(moved.SelectNode("root/v"), v);
    EXPECT_EQ(moved.errorLine(), 0);
    EXPECT_EQ(moved.error(), "");
}

}  // namespace

namespace {

TEST(XmlDocument, LineOfANodeCountsLineBreaksBeforeIt) {
    const Document doc = Document::Parse("\xEF\xBB\xBF<a>\n  <b/>\n\n  <c><d/></c>\n</a>");
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.LineOf(doc.root()), 1);
    EXPECT_EQ(doc.LineOf(doc.SelectNode("a/b")), 2);
    EXPECT_EQ(doc.LineOf(doc.SelectNode("a/c")), 4);
    EXPECT_EQ(doc.LineOf(doc.SelectNode("a/c/d")), 4);
    EXPECT_EQ(doc.LineOf(Node()), 0);
    const Document other = Document::Parse("<a/>");
    EXPECT_EQ(doc.LineOf(other.root()), 0);  // a node of another document
}

}  // namespace

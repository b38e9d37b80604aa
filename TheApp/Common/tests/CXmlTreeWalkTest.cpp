// The node descriptions and the shared depth-first walk over tag documents.
#include "CXmlTreeWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTagFileName.h"
#include "XmlNodeDescription.h"
#include "XmlTestDocument.h"

namespace
{
// Lists every description it is shown; refuses (ends the visit of) nodes named in m_refused.
class RecordingWalk : public CXmlTreeWalk
{
public:
    std::vector<std::string> m_seen;
    std::string m_refused;

protected:
    HRESULT VisitNode(IXMLDOMNode*, const CString& description) override
    {
        m_seen.push_back(static_cast<LPCSTR>(description));
        return !m_refused.empty() && IsNamed(description, m_refused.c_str()) ? E_FAIL : S_OK;
    }
};

XmlComRef<IXMLDOMNode> FirstChild(IXMLDOMNode* node)
{
    XmlComRef<IXMLDOMNode> child;
    node->get_firstChild(child.Out());
    return child;
}
} // namespace

TEST(CXmlTreeWalk, NoNodeAnswersOneAndVisitsNothing)
{
    RecordingWalk walk;
    EXPECT_EQ(walk.FillXMLTree(nullptr), 1);
    EXPECT_TRUE(walk.m_seen.empty());
}

TEST(CXmlTreeWalk, VisitsDepthFirstWithEachNodeBeforeItsChildren)
{
    XmlComRef<IXMLDOMNode> document = ParsedXmlDocument(
        "<TagInfo><Scope id=\"Controller\"><Device><DeviceAddress>7</DeviceAddress></Device>"
        "<!--DeviceAddress--></Scope><StationNo>1</StationNo></TagInfo>");
    ASSERT_FALSE(document.IsNull());
    RecordingWalk walk;
    EXPECT_EQ(walk.FillXMLTree(document.Get()), 0);
    const std::vector<std::string> expected = {
        "Root Document Node", "TagInfo",   "Scope", "Device", "DeviceAddress", "7",
        "DeviceAddress",      "StationNo", "1"};
    EXPECT_EQ(walk.m_seen, expected);
}

TEST(CXmlTreeWalk, AFailedStepSkipsOnlyThatSubtree)
{
    XmlComRef<IXMLDOMNode> document = ParsedXmlDocument(
        "<Root><DEVICE><Key>lost</Key></DEVICE><Device><Key>lost too</Key></Device><Key>kept</Key></Root>");
    ASSERT_FALSE(document.IsNull());
    RecordingWalk walk;
    walk.m_refused = "device";
    walk.FillXMLTree(document.Get());
    const std::vector<std::string> expected = {
        "Root Document Node", "Root", "DEVICE", "Device", "Key", "kept"};
    EXPECT_EQ(walk.m_seen, expected);
}

TEST(CXmlTreeWalk, AnEmptyDocumentIsItsRootNodeAlone)
{
    CoInitialize(nullptr);
    XmlComRef<IXMLDOMDocument2> document;
    ASSERT_TRUE(SUCCEEDED(XmlCreateByProgId(L"Msxml2.DOMDocument.3.0", __uuidof(IXMLDOMDocument2),
                                            reinterpret_cast<void**>(document.Out()))));
    XmlComRef<IXMLDOMNode> node;
    node.QueryFrom(document.Get());
    RecordingWalk walk;
    EXPECT_EQ(walk.FillXMLTree(node.Get()), 0);
    EXPECT_EQ(walk.m_seen, std::vector<std::string>{"Root Document Node"});
}

TEST(DescribeXmlNode, DescribesEachNodeKind)
{
    XmlComRef<IXMLDOMNode> document =
        ParsedXmlDocument("<?target data?><Root id=\"7\" empty=\"\"><![CDATA[raw]]>text<!--note--></Root>");
    ASSERT_FALSE(document.IsNull());
    int type = -1;
    int image = -1;
    EXPECT_STREQ(DescribeXmlNode(document.Get(), type, image), "Root Document Node");
    EXPECT_EQ(type, 9);
    EXPECT_EQ(image, 22);

    XmlComRef<IXMLDOMNode> instruction = FirstChild(document.Get());
    EXPECT_STREQ(DescribeXmlNode(instruction.Get(), type, image), "target data");
    EXPECT_EQ(type, 7);

    XmlComRef<IXMLDOMNode> root;
    instruction->get_nextSibling(root.Out());
    EXPECT_STREQ(DescribeXmlNode(root.Get(), type, image), "Root");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(image, 14);

    XmlComRef<IXMLDOMNamedNodeMap> attributes;
    root->get_attributes(attributes.Out());
    XmlComRef<IXMLDOMNode> id;
    XmlComRef<IXMLDOMNode> empty;
    attributes->nextNode(id.Out());
    attributes->nextNode(empty.Out());
    EXPECT_STREQ(DescribeXmlNode(id.Get(), type, image), "id 7");
    EXPECT_EQ(type, 2);
    EXPECT_STREQ(DescribeXmlNode(empty.Get(), type, image), "empty ")
        << "a name with an empty value ends in a blank";

    const char* const contents[] = {"raw", "text", "note"};
    const int types[] = {4, 3, 8};
    XmlComRef<IXMLDOMNode> child = FirstChild(root.Get());
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_FALSE(child.IsNull()) << contents[i];
        EXPECT_STREQ(DescribeXmlNode(child.Get(), type, image), contents[i]);
        EXPECT_EQ(type, types[i]) << contents[i];
        XmlComRef<IXMLDOMNode> next;
        child->get_nextSibling(next.Out());
        child = next;
    }
    EXPECT_STREQ(DescribeXmlNode(nullptr, type, image), "<ERROR!!>");
}

TEST(HostTagFileName, NamesTheHostInPlainDecimal)
{
    EXPECT_STREQ(HostTagFileName("C:\\Projects\\Line4", 0), "C:\\Projects\\Line4.Host0.tag");
    EXPECT_STREQ(HostTagFileName("C:\\Projects\\Line4", 10), "C:\\Projects\\Line4.Host10.tag");
}

// A tree item's text and images: the description, the node type and the type plus 13.
TEST(CXmlTreeWalk, ANodesDisplayTextCarriesItsTypeAsImages)
{
    XmlComRef<IXMLDOMNode> document = ParsedXmlDocument("<TagInfo><!--note-->7</TagInfo>");
    ASSERT_FALSE(document.IsNull());
    XmlComRef<IXMLDOMNode> root = FirstChild(document.Get());
    XmlComRef<IXMLDOMNode> comment = FirstChild(root.Get());
    XmlComRef<IXMLDOMNode> text;
    comment->get_nextSibling(text.Out());
    const struct
    {
        IXMLDOMNode* node;
        const char* shown;
        int image;
    } cases[] = {
        {document.Get(), "Root Document Node", 9}, {root.Get(), "TagInfo", 1}, {comment.Get(), "note", 8},
        {text.Get(), "7", 3}, {nullptr, "<ERROR!!>", 0},
    };
    for (const auto& c : cases)
    {
        int image = -1;
        int selected = -1;
        EXPECT_STREQ(GetNodeDisplayText(c.node, image, selected), c.shown);
        EXPECT_EQ(image, c.image) << c.shown;
        EXPECT_EQ(selected, c.image + 13) << c.shown;
    }
}

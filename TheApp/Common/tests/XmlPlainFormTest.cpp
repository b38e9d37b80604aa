// The plain form of XML, written and read without the platform's document: what the markup writer
// writes reads back through the platform's document as the document's own writer would have it, and
// the plain reader either gives exactly what the platform's document gives or refuses the file.
#include "XmlMarkupWriter.h"
#include "XmlPlainDocument.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CXml.h"
#include "TempFolder.h"

namespace XmlPlainFormTests
{
// Texts with every character that needs care: markup characters, quotes, line ends, tabs, white space
// at the ends, characters beyond ASCII in the ANSI code page.
const char* const kValues[] = {
    "",           "Pump",          "a&b<c>d",         "say \"hi\" it's", "line\r\nnext",   "cr\ronly",
    "lf\nonly",   "tab\there",     " leading",        "trailing ",      "   ",            "\xE9t\xE9 \x80 \xFC",
    "]]> closes", "&amp; written", "1 < 2 && 3 > 2",  "\r\n",           "x\r\n",          "\t",
};

// The empty text does not count as blank, since it reads back as itself: "" gives false, "\r\n"
// true and "x\r\n" false. The four characters are the ones XML treats as white space.
bool IsBlankOnly(const std::string& value)
{
    return !value.empty() && value.find_first_not_of(" \t\r\n") == std::string::npos;
}

// One element a value: the value as its "v" attribute and as its text.
std::string WrittenMarkup()
{
    XmlMarkupWriter writer("version=\"1.0\" encoding=\"utf-8\"");
    writer.Open("Root");
    writer.Attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    for (const char* value : kValues)
    {
        writer.Open("Item");
        // The attribute belongs to the start tag, so it has to be written before the text. Its
        // line ends and tabs must go in as references, because an XML reader turns raw ones inside
        // an attribute into blanks.
        writer.Attribute("v", value);
        writer.Text(value);
        writer.Close();
    }
    // One element beyond the values, without a "v" attribute; it is the + 1 in the test's expected
    // count.
    writer.TextElement("Empty", "");
    // Root is still open here. Markup closes whatever is open, so the result is a whole document.
    return writer.Markup();
}

// The same document built and saved by the platform's document.
bool SaveThroughDocument(const std::string& path)
{
    CXml document;
    if (!document.Create("Root", "utf-8"))
        return false;
    CXmlNodePtr root = document.GetRoot();
    // The same declaration as in WrittenMarkup, so that the two roots match as well as their
    // children.
    root->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    for (const char* value : kValues)
    {
        CXmlNodePtr item = document.CreateNode("Item");
        item->SetAttribute("v", value);
        item->SetValue(value);
        root->AttachChild(item);
    }
    root->AttachChild(document.CreateNode("Empty"));
    return document.Save(path.c_str()) != FALSE;
}

struct ReadItem
{
    std::string attribute;
    std::string text;
};

// Both files go through this one reader, so a difference between the lists can only come from how
// they were written. A file that does not open gives an empty list, which the caller's check of
// the size catches.
std::vector<ReadItem> ReadThroughDocument(const std::string& path)
{
    std::vector<ReadItem> items;
    CXml document;
    if (!document.Open(path.c_str()))
        return items;
    CXmlNodesPtr children = document.GetRoot()->GetChildren();
    for (long i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(static_cast<int>(i));
        CString text;
        child->_GetValue(text);
        // The default "" stands in for a missing attribute, so the element Empty gives an empty
        // attribute and an empty text.
        items.push_back({static_cast<LPCSTR>(child->GetAttribute("v", "")), static_cast<LPCSTR>(text)});
    }
    return items;
}

TEST(XmlMarkupWriterTest, ReadsBackThroughThePlatformsDocumentAsTheDocumentsOwnWriting)
{
    TempFolder folder;
    const std::string ours = folder.Write("ours.xml", WrittenMarkup());
    const std::string theirs = folder.File("theirs.xml");
    // The platform's file has to exist before it is read back; a failed save would otherwise look
    // like an empty list of expected items.
    ASSERT_TRUE(SaveThroughDocument(theirs));
    const std::vector<ReadItem> expected = ReadThroughDocument(theirs);
    const std::vector<ReadItem> read = ReadThroughDocument(ours);
    // Eighteen values and the Empty element make nineteen. Checking both sizes first keeps the
    // loops below within both lists.
    ASSERT_EQ(read.size(), std::size(kValues) + 1);
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i)
    {
        EXPECT_EQ(read[i].attribute, expected[i].attribute) << "value " << i;
        EXPECT_EQ(read[i].text, expected[i].text) << "value " << i;
    }
    // An attribute keeps every character, line ends and tabs included; white space alone the platform's
    // document gives back empty, whoever wrote it.
    for (size_t i = 0; i < std::size(kValues); ++i)
        EXPECT_EQ(read[i].attribute, IsBlankOnly(kValues[i]) ? "" : kValues[i]) << "value " << i;
}

TEST(XmlMarkupWriterTest, WritesTheDeclarationElementsAndEmptyElements)
{
    XmlMarkupWriter writer("version=\"1.0\" encoding=\"utf-8\"");
    writer.Open("A");
    writer.Attribute("n", "1");
    writer.TextElement("B", "x");
    // C never gets any content, so it ends as "/>", while A has children and gets an end tag.
    // Neither is closed by hand: Markup does both.
    writer.Open("C");
    writer.Attribute("m", "<&>\"");
    EXPECT_EQ(writer.Markup(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<A n=\"1\"><B>x</B><C m=\"&lt;&amp;&gt;&quot;\"/></A>\n");
    EXPECT_TRUE(writer.IsValid());
}

// Digits go in as they stand, beside escaped texts; an empty one still makes an empty-element tag.
TEST(XmlMarkupWriterTest, PlainTextsGoInAsTheyStandBesideEscapedOnes)
{
    XmlMarkupWriter writer("version=\"1.0\"");
    writer.Open("A");
    // The plain calls do no escaping, so they suit only values that cannot hold a markup
    // character, such as numbers.
    writer.PlainAttribute("id", "4294967295");
    writer.Attribute("t", "x&y");
    writer.PlainTextElement("N", "2a");
    writer.PlainTextElement("E", "");
    writer.TextElement("T", "a<b");
    EXPECT_EQ(writer.Markup(), "<?xml version=\"1.0\"?>\n"
                               "<A id=\"4294967295\" t=\"x&amp;y\"><N>2a</N><E/><T>a&lt;b</T></A>\n");
    EXPECT_TRUE(writer.IsValid());
}

TEST(XmlMarkupWriterTest, AControlCharacterMakesTheMarkupInvalid)
{
    // XML 1.0 admits no characters below 0x20 except tab, line feed and carriage return, not even
    // as references. The writer cannot escape these three, so it reports the markup as invalid.
    for (const char* text : {"bell\x07", "\x01", "esc\x1B"})
    {
        XmlMarkupWriter inText("version=\"1.0\"");
        inText.TextElement("A", text);
        // The message names the case by the code of its first character: 98, 1 or 101.
        EXPECT_FALSE(inText.IsValid()) << static_cast<int>(text[0]);
        // A second writer, so that the attribute has to be found invalid by itself and not through
        // the text before it.
        XmlMarkupWriter inAttribute("version=\"1.0\"");
        inAttribute.Open("A");
        inAttribute.Attribute("v", text);
        EXPECT_FALSE(inAttribute.IsValid()) << static_cast<int>(text[0]);
    }
}

// Every element of both trees: name, the attributes asked for, the text of each leaf.
struct Flattened
{
    std::vector<std::string> lines;
    // Turns false once the plain reader refuses the text of a leaf, and stays false.
    bool complete = true;
};

// Writes an element's line before those of its children. FlattenPlain must keep the same order and
// the same layout, since the two lists are compared line by line. Text is taken from leaves only,
// as the plain reader gives none for an element with children.
void FlattenDocument(CXmlNode& node, Flattened& out)
{
    CXmlNodesPtr children = node.GetChildren();
    CString text;
    if (children->GetCount() == 0)
        node._GetValue(text);
    out.lines.push_back(std::string(static_cast<LPCSTR>(node.GetName())) + " a=" +
                        static_cast<LPCSTR>(node.GetAttribute("a", "")) + " b=" +
                        static_cast<LPCSTR>(node.GetAttribute("b", "")) + " text=" + static_cast<LPCSTR>(text));
    for (long i = 0; i < children->GetCount(); ++i)
        FlattenDocument(*children->GetItem(static_cast<int>(i)), out);
}

void FlattenPlain(const XmlPlainDocument& document, int element, Flattened& out)
{
    CString text;
    if (document.FirstChild(element) == XmlPlainDocument::kNone)
        out.complete = document.Text(element, text) && out.complete;
    // No default is passed here: a missing attribute comes back empty, which matches the "" given
    // to the platform's document.
    out.lines.push_back(std::string(document.Name(element)) + " a=" +
                        static_cast<LPCSTR>(document.Attribute(element, "a")) + " b=" +
                        static_cast<LPCSTR>(document.Attribute(element, "b")) + " text=" +
                        static_cast<LPCSTR>(text));
    for (int child = document.FirstChild(element); child != XmlPlainDocument::kNone;
         child = document.NextSibling(child))
        FlattenPlain(document, child, out);
}

enum class Expect
{
    Plain,    // read by the plain reader, as the platform's document reads it
    Refused,  // left to the platform's document, which reads it
    Malformed // refused by both
};

struct Case
{
    const char* name;
    // A std::string and not a plain pointer, because the UTF-16 case holds zero bytes and needs
    // its length of 10 given.
    std::string bytes;
    Expect expect;
};

// Refused cases are sound XML that the plain reader leaves alone, such as comments, CDATA,
// prefixes or white space at the ends of a text. In the Plain cases decoding matters: the
// attribute of "references" reads as <AB&"', and in "line ends and tabs in attributes" a raw line
// end or tab becomes a blank while &#10;, &#13; and &#9; keep their characters.
const Case kCases[] = {
    {"declared, nested, both quotes", "<?xml version=\"1.0\" encoding=\"utf-8\"?><R a='1' b=\"2\"><C>t</C><D/></R>",
     Expect::Plain},
    {"no declaration, indented", "<R>\r\n  <C a=\"x\">t</C>\r\n  <C>u v</C>\r\n</R>\r\n", Expect::Plain},
    {"byte-order mark", "\xEF\xBB\xBF<?xml version='1.0'?><R/>", Expect::Plain},
    {"encoding in capitals, standalone", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><R/>",
     Expect::Plain},
    {"references", "<R a=\"&lt;&#65;&#x42;&amp;&quot;&apos;\"><C>&gt;x&#233;&#x20AC;</C></R>", Expect::Plain},
    {"line ends and tabs in attributes", "<R a=\"x\r\ny\tz\nw\rv\" b=\"&#10;&#13;&#9;x\"/>", Expect::Plain},
    {"attribute of white space only", "<R a=\"  \" b=\"&#10;\"/>", Expect::Refused},
    {"line ends in a text", "<R><C>x\r\ny\rz&#13;w</C></R>", Expect::Plain},
    {"UTF-8 beyond ASCII", "<R a=\"\xC3\xA9\"><C>\xE2\x82\xAC \xC3\xBC</C></R>", Expect::Plain},
    {"namespace declarations", "<R xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" a=\"1\"/>",
     Expect::Plain},
    {"end tag with blanks", "<R><C>t</C  ></R >", Expect::Plain},
    {"text around children", "<R>x<C/>y</R>", Expect::Refused},
    {"blank text only", "<R><C> </C></R>", Expect::Refused},
    {"text with leading blank", "<R><C> t</C></R>", Expect::Refused},
    {"text with trailing line feed reference", "<R><C>t&#10;</C></R>", Expect::Refused},
    {"comment", "<R><!-- c --><C>t</C></R>", Expect::Refused},
    {"CDATA", "<R><C><![CDATA[t]]></C></R>", Expect::Refused},
    {"processing instruction", "<R><?p x?></R>", Expect::Refused},
    {"document type", "<!DOCTYPE R [<!ENTITY e \"v\">]><R>&e;</R>", Expect::Refused},
    {"other encoding", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><R a=\"\xE9\"/>", Expect::Refused},
    {"prefixed element", "<R xmlns:p=\"urn:p\"><p:C>t</p:C></R>", Expect::Refused},
    {"default namespace", "<R xmlns=\"urn:r\"><C>t</C></R>", Expect::Refused},
    {"xml:space", "<R xml:space=\"preserve\"><C> t </C></R>", Expect::Refused},
    {"UTF-16", std::string("\xFF\xFE<\0R\0/\0>\0", 10), Expect::Refused},
    {"unclosed", "<R><C>t</R>", Expect::Malformed},
    {"end tag of another name", "<R></S>", Expect::Malformed},
    {"bare ampersand", "<R>a & b</R>", Expect::Malformed},
    {"unknown entity", "<R>&nbsp;</R>", Expect::Malformed},
    {"less-than in an attribute", "<R a=\"<\"/>", Expect::Malformed},
    {"duplicate attribute", "<R a=\"1\" a=\"2\"/>", Expect::Malformed},
    {"attributes without a blank", "<R a=\"1\"b=\"2\"/>", Expect::Malformed},
    {"two roots", "<R/><S/>", Expect::Malformed},
    {"text after the root", "<R/>x", Expect::Malformed},
    {"control character", "<R>\x01</R>", Expect::Malformed},
    {"reference to a control character", "<R>&#1;</R>", Expect::Malformed},
    {"invalid UTF-8", "<R>\xC3</R>", Expect::Malformed},
    {"overlong UTF-8", "<R>\xC0\xAF</R>", Expect::Malformed},
    {"name starting with a digit", "<1R/>", Expect::Malformed},
    {"version 2", "<?xml version=\"2.0\"?><R/>", Expect::Malformed},
    {"empty", "", Expect::Malformed},
};

TEST(XmlPlainDocumentTest, ReadsAsThePlatformsDocumentOrLeavesTheFileToIt)
{
    TempFolder folder;
    for (const Case& test : kCases)
    {
        // The same file name serves each case in turn. Both readers are made inside the loop, so
        // they are gone before the next case is written.
        const std::string path = folder.Write("case.xml", test.bytes);
        CXml document;
        const bool documentRead = document.Open(path.c_str()) != FALSE;
        XmlPlainDocument plain;
        const bool plainRead = plain.ReadFile(path.c_str());
        // The two checks together fix the three outcomes: Plain needs both readers to succeed,
        // Refused only the platform's document, and Malformed neither. A file the plain reader
        // took and the platform's document did not would fail here.
        EXPECT_EQ(plainRead, test.expect == Expect::Plain) << test.name;
        EXPECT_EQ(documentRead, test.expect != Expect::Malformed) << test.name;
        // Without two trees there is nothing to compare, and no root to start from.
        if (!plainRead || !documentRead)
            continue;
        Flattened fromDocument, fromPlain;
        FlattenDocument(*document.GetRoot(), fromDocument);
        FlattenPlain(plain, plain.Root(), fromPlain);
        // Checked apart from the lines, because a refused text could leave the same empty string
        // that the platform's document gives.
        EXPECT_TRUE(fromPlain.complete) << test.name;
        EXPECT_EQ(fromPlain.lines, fromDocument.lines) << test.name;
    }
}

TEST(XmlPlainDocumentTest, ReadsWhatTheMarkupWriterWritesAsThePlatformsDocument)
{
    TempFolder folder;
    XmlMarkupWriter writer("version=\"1.0\" encoding=\"utf-8\"");
    writer.Open("R");
    // Values of white space only are left out, since the plain reader refuses a file with such an
    // attribute. That drops three of the eighteen; the empty value stays in.
    for (const char* value : kValues)
        if (!IsBlankOnly(value))
        {
            writer.Open("C");
            writer.Attribute("a", value);
            writer.Close();
        }
    // The text begins and ends with a letter, as white space at either end would make the plain
    // reader refuse the file. The \r\n in the middle comes back whole only if the \r is written as
    // a reference, because XML reads a raw \r\n as \n.
    writer.TextElement("T", "x & <y> \"\xE9\" \r\n z");
    const std::string path = folder.Write("written.xml", writer.Markup());
    XmlPlainDocument plain;
    ASSERT_TRUE(plain.ReadFile(path.c_str()));
    CXml document;
    ASSERT_TRUE(document.Open(path.c_str()));
    Flattened fromDocument, fromPlain;
    FlattenDocument(*document.GetRoot(), fromDocument);
    FlattenPlain(plain, plain.Root(), fromPlain);
    EXPECT_EQ(fromPlain.lines, fromDocument.lines);
    CString text;
    // Looking up a child by name passes over the C elements that come before T.
    ASSERT_TRUE(plain.Text(plain.FirstChild(plain.Root(), "T"), text));
    EXPECT_STREQ(text, "x & <y> \"\xE9\" \r\n z");
}

TEST(XmlPlainDocumentTest, AnElementWithChildrenHasNoPlainText)
{
    XmlPlainDocument plain;
    ASSERT_TRUE(plain.Parse("<R><C>t</C></R>"));
    CString text = "kept";
    // False tells an element with children apart from an empty leaf, for which Text succeeds with
    // an empty text.
    EXPECT_FALSE(plain.Text(plain.Root(), text));
    EXPECT_EQ(plain.FirstChild(plain.Root(), "D"), XmlPlainDocument::kNone);
    // kNone is accepted as an element whose text is empty, so the result of a FirstChild that
    // found nothing can be handed straight on. The caller's old text is cleared.
    EXPECT_TRUE(plain.Text(XmlPlainDocument::kNone, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(plain.ReadFile("Z:\\no such folder\\none.xml"));
}
// A value is given as the file holds it only where that is what Text and Attribute give.
TEST(XmlPlainDocumentTest, RawValuesOnlyWhereNothingIsDecoded)
{
    XmlPlainDocument plain;
    ASSERT_TRUE(plain.Parse("<R A=\"12\" B=\"1&#50;\" C=\"a\tb\"><N>2a</N><E>&amp;</E><L>x\r\ny</L><U>\xC3\xA9</U>"
                            "<P><C>t</C></P></R>"));
    const int root = plain.Root();
    // A view owns nothing, so it must not be used after the characters it points to are gone.
    std::string_view raw = "kept";
    EXPECT_TRUE(plain.RawAttribute(root, "A", raw));
    EXPECT_EQ(raw, "12");
    // A missing attribute is a success with an empty value, and what the view held before is
    // dropped.
    EXPECT_TRUE(plain.RawAttribute(root, "Z", raw)) << "a missing attribute";
    EXPECT_TRUE(raw.empty());
    // &#50; is the digit 2, so B reads as "12" just as A does; the bytes in the file differ from
    // that, and so the raw value is refused.
    EXPECT_FALSE(plain.RawAttribute(root, "B", raw)) << "a reference";
    EXPECT_FALSE(plain.RawAttribute(root, "C", raw)) << "a tab reads as a blank";
    EXPECT_TRUE(plain.RawText(plain.FirstChild(root, "N"), raw));
    EXPECT_EQ(raw, "2a");
    // A missing element behaves here as it does with Text: success and an empty value.
    EXPECT_TRUE(plain.RawText(XmlPlainDocument::kNone, raw));
    EXPECT_TRUE(raw.empty());
    // Each fails for its own reason: E holds a reference, L a line end that reads as a single \n,
    // U bytes of UTF-8 that Text turns into the code page, and P has a child.
    for (const char* name : {"E", "L", "U", "P"})
        EXPECT_FALSE(plain.RawText(plain.FirstChild(root, name), raw)) << name;
}
} // namespace XmlPlainFormTests

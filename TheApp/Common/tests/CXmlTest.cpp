/*
 * Checks the XML document, node, node list and style sheet classes by loading small texts,
 * changing them through nodes and reading them back, often from a saved file. The fixture gives
 * each test an empty document and a temporary folder; a test must load or create a document before
 * its nodes hold anything. Two habits run through the cases: a failed call answers FALSE, an empty
 * node or a count of -1, and a read with a default may write that default into the element. Later
 * cases cover what a save must refuse so that the file already there survives.
 */
#include "CXml.h"
#include "CXsl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "TempFolder.h"

namespace CXmlTests
{
// Several tests count on this exact shape: four element children with a stretch of text between
// them, and two elements of the local name Item, the first of them in the namespace urn:parts.
// Another element here would shift the indexes and counts they expect.
const char kOrderXml[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<Order xmlns:p=\"urn:parts\">"
                         "<Id>42</Id>"
                         "text between"
                         "<p:Item code=\"A\">Bolt</p:Item>"
                         "<Item code=\"B\">Nut</Item>"
                         "<Empty/>"
                         "</Order>";

// Turns the result into a type that the test macros compare by content and print on failure. The
// copy ends at the first zero byte.
std::string Text(const CString& text)
{
    return std::string(static_cast<LPCSTR>(text));
}

// Markup without the line breaks and indentation the DOM's writer may add between elements.
std::string Squeezed(const std::string& markup)
{
    // Blanks are kept, because they can belong to the text under test; only carriage returns, line
    // feeds and tabs go.
    std::string squeezed;
    for (char ch : markup)
        if (ch != '\r' && ch != '\n' && ch != '\t')
            squeezed.push_back(ch);
    return squeezed;
}

std::string Squeezed(const CString& markup)
{
    return Squeezed(Text(markup));
}

// The UTF-16LE bytes of a file after its byte-order mark, narrowed (the tests write ASCII only).
std::string NarrowUtf16(const std::string& bytes)
{
    // Starts at 2 to step over the mark and takes the low byte of each pair. A character with a
    // high byte becomes '?', so it makes a comparison fail rather than pass by chance; an odd last
    // byte is ignored.
    std::string narrow;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        narrow.push_back(bytes[i + 1] == 0 ? bytes[i] : '?');
    return narrow;
}

// Runs as a thread and takes over the handle it is given: the test that starts it must not close
// that handle itself.
DWORD WINAPI CloseAfterAMoment(LPVOID handle)
{
    // The pause has to outlast the steps between the start of the thread and the save, otherwise
    // the save never meets the held file.
    Sleep(200);
    CloseHandle(static_cast<HANDLE>(handle));
    return 0;
}

// The framework builds a new fixture for every test, so no document or file name carries over from
// one test to the next. Members are destroyed in reverse order, the document before the folder.
class CXmlTest : public ::testing::Test
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the test would go on
    // with an empty document.
    void LoadOrder() { ASSERT_TRUE(m_xml.LoadXml(kOrderXml)); }
    // Asks the document anew on each call. Tests that load several texts in turn need this, since
    // a node kept from before belongs to the earlier text.
    CXmlNode Root() { return m_xml.GetRoot(); }

    TempFolder m_folder;
    CXml m_xml;
};

TEST_F(CXmlTest, CreatesAUtf8DocumentThatSavesWithItsDeclarationAndOpensAgain)
{
    ASSERT_TRUE(m_xml.Create("ProgramFile", "utf-8"));
    // Passes for whichever of the listed values comes back: count is 1 for a member of the set and
    // 0 for anything else.
    EXPECT_EQ(1u, std::set<int32_t>({60, 30, 50, 40, 26, 0}).count(m_xml.GetVersion()));
    CXmlNode root = m_xml.GetRoot();
    // A created node is not yet part of the tree. It can be given its value first and appears in
    // the saved file because AttachChild puts it under the root.
    CXmlNode name = m_xml.CreateNode("Name");
    name.SetValue("Line1");
    root.AttachChild(name);

    std::string path = m_folder.File("program.xml");
    ASSERT_TRUE(m_xml.Save(path.c_str()));
    // A successful save makes its path the document's file name; a failed one leaves the name
    // alone, as a later test shows.
    EXPECT_EQ(path, Text(m_xml.GetFileName()));
    std::string bytes = TempFolder::Read(path);
    EXPECT_EQ(0u, bytes.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << bytes;
    EXPECT_NE(std::string::npos, Squeezed(bytes).find("<ProgramFile><Name>Line1</Name></ProgramFile>"))
        << bytes;

    CXml reread;
    ASSERT_TRUE(reread.Open(path.c_str()));
    EXPECT_EQ("ProgramFile", Text(reread.GetRoot()->GetName()));
    EXPECT_EQ("Line1", Text(reread.GetRoot()->GetChild("Name")->GetValue()));
}

TEST_F(CXmlTest, SavesADocumentDeclaredUtf16AsUtf16WithAByteOrderMark)
{
    ASSERT_TRUE(m_xml.Create("IComData", "utf-16"));
    // NewChild adds the element to its parent at once, so no AttachChild follows, unlike with
    // CreateNode.
    m_xml.GetRoot()->NewChild("Result")->SetValue("1");
    std::string path = m_folder.File("answer.xml");
    ASSERT_TRUE(m_xml.Save(path.c_str()));

    std::string bytes = TempFolder::Read(path);
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the little-endian mark. It has to be compared as bytes before NarrowUtf16 drops it.
    EXPECT_EQ("\xFF\xFE", bytes.substr(0, 2));
    std::string text = Squeezed(NarrowUtf16(bytes));
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-16\"?>")) << text;
    EXPECT_NE(std::string::npos, text.find("<IComData><Result>1</Result></IComData>")) << text;

    CXml reread;
    ASSERT_TRUE(reread.Open(path.c_str()));
    EXPECT_EQ("1", Text(reread.GetRoot()->GetChild("Result")->GetValue()));

    // A document read from such a file is written the same way again.
    std::string again = m_folder.File("again.xml");
    ASSERT_TRUE(reread.Save(again.c_str()));
    EXPECT_EQ("\xFF\xFE", TempFolder::Read(again).substr(0, 2));
}

TEST_F(CXmlTest, TextsOfTheAnsiCodePageSurviveBothEncodings)
{
    // The bytes below are accented letters only in this code page; in another one they would stand
    // for other characters and the UTF-8 check at the end would not hold.
    if (GetACP() != 1252)
        GTEST_SKIP() << "the sample text is of code page 1252";
    const char accented[] = "caf\xE9 \xC4";
    for (const char* encoding : {"utf-8", "utf-16"})
    {
        ASSERT_TRUE(m_xml.Create("T", encoding));
        m_xml.GetRoot()->SetValue(accented);
        m_xml.GetRoot()->SetAttribute("a", accented);
        std::string path = m_folder.File(std::string(encoding) + ".xml");
        ASSERT_TRUE(m_xml.Save(path.c_str())) << encoding;
        CXml reread;
        ASSERT_TRUE(reread.Open(path.c_str())) << encoding;
        EXPECT_EQ(accented, Text(reread.GetRoot()->GetValue())) << encoding;
        EXPECT_EQ(accented, Text(reread.GetRoot()->GetAttribute("a"))) << encoding;
    }
    // The round trips alone would also pass if the raw byte were written and read back. The
    // accented e is the single byte E9 in code page 1252 and the pair C3 A9 in UTF-8, so finding
    // the pair proves that the text was converted.
    EXPECT_NE(std::string::npos, TempFolder::Read(m_folder.File("utf-8.xml")).find("caf\xC3\xA9"));
}

TEST_F(CXmlTest, OpenAnswersFalseForMissingAndBrokenFiles)
{
    EXPECT_FALSE(m_xml.Open(m_folder.File("missing.xml").c_str()));
    EXPECT_TRUE(m_xml.GetRoot()->IsEmpty());

    // One document is reused for all the broken texts, so each failed open must leave it empty and
    // ready for the next.
    for (const char* broken : {"<Root><Child></Root>", "", "not xml at all", "<Root>"})
    {
        std::string path = m_folder.Write("broken.xml", broken);
        EXPECT_FALSE(m_xml.Open(path.c_str())) << broken;
        EXPECT_TRUE(m_xml.GetRoot()->IsEmpty()) << broken;
        // The file name is taken over even when the open fails, so a caller can still tell which
        // file was meant.
        EXPECT_EQ(path, Text(m_xml.GetFileName())) << broken;
    }
    EXPECT_FALSE(m_xml.LoadXml("<a><b></a>"));
    EXPECT_TRUE(m_xml.GetRoot()->IsEmpty());

    // A root that cannot be made: the document keeps only its declaration.
    EXPECT_FALSE(m_xml.Create("", "utf-8"));
    EXPECT_TRUE(m_xml.GetRoot()->IsEmpty());
}

TEST_F(CXmlTest, SaveFailsWithoutADocumentOrAFolderAndKeepsTheFileName)
{
    // Nothing has been loaded yet, so there is no document to write.
    EXPECT_FALSE(m_xml.Save(m_folder.File("x.xml").c_str()));

    std::string path = m_folder.Write("kept.xml", "<Kept/>");
    ASSERT_TRUE(m_xml.Open(path.c_str()));
    EXPECT_FALSE(m_xml.Save(m_folder.File("no-such-folder\\x.xml").c_str()));
    // The failed save must not move the document to the new path: the save without an argument
    // further down relies on the name still being that of kept.xml.
    EXPECT_EQ(path, Text(m_xml.GetFileName()));

    // No path: the file it came from.
    m_xml.GetRoot()->SetAttribute("changed", 1);
    ASSERT_TRUE(m_xml.Save());
    EXPECT_NE(std::string::npos, TempFolder::Read(path).find("changed=\"1\""));
}

TEST_F(CXmlTest, SaveOverAnExistingFileReplacesItWhole)
{
    // The old content is much longer than the new. If the save wrote over the start of the file
    // without cutting it, a tail of x characters would remain.
    std::string path = m_folder.Write("over.xml", std::string(4096, 'x'));
    ASSERT_TRUE(m_xml.LoadXml("<Short/>"));
    ASSERT_TRUE(m_xml.Save(path.c_str()));
    std::string bytes = TempFolder::Read(path);
    EXPECT_NE(std::string::npos, bytes.find("<Short/>"));
    EXPECT_EQ(std::string::npos, bytes.find('x'));
}

// A program polling the file holds it open for a moment while it reads: the save waits for it.
TEST_F(CXmlTest, SaveWaitsForAReaderThatHoldsTheFileOpenForAMoment)
{
    std::string path = m_folder.Write("polled.xml", "<Request/>");
    // Sharing is limited to reading, so while this handle is open nobody else can write to, delete
    // or replace the file.
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    // From here on the thread owns the reader handle. It lets go after its pause, while the save
    // below is still trying.
    HANDLE closer = CreateThread(nullptr, 0, CloseAfterAMoment, reader, 0, nullptr);
    ASSERT_NE(nullptr, closer);
    ASSERT_TRUE(m_xml.LoadXml("<Answer/>"));
    EXPECT_TRUE(m_xml.Save(path.c_str()));
    // Waiting for the thread makes sure that the reader handle is closed before the file is read
    // back and the folder goes away.
    WaitForSingleObject(closer, INFINITE);
    CloseHandle(closer);
    EXPECT_NE(std::string::npos, TempFolder::Read(path).find("<Answer/>"));
}

TEST_F(CXmlTest, GetChildMatchesTheLocalNameWhateverThePrefixAndCreatesOnRequest)
{
    LoadOrder();
    CXmlNode root = Root();
    EXPECT_EQ("Bolt", Text(root.GetChild("Item")->GetValue())); // the prefixed one comes first
    EXPECT_EQ("p:Item", Text(root.GetChild("Item")->GetName()));
    EXPECT_TRUE(root.GetChild("Missing")->IsEmpty());
    EXPECT_TRUE(root.GetChild("Missing", FALSE)->IsEmpty());
    EXPECT_TRUE(root.GetChild("it's", TRUE)->IsEmpty()); // no element name holds an apostrophe

    // The new element goes to the end. Order had four element children, so it is found at index 4
    // and the count becomes 5; the text between the elements is not counted.
    CXmlNode created = root.GetChild("Missing", TRUE);
    ASSERT_FALSE(created.IsEmpty());
    created.SetValue("new");
    EXPECT_EQ("new", Text(root.GetChild("Missing")->GetValue()));
    CXmlNodesPtr children = root.GetChildren();
    ASSERT_EQ(5, children->GetCount());
    EXPECT_EQ("Missing", Text(children->GetItem(4)->GetName()));
}

// Only element children count: a comment, a processing instruction or text of the name, and an element
// of the name further down, are passed over.
TEST_F(CXmlTest, GetChildFindsOnlyAnElementChildOfTheName)
{
    // Everything that could be mistaken for the child stands before it: the instruction, the
    // comment, the deeper element and the bare text. A search that took the first thing of that
    // name would not answer "direct".
    ASSERT_TRUE(m_xml.LoadXml("<Root><?Key data?><!--Key--><Outer><Key>deep</Key></Outer>Key<Key>direct</Key>"
                              "<Key>second</Key></Root>"));
    CXmlNode root = Root();
    EXPECT_EQ("direct", Text(root.GetChild("Key")->GetValue()));
    EXPECT_EQ("deep", Text(root.GetChild("Outer")->GetChild("Key")->GetValue()));
    ASSERT_TRUE(m_xml.LoadXml("<Root><Outer><Key/></Outer><!--Key--></Root>"));
    EXPECT_TRUE(Root().GetChild("Key")->IsEmpty());
    EXPECT_TRUE(Root().GetChild("")->IsEmpty());
}

TEST_F(CXmlTest, GetValueWithADefaultWritesTheDefaultIntoAnEmptyElement)
{
    LoadOrder();
    CXmlNode empty = Root().GetChild("Empty");
    // A read without a default leaves the element as it is; the checks that follow pin this before
    // the variant that writes is tried.
    EXPECT_EQ("", Text(empty.GetValue()));
    EXPECT_FALSE(empty.HasChildren());
    EXPECT_EQ("<Empty/>", Text(empty.GetOuterXml()));

    EXPECT_EQ("fallback", Text(empty.GetValue("fallback")));
    // The first read stored its default, so the element is no longer empty and the second default
    // is not used.
    EXPECT_EQ("fallback", Text(empty.GetValue("other")));
    std::string path = m_folder.File("defaults.xml");
    ASSERT_TRUE(m_xml.Save(path.c_str()));
    EXPECT_NE(std::string::npos, TempFolder::Read(path).find("<Empty>fallback</Empty>"));
}

TEST_F(CXmlTest, TextOfAnElementIsThatOfAllItsDescendants)
{
    // The text is gathered in document order through all levels: x from the element itself, then y
    // from b and z from c.
    ASSERT_TRUE(m_xml.LoadXml("<a>x<b>y</b><c>z</c></a>"));
    EXPECT_EQ("xyz", Text(Root().GetValue()));
    EXPECT_TRUE(Root().HasChildren());
    // Setting a value replaces the child elements too. HasChildren turns FALSE afterwards because
    // text does not count as a child.
    ASSERT_TRUE(Root()._SetValue("flat"));
    EXPECT_FALSE(Root().HasChildren());
    EXPECT_EQ("<a>flat</a>", Text(Root().GetOuterXml()));
}

TEST_F(CXmlTest, AttributesAreReadSetAndRemoved)
{
    LoadOrder();
    CXmlNode item = Root().GetChild("Item");
    // Starts with a text so that the test can see the call overwrite it. A missing attribute still
    // answers TRUE; only an empty node answers FALSE and leaves the variable as it was.
    CString value = "unchanged";
    EXPECT_TRUE(item._GetAttribute("missing", value));
    EXPECT_EQ("", Text(value));
    EXPECT_EQ("A", Text(item.GetAttribute("code")));
    EXPECT_EQ("dflt", Text(item.GetAttribute("missing", "dflt")));

    EXPECT_TRUE(item.SetAttribute("code", "Z"));
    EXPECT_EQ("Z", Text(item.GetAttribute("code")));
    EXPECT_TRUE(item.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"));
    // The prefix and its namespace are passed apart from the name here, but reading and removing
    // use the joined form xsi:type.
    EXPECT_TRUE(item.SetAttribute("type", "T", "xsi", "http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_EQ("T", Text(item.GetAttribute("xsi:type")));

    EXPECT_TRUE(item.RemoveAttribute("xsi:type"));
    EXPECT_EQ("", Text(item.GetAttribute("xsi:type")));
    EXPECT_TRUE(item.RemoveAttribute("code"));
    // Removing an attribute that is not there counts as success, so callers need not check for it
    // first.
    EXPECT_TRUE(item.RemoveAttribute("never-there"));
    EXPECT_EQ("", Text(item.GetAttribute("code")));
    EXPECT_EQ(std::string::npos, Text(item.GetOuterXml()).find("code="));
}

TEST_F(CXmlTest, TypedValuesRoundTripThroughTheirTextForms)
{
    ASSERT_TRUE(m_xml.Create("Values", "utf-8"));
    CXmlNode root = Root();
    // The casts choose the overload. The values sit at the edges: long has 32 bits on Windows, so
    // 2147483647 and 4294967295 are the largest signed and unsigned ones, and -9000000000 fits
    // only in 64 bits.
    root.NewChild("i")->SetValue(int32_t(-17));
    root.NewChild("l")->SetValue(2147483647L);
    root.NewChild("q")->SetValue(int64_t(-9000000000LL));
    root.NewChild("u")->SetValue(4294967295UL);
    root.NewChild("f")->SetValue(0.25f);
    root.NewChild("d")->SetValue(-1234.5);
    root.NewChild("b")->SetValue(true);

    EXPECT_EQ("-17", Text(root.GetChild("i")->GetValue()));
    EXPECT_EQ("-9000000000", Text(root.GetChild("q")->GetValue()));
    EXPECT_EQ("4294967295", Text(root.GetChild("u")->GetValue()));
    EXPECT_EQ("0.250000", Text(root.GetChild("f")->GetValue()));
    // Doubles are stored in exponent form with six decimals and a three-digit exponent: -1234.5 is
    // -1.2345 times 10 to the 3rd. Floats use plain decimals, as the line before shows.
    EXPECT_EQ("-1.234500e+003", Text(root.GetChild("d")->GetValue()));
    EXPECT_EQ("1", Text(root.GetChild("b")->GetValue()));

    // The type of the default picks the type that is read, so each call must pass a default of the
    // type that was stored.
    EXPECT_EQ(-17, root.GetChild("i")->GetValue(int32_t(0)));
    EXPECT_EQ(2147483647L, root.GetChild("l")->GetValue(0L));
    EXPECT_EQ(-9000000000LL, root.GetChild("q")->GetValue(int64_t(0)));
    EXPECT_EQ(4294967295UL, root.GetChild("u")->GetValue(0UL));
    // 0.25 and -1234.5 have exact binary forms and few digits, so they survive the trip through
    // text and can be compared for equality.
    EXPECT_EQ(0.25f, root.GetChild("f")->GetValue(0.0f));
    EXPECT_EQ(-1234.5, root.GetChild("d")->GetValue(0.0));
    EXPECT_TRUE(root.GetChild("b")->GetValue(false));
}

TEST_F(CXmlTest, TypedReadsOfEmptyOrOddTextFollowTheParsingRules)
{
    struct Case
    {
        const char* markup;
        int32_t defaultValue;
        int32_t expected;
        const char* textAfter;
    };
    // Only an empty element yields the default, and then the default is written: "5" stands there
    // afterwards. Text that starts with digits gives those digits, so "12abc" is 12; text without
    // any gives 0, not the default 5. In both cases the text stays.
    const Case cases[] = {
        {"<v/>", 5, 5, "5"},
        {"<v>12abc</v>", 5, 12, "12abc"},
        {"<v>abc</v>", 5, 0, "abc"},
        {"<v>-3</v>", 5, -3, "-3"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_xml.LoadXml(c.markup)) << c.markup;
        EXPECT_EQ(c.expected, Root().GetValue(c.defaultValue)) << c.markup;
        EXPECT_EQ(c.textAfter, Text(Root().GetValue())) << c.markup;
    }

    ASSERT_TRUE(m_xml.LoadXml("<v/>"));
    // The default comes back as its stored text reads, not as it was passed: 0.1234567 is written
    // with six decimals as 0.123457, and that is the result. The gap is wider than EXPECT_FLOAT_EQ
    // tolerates, so the unrounded value would fail.
    EXPECT_FLOAT_EQ(0.123457f, Root().GetValue(0.1234567f));
    EXPECT_EQ("0.123457", Text(Root().GetValue()));
    ASSERT_TRUE(m_xml.LoadXml("<v/>"));
    EXPECT_EQ(1.5, Root().GetValue(1.5));
    EXPECT_EQ("1.500000e+000", Text(Root().GetValue()));
    ASSERT_TRUE(m_xml.LoadXml("<v/>"));
    EXPECT_EQ(-5000000000LL, Root().GetValue(int64_t(-5000000000LL)));
    EXPECT_EQ("-5000000000", Text(Root().GetValue()));

    struct BoolCase
    {
        const char* markup;
        bool defaultValue;
        bool expected;
        const char* textAfter;
    };
    // Booleans differ from numbers: text that is neither 1 nor 0 counts as having no value. For
    // "yes" with the default false the answer is false, and the element's text is replaced by "0".
    const BoolCase boolCases[] = {
        {"<v>yes</v>", false, false, "0"},
        {"<v>1</v>", false, true, "1"},
        {"<v>0</v>", true, false, "0"},
        {"<v/>", true, true, "1"},
    };
    for (const BoolCase& c : boolCases)
    {
        ASSERT_TRUE(m_xml.LoadXml(c.markup)) << c.markup;
        EXPECT_EQ(c.expected, Root().GetValue(c.defaultValue)) << c.markup;
        EXPECT_EQ(c.textAfter, Text(Root().GetValue())) << c.markup;
    }
}

TEST_F(CXmlTest, TypedAttributeReadsUseTheDefaultAndNeverWrite)
{
    // One attribute for each kind of input: n begins with digits, e is present but empty, t and f
    // are the two boolean forms, x is no boolean, and d is a fraction.
    ASSERT_TRUE(m_xml.LoadXml("<v n=\"12abc\" e=\"\" t=\"1\" f=\"0\" x=\"maybe\" d=\"2.5\"/>"));
    CXmlNode v = Root();
    EXPECT_EQ(7, v.GetAttribute("missing", int32_t(7)));
    EXPECT_EQ(7, v.GetAttribute("e", int32_t(7)));
    EXPECT_EQ(12, v.GetAttribute("n", int32_t(7)));
    EXPECT_EQ(99UL, v.GetAttribute("missing", 99UL));
    EXPECT_EQ(2.5, v.GetAttribute("d", 0.0));
    // The default is rounded to six decimals as with elements, although nothing is stored here.
    EXPECT_FLOAT_EQ(0.123457f, v.GetAttribute("missing", 0.1234567f));
    EXPECT_TRUE(v.GetAttribute("t", false));
    EXPECT_FALSE(v.GetAttribute("f", true));
    // A text that is no boolean gives the default, and the attribute is left alone.
    EXPECT_TRUE(v.GetAttribute("x", true));
    EXPECT_EQ("", Text(v.GetAttribute("missing")));
    EXPECT_EQ(std::string::npos, Text(v.GetOuterXml()).find("missing"));

    EXPECT_TRUE(v.SetAttribute("count", 3UL));
    EXPECT_TRUE(v.SetAttribute("ratio", 1.5));
    EXPECT_TRUE(v.SetAttribute("on", true));
    EXPECT_EQ("3", Text(v.GetAttribute("count")));
    EXPECT_EQ("1.500000e+000", Text(v.GetAttribute("ratio")));
    EXPECT_EQ("1", Text(v.GetAttribute("on")));
}

TEST_F(CXmlTest, XPathSelectionUsesDeclaredPrefixes)
{
    LoadOrder();
    // Comparing local-name finds both elements, with and without a prefix, where a plain Item
    // finds only the one in no namespace.
    CXmlNodesPtr items = m_xml.SelectNodes("//*[local-name(.)='Item']");
    ASSERT_EQ(2, items->GetCount());
    EXPECT_EQ("Nut", Text(items->GetItem(1)->GetValue()));
    // Relative paths start at the root element: Item is found directly, without naming Order.
    EXPECT_EQ("B", Text(m_xml.SelectSingleNode("Item[@code='B']")->GetAttribute("code")));
    EXPECT_TRUE(m_xml.SelectSingleNode("Nothing")->IsEmpty());
    EXPECT_EQ(0, m_xml.SelectNodes("Nothing")->GetCount());

    // What counts is the URI, not the prefix: a reaches the element that the document calls
    // p:Item, while b, bound to another URI, finds nothing.
    m_xml.AddNamespace("b", "urn:wrong");
    m_xml.AddNamespace("a", "urn:parts");
    EXPECT_EQ("Bolt", Text(m_xml.SelectSingleNode("a:Item")->GetValue()));
    EXPECT_TRUE(m_xml.SelectSingleNode("b:Item")->IsEmpty());
    m_xml.AddNamespace("b", "urn:parts"); // replaces the earlier URI of the prefix
    EXPECT_EQ("Bolt", Text(m_xml.SelectSingleNode("b:Item")->GetValue()));

    EXPECT_TRUE(m_xml.SelectSingleNode("undeclared:Item")->IsEmpty());
    // A malformed expression gives -1, which callers can tell from the 0 of a valid one that
    // matches nothing.
    EXPECT_EQ(-1, m_xml.SelectNodes("((")->GetCount());
}

TEST_F(CXmlTest, NodeListsCountAndFindItemsByExactName)
{
    LoadOrder();
    // A list that was never filled counts -1, while the list of an element without children counts
    // 0.
    CXmlNodes none;
    EXPECT_EQ(-1, none.GetCount());
    EXPECT_TRUE(none.GetItem("Id")->IsEmpty());
    EXPECT_EQ(0, Root().GetChild("Empty")->GetChildren()->GetCount());

    CXmlNodes children = *Root().GetChildren();
    CXmlNodes shared = children;
    EXPECT_EQ(4, shared.GetCount());
    // Unlike GetChild, a list compares the full name including its prefix, and case matters.
    EXPECT_EQ("42", Text(shared.GetItem("Id")->GetValue()));
    EXPECT_EQ("Bolt", Text(shared.GetItem("p:Item")->GetValue()));
    EXPECT_TRUE(shared.GetItem("id")->IsEmpty());
    // Four items have the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_TRUE(shared.GetItem(4)->IsEmpty());
    EXPECT_TRUE(shared.GetItem(-1)->IsEmpty());
}

TEST_F(CXmlTest, InnerXmlIsWhatLiesBetweenTheOuterTags)
{
    struct Case
    {
        const char* markup;
        const char* inner;
    };
    // An element written as a single tag has no pair of outer tags to strip, so its whole markup
    // comes back.
    const Case cases[] = {
        {"<a>Hello</a>", "Hello"},
        {"<a/>", "<a/>"},
        {"<a><b>1</b><c/></a>", "<b>1</b><c/>"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_xml.LoadXml(c.markup)) << c.markup;
        EXPECT_EQ(c.inner, Squeezed(Root().GetInnerXml())) << c.markup;
    }
}

TEST_F(CXmlTest, RemoveEmptiesAnElementAndDetachTakesItOut)
{
    ASSERT_TRUE(m_xml.LoadXml("<r><a>text only</a><b><c/>tail</b></r>"));
    CXmlNode a = Root().GetChild("a");
    // HasChildren is FALSE for an element that holds only text, yet Remove still has to clear that
    // text.
    EXPECT_FALSE(a.HasChildren());
    EXPECT_TRUE(a.Remove());
    EXPECT_EQ("<a/>", Text(a.GetOuterXml()));
    CXmlNode b = Root().GetChild("b");
    EXPECT_TRUE(b.Remove());
    EXPECT_EQ("<b/>", Text(b.GetOuterXml()));

    CXmlNode detached = Root().GetChild("a")->Detach();
    EXPECT_FALSE(detached.IsEmpty());
    EXPECT_TRUE(detached.GetParent()->IsEmpty());
    EXPECT_EQ("<r><b/></r>", Squeezed(Root().GetOuterXml()));
    detached.Detach(); // no parent: nothing changes, nothing escapes
    EXPECT_EQ("a", Text(detached.GetName()));

    Root().AttachChild(detached);
    // Attaching puts the node last: a stood before b at first and follows it now.
    EXPECT_EQ("<r><b/><a/></r>", Squeezed(Root().GetOuterXml()));
    EXPECT_EQ("r", Text(Root().GetChild("a")->GetParent()->GetName()));
}

TEST_F(CXmlTest, OperationsOnAnEmptyNodeFailQuietly)
{
    CXmlNode empty;
    // A failed read must leave the caller's variable untouched, so it starts with a text that can
    // be checked.
    CString value = "kept";
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty._GetValue(value));
    EXPECT_EQ("kept", Text(value));
    EXPECT_FALSE(empty._SetValue("x"));
    EXPECT_FALSE(empty._GetAttribute("a", value));
    EXPECT_FALSE(empty._SetAttribute("a", "1", "", ""));
    EXPECT_FALSE(empty.RemoveAttribute("a"));
    EXPECT_FALSE(empty.HasChildren());
    EXPECT_FALSE(empty.Remove());
    EXPECT_EQ("", Text(empty.GetName()));
    EXPECT_EQ("", Text(empty.GetOuterXml()));
    EXPECT_EQ("", Text(empty.GetInnerXml()));
    // The default is returned even though there is no element to store it in.
    EXPECT_EQ("d", Text(empty.GetValue("d")));
    EXPECT_EQ(4, empty.GetValue(int32_t(4)));
    EXPECT_TRUE(empty.GetChild("a", TRUE)->IsEmpty());
    EXPECT_TRUE(empty.NewChild("a")->IsEmpty());
    EXPECT_TRUE(empty.GetParent()->IsEmpty());
    EXPECT_TRUE(empty.SelectSingleNode("*")->IsEmpty());
    EXPECT_EQ(-1, empty.SelectNodes("*")->GetCount());
    EXPECT_EQ(-1, empty.GetChildren()->GetCount());
    EXPECT_TRUE(empty.Detach().IsEmpty());
    // There is nothing to compare here: the call passes if it returns without throwing.
    empty.AttachChild(CXmlNode());

    // A document that was never loaded or created behaves like an empty node, and even the Base64
    // encoder gives no text without one.
    CXml none;
    EXPECT_TRUE(none.GetRoot()->IsEmpty());
    EXPECT_TRUE(none.CreateNode("a")->IsEmpty());
    EXPECT_TRUE(none.SelectSingleNode("*")->IsEmpty());
    EXPECT_EQ(-1, none.SelectNodes("*")->GetCount());
    EXPECT_EQ("", Text(none.Base64Encode(reinterpret_cast<const BYTE*>("ab"), 2)));
    none.AddNamespace("a", "urn:a");
}

TEST_F(CXmlTest, NodesOutliveTheirDocumentAndHoldersPassOwnership)
{
    // Declared outside the inner block so that it is still there when the document object is
    // destroyed at the closing brace. The node alone must keep its content alive.
    CXmlNode kept;
    {
        CXml xml;
        ASSERT_TRUE(xml.LoadXml("<r><a>1</a></r>"));
        kept = xml.GetRoot()->GetChild("a");
    }
    EXPECT_EQ("1", Text(kept.GetValue()));

    // Copying or assigning a holder hands the duty to delete to the new one, while the old one
    // keeps a plain pointer. That pointer is good only while the current owner lives, here third,
    // and the node is deleted once.
    CXmlNodePtr first(new CXmlNode(kept));
    CXmlNodePtr second = first; // ownership moves on; both still point at the node
    EXPECT_EQ(first.get(), second.get());
    CXmlNodePtr third;
    third = second;
    EXPECT_EQ("a", Text(third->GetName()));
    CXmlNode fromHolder(third);
    EXPECT_EQ("1", Text(fromHolder.GetValue()));
}

TEST_F(CXmlTest, Base64RoundTripsBytesAndRefusesASmallBuffer)
{
    ASSERT_TRUE(m_xml.Create("B", "utf-8"));
    // Six bytes make two groups of three and so eight characters without padding: 00 FF 10 becomes
    // AP8Q and "Man" becomes TWFu. The zero byte shows that the length counts, not a terminator.
    const BYTE bytes[] = {0x00, 0xFF, 0x10, 'M', 'a', 'n'};
    CString text = m_xml.Base64Encode(bytes, sizeof(bytes));
    CString compact = text;
    // The encoder may break its output into lines, so the line ends are taken out before the
    // comparison.
    compact.Remove('\r');
    compact.Remove('\n');
    EXPECT_EQ("AP8QTWFu", Text(compact));
    EXPECT_EQ("<B/>", Text(m_xml.GetRoot()->GetOuterXml())); // the document is not changed

    // Decoding takes two calls: with no buffer it only reports the size needed, here 6, and the
    // second call fills a buffer of that size.
    DWORD count = 0;
    ASSERT_TRUE(m_xml.Base64Decode(text, nullptr, count));
    ASSERT_EQ(sizeof(bytes), count);
    // The extra byte is a guard: it must still hold 0x55 after decoding, which proves that nothing
    // was written past the end.
    BYTE decoded[sizeof(bytes) + 1] = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
    ASSERT_TRUE(m_xml.Base64Decode(text, decoded, count));
    EXPECT_EQ(0, memcmp(bytes, decoded, sizeof(bytes)));
    EXPECT_EQ(0x55, decoded[sizeof(bytes)]);

    BYTE small[2] = {0x55, 0x55};
    count = sizeof(small);
    EXPECT_FALSE(m_xml.Base64Decode("TWFueSBieXRlcw==", small, count));
    // Sixteen characters with two of padding stand for 12 - 2 = 10 bytes. The refused call reports
    // that size and leaves the buffer untouched, so the caller can try again with enough room.
    EXPECT_EQ(10u, count);
    EXPECT_EQ(0x55, small[0]);

    EXPECT_EQ("", Text(m_xml.Base64Encode(bytes, 0)));
}

TEST_F(CXmlTest, StyleSheetTransformsADocumentIntoAFile)
{
    // The sheet writes plain text, one "code=value;" for each Item, so the result can be compared
    // whole.
    std::string sheet = m_folder.Write(
        "names.xsl", "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                     "<xsl:output method=\"text\" encoding=\"utf-8\"/>"
                     "<xsl:template match=\"/\"><xsl:for-each select=\"//Item\">"
                     "<xsl:value-of select=\"@code\"/>=<xsl:value-of select=\".\"/>;"
                     "</xsl:for-each></xsl:template></xsl:stylesheet>");
    ASSERT_TRUE(m_xml.LoadXml("<Order><Item code=\"A\">Bolt</Item><Item code=\"B\">Nut</Item></Order>"));

    CXsl xsl;
    // There is no sheet yet, so a transformation has to fail rather than write a file.
    EXPECT_FALSE(xsl.Transform(m_xml, m_folder.File("none.txt").c_str()));
    ASSERT_TRUE(xsl.Open(sheet.c_str()));
    std::string output = m_folder.File("out.txt");
    ASSERT_TRUE(xsl.Transform(m_xml, output.c_str()));
    EXPECT_EQ("A=Bolt;B=Nut;", TempFolder::Read(output));

    CXml empty;
    EXPECT_FALSE(xsl.Transform(empty, m_folder.File("empty.txt").c_str()));
    EXPECT_FALSE(xsl.Transform(m_xml, m_folder.File("no-such-folder\\out.txt").c_str()));

    EXPECT_FALSE(xsl.Open(m_folder.File("missing.xsl").c_str()));
    EXPECT_FALSE(xsl.Open(m_folder.Write("broken.xsl", "<xsl:stylesheet").c_str()));
    const std::string longVersion = "<?xml version=\"1." + std::string(60, '0') + "\"?><xsl:stylesheet/>";
    EXPECT_FALSE(xsl.Open(m_folder.Write("long.xsl", longVersion).c_str()));
    // The sheet that worked above is gone: a failed open leaves none behind, and the same document
    // to the same path now fails.
    EXPECT_FALSE(xsl.Transform(m_xml, output.c_str()));
}

// The platform's writer puts a namespace that holds "&amp;" out unescaped; such a file would not load
// again, so the save answers FALSE and the file that was there stays.
TEST_F(CXmlTest, ASaveThatWouldNotLoadAgainFailsAndKeepsTheOriginal)
{
    for (const char* encoding : {"utf-8", "utf-16"})
    {
        std::string path = m_folder.Write("param.xml", "<Good/>");
        // The text itself is well formed and loads. Trouble comes only on writing, when the
        // escaped characters of the namespace come out as bare markup.
        std::string damaged = std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
                              "\"?><IComData xmlns:p=\"urn:a&amp;b&lt;c\"><p:Port>1</p:Port></IComData>";
        ASSERT_TRUE(m_xml.LoadXml(damaged.c_str())) << encoding;
        EXPECT_FALSE(m_xml.Save(path.c_str())) << encoding;
        // Finding the old content means that the new text was checked before it could take the
        // place of the file.
        EXPECT_EQ("<Good/>", TempFolder::Read(path)) << encoding;
        EXPECT_EQ(std::string(), Text(m_xml.GetFileName())) << encoding;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(m_folder.File("*.tmp").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, search) << "no temporary file stays";
    // Only a search that found something has a handle to close.
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

// The check of a written file takes exactly what an open takes, whatever the encoding and its marks.
TEST_F(CXmlTest, TheSaveCheckAcceptsWhatAnOpenAcceptsAndRefusesDamagedFiles)
{
    auto utf16 = [](const std::string& text, bool bigEndian, bool byteOrderMark)
    {
        std::string bytes = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        // Each character becomes two bytes, the zero first for big-endian. The zero is added as a
        // character, since a literal holding just a zero would count as an empty text.
        for (char ch : text)
            bytes += bigEndian ? std::string(1, '\0') + ch : std::string(1, ch) + '\0';
        return bytes;
    };
    const std::string declared16 = "<?xml version=\"1.0\" encoding=\"utf-16\"?><a>x</a>";
    // One expected answer serves both the check and the open, so the two cannot drift apart
    // unnoticed. The byte E9 shows the role of the declaration: it is a letter in windows-1252,
    // but in UTF-8 it must be followed by further bytes of a sequence, so a tag after it is an
    // error.
    const struct
    {
        const char* name;
        std::string bytes;
        bool parses;
    } cases[] = {
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a b=\"caf\xC3\xA9\">x</a>", true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", true},
        {"UTF-8 without a declaration", "<a>\xC3\xA9</a>", true},
        {"UTF-16LE with a byte-order mark", utf16(declared16, false, true), true},
        {"UTF-16LE without one", utf16(declared16, false, false), true},
        {"UTF-16BE with a byte-order mark", utf16(declared16, true, true), true},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80\xE9</a>", true},
        {"an internal document type", "<!DOCTYPE a [<!ENTITY e \"v\">]><a>&e;</a>", true},
        {"truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>x</b", false},
        {"a byte UTF-8 does not have", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xE9</a>", false},
        {"declared UTF-16 in 8-bit text", declared16, false},
        {"UTF-16LE without a declaration or mark", utf16("<a>x</a>", false, false), false},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"none\"?><a/>", false},
        {"an over-long version", "<?xml version=\"1." + std::string(60, '0') + "\"?><a/>", false},
        {"a namespace holding markup", "<a xmlns:p=\"urn:a&b<c\"><p:b/></a>", false},
        {"empty", "", false},
    };
    for (const auto& sample : cases)
    {
        std::string path = m_folder.Write("sample.xml", sample.bytes);
        // The comparison with TRUE turns the answer into a bool, so that it can be set against the
        // expected one.
        EXPECT_EQ(sample.parses, CXml::Parses(path.c_str()) == TRUE) << sample.name;
        EXPECT_EQ(sample.parses, m_xml.Open(path.c_str()) == TRUE) << sample.name;
    }
    EXPECT_FALSE(CXml::Parses(m_folder.File("missing.xml").c_str()));
}

TEST_F(CXmlTest, SaveRefusesAFolderTooLongForTheTemporaryName)
{
    // The name is padded by what the temporary folder's own path leaves of 250 characters, so the
    // total is the same on every machine. That path must be shorter than 250, because the
    // subtraction is unsigned.
    std::string folder = m_folder.File(std::string(250 - m_folder.Path().size(), 'f'));
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(m_xml.LoadXml("<Short/>"));
    EXPECT_FALSE(m_xml.Save((folder + "\\a.xml").c_str()));
    // Only an empty folder can be removed this way, so nothing may be left in it by the refused
    // save.
    RemoveDirectoryA(folder.c_str());
}

// The platform's parser keeps the version text in a fixed buffer: a long one is refused before it.
TEST_F(CXmlTest, ADeclarationWithAnOverLongVersionIsRefusedBeforeTheParser)
{
    const std::string longVersion = "<?xml version=\"1." + std::string(60, '0') + "\"?><a/>";
    EXPECT_FALSE(m_xml.LoadXml(longVersion.c_str()));
    EXPECT_TRUE(m_xml.GetRoot()->IsEmpty());

    std::string utf16 = "\xFF\xFE";
    for (char ch : longVersion)
        utf16 += std::string(1, ch) + '\0';
    // The same long version is tried as plain text, behind a UTF-8 mark and in UTF-16. In the last
    // text the quote never closes and 2000 blanks follow, so the refusal cannot depend on finding
    // the end of the version.
    const std::string files[] = {longVersion, "\xEF\xBB\xBF" + longVersion, utf16,
                                 "<?xml version=\"1.0" + std::string(2000, ' ')};
    for (const std::string& bytes : files)
    {
        std::string path = m_folder.Write("long.xml", bytes);
        EXPECT_FALSE(m_xml.Open(path.c_str())) << bytes.substr(0, 20);
        EXPECT_TRUE(m_xml.GetRoot()->IsEmpty());
        EXPECT_EQ(path, Text(m_xml.GetFileName()));
    }

    // Declarations the parser takes still load, and so does a text without one.
    EXPECT_TRUE(m_xml.LoadXml("<?xml version='1.0' encoding='utf-8' ?><a/>"));
    // Begins with the same five characters as a declaration but is an ordinary processing
    // instruction, so the version check must let it through.
    EXPECT_TRUE(m_xml.LoadXml("<?xml-stylesheet href='x'?><a/>"));
    EXPECT_TRUE(m_xml.LoadXml("<a/>"));
}
} // namespace CXmlTests

// The tag-information file: the record form written and read back, the location texts, and files
// that are missing, damaged or named otherwise.
#include "TagInfo/CTagInfoFile.h"

#include "TagInfo/CHostTagInfoFile.h"
#include "TagInfo/WrittenLayoutTagReader.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "CXml.h"
#include "SlotTableProcess.h"
#include "TagTextsDouble.h"
#include "TempFolder.h"

namespace CTagInfoFileTests
{
// Starts COM for the XML documents and offers the string resources through m_texts, which needs
// m_process and therefore follows it. Each test gets a folder of its own.
class CTagInfoFileTest : public ::testing::Test
{
protected:
    CTagInfoFileTest() { CoInitialize(nullptr); }
    ~CTagInfoFileTest() override { CoUninitialize(); }

    std::string Path(const std::string& name) const { return m_folder.File(name); }

    SlotTableProcess m_process;
    TagTextsDouble m_texts{m_process};
    TempFolder m_folder;
};

// Gives the child names in document order, so the comparisons check the order of the elements as
// well as their presence.
std::vector<std::string> ChildNames(CXmlNode& node)
{
    std::vector<std::string> names;
    CXmlNodesPtr children = node.GetChildren();
    for (long i = 0; i < children->GetCount(); ++i)
        names.push_back(static_cast<LPCSTR>(children->GetItem(static_cast<int>(i))->GetName()));
    return names;
}

// Used is set to 1, which differs from the 0 a read leaves, so the tests can show that it is
// written but not read back.
CrossReferenceEntry Reference(int32_t kind, int32_t number, int32_t objectNo, const char* partName)
{
    CrossReferenceEntry reference;
    reference.Kind = kind;
    reference.Number = number;
    reference.ObjectNo = objectNo;
    reference.PartName = partName;
    reference.Used = 1;
    return reference;
}

// The uses cover the different forms of the location text: a screen, a device, a channel, a block
// with two numbers, and one whose numbers are all -1. DeviceID 42 and DeviceAddress 256 are chosen
// because they look different in hexadecimal: "2a" and "100".
TagInfoEntry SampleEntry()
{
    TagInfoEntry entry;
    entry.Name = "Pump1";
    entry.Tag = "PLC1:D100";
    entry.Comment = "Main pump";
    entry.Key = "K-17";
    entry.DeviceID = 42;
    entry.DeviceAddress = 256;
    entry.PortNo = 3;
    entry.Bit = 7;
    entry.ChangedTag = 5;
    entry.CrossReferences.push_back(Reference(0, 5, 12, "Lamp 1"));
    entry.CrossReferences.push_back(Reference(14, 7, 3, "Item"));
    CrossReferenceEntry channel = Reference(2, 3, 0, "Logging");
    // For sub-kind 3 only Value2 enters the text, giving "Channel 4".
    channel.Value2 = 4;
    entry.CrossReferences.push_back(channel);
    CrossReferenceEntry block = Reference(2, 4, 0, "Recipe");
    // Sub-kind 4 uses both values, giving "Block 2-9".
    block.Value1 = 2;
    block.Value2 = 9;
    entry.CrossReferences.push_back(block);
    entry.CrossReferences.push_back(Reference(-1, -1, -1, "Unset"));
    return entry;
}

// Every field a read gives, the same in both lists.
void ExpectSameEntries(const std::vector<TagInfoEntry>& read, const std::vector<TagInfoEntry>& twin,
                       const std::string& what)
{
    // The lists are indexed together below, so unequal sizes must stop here. An ASSERT leaves only
    // this function; the calling test goes on.
    ASSERT_EQ(read.size(), twin.size()) << what;
    for (size_t i = 0; i < read.size(); ++i)
    {
        const TagInfoEntry& a = read[i];
        const TagInfoEntry& b = twin[i];
        EXPECT_STREQ(a.Name, b.Name) << what;
        EXPECT_STREQ(a.Tag, b.Tag) << what;
        EXPECT_STREQ(a.Comment, b.Comment) << what;
        EXPECT_STREQ(a.Key, b.Key) << what;
        EXPECT_EQ(a.DeviceID, b.DeviceID) << what;
        EXPECT_EQ(a.DeviceAddress, b.DeviceAddress) << what;
        EXPECT_EQ(a.PortNo, b.PortNo) << what;
        EXPECT_EQ(a.Bit, b.Bit) << what;
        EXPECT_EQ(a.Kind, b.Kind) << what;
        // Only the uses that were read are compared. Their Used field is left out, because this
        // read does not take it.
        ASSERT_EQ(a.ReadCrossReferences.size(), b.ReadCrossReferences.size()) << what;
        for (size_t r = 0; r < a.ReadCrossReferences.size(); ++r)
        {
            EXPECT_EQ(a.ReadCrossReferences[r].Kind, b.ReadCrossReferences[r].Kind) << what;
            EXPECT_EQ(a.ReadCrossReferences[r].Number, b.ReadCrossReferences[r].Number) << what;
            EXPECT_EQ(a.ReadCrossReferences[r].ObjectNo, b.ReadCrossReferences[r].ObjectNo) << what;
            EXPECT_EQ(a.ReadCrossReferences[r].Value1, b.ReadCrossReferences[r].Value1) << what;
            EXPECT_EQ(a.ReadCrossReferences[r].Value2, b.ReadCrossReferences[r].Value2) << what;
            EXPECT_STREQ(a.ReadCrossReferences[r].PartName, b.ReadCrossReferences[r].PartName) << what;
        }
    }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. Replacing "</Device>" by "</Device>\n" would
    // otherwise find its own result again and never end. If nothing matches, the text comes back
    // unchanged.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(CTagInfoFileTest, AnEmptyFileHoldsTheRootAndChangedFileOnly)
{
    CTagInfoFile file;
    ASSERT_TRUE(file.Save(Path("Line4.Qen.tag").c_str()));
    CXml document;
    ASSERT_TRUE(document.Open(Path("Line4.Qen.tag").c_str()));
    CXmlNodePtr root = document.GetRoot();
    EXPECT_STREQ(root->GetName(), "TagInfo");
    // The namespace declarations, as the parsed root gives them back.
    EXPECT_EQ(std::string(root->GetOuterXml())
                  .rfind("<TagInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">",
                         0),
              0u)
        << static_cast<LPCSTR>(root->GetOuterXml());
    EXPECT_EQ(ChildNames(*root), std::vector<std::string>{"ChangedFile"});
    EXPECT_STREQ(root->GetChild("ChangedFile")->GetValue(""), "0");
    EXPECT_NE(TempFolder::Read(Path("Line4.Qen.tag")).find("encoding=\"utf-8\""), std::string::npos);

    CTagInfoFile loaded;
    // A file without entries still loads with success, so an empty list alone does not mean a
    // failed load.
    EXPECT_TRUE(loaded.Load(Path("Line4.Qen.tag").c_str()));
    EXPECT_TRUE(loaded.m_Entries.empty());
}

TEST_F(CTagInfoFileTest, WritesTheRecordFormOfAnEntry)
{
    CTagInfoFile file;
    file.m_Entries.push_back(SampleEntry());
    ASSERT_TRUE(file.Save(Path("Line4.Qen.tag").c_str()));
    CXml document;
    ASSERT_TRUE(document.Open(Path("Line4.Qen.tag").c_str()));
    CXmlNodePtr device = document.GetRoot()->GetChild("Device");
    ASSERT_FALSE(device->IsEmpty());
    // The order is part of the form: the five values, ChangedTag, then one element for each of the
    // five uses.
    const std::vector<std::string> children = {
        "Key",           "DeviceID",       "DeviceAddress",  "PortNo",         "Bit",
        "ChangedTag",    "CrossReference", "CrossReference", "CrossReference", "CrossReference",
        "CrossReference"};
    EXPECT_EQ(ChildNames(*device), children);
    EXPECT_STREQ(device->GetAttribute("Name", ""), "Pump1");
    EXPECT_STREQ(device->GetAttribute("Comment", ""), "Main pump");
    // Device number and address are written in hexadecimal: 42 as "2a" and 256 as "100". The ROC
    // host documents hold the same values in decimal.
    EXPECT_STREQ(device->GetChild("DeviceID")->GetValue(""), "2a");
    EXPECT_STREQ(device->GetChild("DeviceAddress")->GetValue(""), "100");

    struct Expected
    {
        const char* typeId;
        const char* typeText;
        const char* numberId;
        const char* numberText;
        const char* objectId;
        const char* objectText;
    };
    // The IDs hold the numbers as unsigned 32-bit values, so -1 becomes 4294967295; the use with
    // -1 throughout has empty texts. Among these rows only the screen, kind 0, has a text for its
    // object number.
    const Expected expected[] = {
        {"0", "Base Screen", "5", "5", "12", "12"},     {"14", "Device", "7", "ID7", "3", ""},
        {"2", "Logging", "3", "Channel 4", "0", ""},    {"2", "Recipe", "4", "Block 2-9", "0", ""},
        {"-1", "", "4294967295", "", "4294967295", ""},
    };
    CXmlNodesPtr references = device->SelectNodes("CrossReference");
    // Must hold before the loop, which takes items 0 to 4 by index.
    ASSERT_EQ(references->GetCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        CXmlNodePtr reference = references->GetItem(i);
        EXPECT_EQ(ChildNames(*reference),
                  (std::vector<std::string>{"ScreenType", "ScreenNo", "ObjectNo", "PartName", "Used"}));
        EXPECT_STREQ(reference->GetChild("ScreenType")->GetAttribute("ID", ""), expected[i].typeId) << i;
        EXPECT_STREQ(reference->GetChild("ScreenType")->GetValue(""), expected[i].typeText) << i;
        EXPECT_STREQ(reference->GetChild("ScreenNo")->GetAttribute("ID", ""), expected[i].numberId) << i;
        EXPECT_STREQ(reference->GetChild("ScreenNo")->GetValue(""), expected[i].numberText) << i;
        EXPECT_STREQ(reference->GetChild("ObjectNo")->GetAttribute("ID", ""), expected[i].objectId) << i;
        EXPECT_STREQ(reference->GetChild("ObjectNo")->GetValue(""), expected[i].objectText) << i;
        EXPECT_STREQ(reference->GetChild("Used")->GetValue(""), "1") << i;
    }
}

// A screen use's numbers are written as their digits, signed in the texts and unsigned in the IDs,
// and its kind's text comes from the string resources where they give one and is empty where not.
TEST_F(CTagInfoFileTest, AScreenUseWritesItsNumbersAndKindTextWhateverTheirValues)
{
    struct Case
    {
        const char* popupText;
        CrossReferenceEntry reference;
        const char* typeText;
        const char* numberId;
        const char* numberText;
        const char* objectId;
        const char* objectText;
    };
    // The order of the cases matters: a popup text set by one case stays in m_texts for the
    // following ones, so the case without it comes first. The lowest number is written as
    // -2147483647 - 1 because 2147483648 does not fit an int; its unsigned ID is 2147483648.
    const Case cases[] = {
        {nullptr, Reference(1, -1, 2147483647, "Lamp"), "", "4294967295", "-1", "2147483647", "2147483647"},
        {"Popup Screen", Reference(1, 0, -2147483647 - 1, "Lamp"), "Popup Screen", "0", "0", "2147483648",
         "-2147483648"},
        {nullptr, Reference(0, 65535, 0, "Lamp"), "Base Screen", "65535", "65535", "0", "0"},
    };
    for (const Case& c : cases)
    {
        if (c.popupText != nullptr)
            m_texts.m_texts[TXT_UI_TAG_SCREEN_POPUP] = c.popupText;
        CTagInfoFile file;
        TagInfoEntry entry = SampleEntry();
        // Replaces the five sample uses by the one under test, so the first CrossReference found
        // below is the right one.
        entry.CrossReferences.assign(1, c.reference);
        file.m_Entries.push_back(entry);
        ASSERT_TRUE(file.Save(Path("Screens.Qen.tag").c_str()));
        CXml document;
        ASSERT_TRUE(document.Open(Path("Screens.Qen.tag").c_str()));
        CXmlNodePtr reference = document.GetRoot()->GetChild("Device")->GetChild("CrossReference");
        ASSERT_FALSE(reference->IsEmpty()) << c.numberText;
        EXPECT_STREQ(reference->GetChild("ScreenType")->GetValue(""), c.typeText) << c.numberText;
        EXPECT_STREQ(reference->GetChild("ScreenNo")->GetAttribute("ID", ""), c.numberId) << c.numberText;
        EXPECT_STREQ(reference->GetChild("ScreenNo")->GetValue(""), c.numberText);
        EXPECT_STREQ(reference->GetChild("ObjectNo")->GetAttribute("ID", ""), c.objectId) << c.numberText;
        EXPECT_STREQ(reference->GetChild("ObjectNo")->GetValue(""), c.objectText) << c.numberText;
    }
}

TEST_F(CTagInfoFileTest, ReadsBackWhatItWrote)
{
    CTagInfoFile file;
    file.m_Entries.push_back(SampleEntry());
    ASSERT_TRUE(file.Save(Path("Line4.Qen.tag").c_str()));
    CTagInfoFile loaded;
    ASSERT_TRUE(loaded.Load(Path("Line4.Qen.tag").c_str()));
    ASSERT_EQ(loaded.m_Entries.size(), 1u);
    const TagInfoEntry& entry = loaded.m_Entries[0];
    EXPECT_STREQ(entry.Name, "Pump1");
    EXPECT_STREQ(entry.Tag, "PLC1:D100");
    EXPECT_STREQ(entry.Comment, "Main pump");
    EXPECT_STREQ(entry.Key, "K-17");
    EXPECT_EQ(entry.DeviceID, 42);
    EXPECT_EQ(entry.DeviceAddress, 256u);
    EXPECT_EQ(entry.PortNo, 3);
    EXPECT_EQ(entry.Bit, 7);
    // The kind is not stored in the file; it follows from the ending ".Qen.tag" of the name.
    EXPECT_EQ(entry.Kind, TAG_KIND_INTERNAL_DEVICE);
    // Uses that were read go into ReadCrossReferences, while Save takes its uses from
    // CrossReferences.
    EXPECT_TRUE(entry.CrossReferences.empty());
    const std::vector<CrossReferenceEntry>& read = entry.ReadCrossReferences;
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].Kind, 0);
    EXPECT_EQ(read[0].Number, 5);
    EXPECT_EQ(read[0].ObjectNo, 12);
    EXPECT_STREQ(read[0].PartName, "Lamp 1");
    EXPECT_EQ(read[0].Used, 0) << "Used is not read";
    // Value1 and Value2 have no elements of their own and are recovered from the location text:
    // "Channel 4" gives Value2 4 and leaves Value1 at 0, and "Block 2-9" gives both.
    EXPECT_EQ(read[2].Value2, 4);
    EXPECT_EQ(read[2].Value1, 0);
    EXPECT_EQ(read[3].Value1, 2);
    EXPECT_EQ(read[3].Value2, 9);
    // The ID 4294967295 must come back as -1, so the read has to accept the whole unsigned 32-bit
    // range.
    EXPECT_EQ(read[4].Kind, -1);
    EXPECT_EQ(read[4].Number, -1);
    EXPECT_EQ(read[4].ObjectNo, -1);
}

// A file the plain read leaves to the platform's document (here for its comment, its texts with white
// space at the ends, its CDATA section) reads as the same file written plainly; so do numbers written
// with references or longer than the plain read's own buffer.
TEST_F(CTagInfoFileTest, AFileBeyondThePlainFormReadsAsItsPlainTwin)
{
    CTagInfoFile file;
    TagInfoEntry entry = SampleEntry();
    // Holds the characters that need escaping in an attribute, line-end and tab characters, and
    // one byte beyond ASCII, which the UTF-8 file cannot store as that single byte.
    entry.Comment = "a & b <c> \"d\"\r\n\t\xE9";
    file.m_Entries.push_back(entry);
    // An entry with nothing but default values, to check that empty fields also read alike on both
    // ways.
    file.m_Entries.push_back(TagInfoEntry());
    ASSERT_TRUE(file.Save(Path("Plain.Qen.tag").c_str()));
    const std::string plain = TempFolder::Read(Path("Plain.Qen.tag"));
    std::string commented = plain;
    // These edits rely on the exact text the writer gives. If that form changes, find returns npos
    // and insert or replace throws, so the test fails instead of comparing an unchanged copy.
    commented.insert(commented.find("<TagInfo"), "<!-- a comment -->");
    std::string padded = plain;
    // The count is the length of the text being replaced, "<Key>K-17</Key>" with 15 characters; it
    // must be changed together with the text.
    padded.replace(padded.find("<Key>K-17</Key>"), 15, "<Key>\r\n K-17 </Key>");
    std::string cdata = plain;
    cdata.replace(cdata.find("<PartName>Lamp 1</PartName>"), 27, "<PartName><![CDATA[Lamp 1]]></PartName>");
    std::string numbers = plain;
    // "&#x31;" is the character 1, so the address is still "100" in hexadecimal, and "&#50;"
    // further down is the 2 of "12".
    numbers.replace(numbers.find("<DeviceAddress>100</DeviceAddress>"), 34, "<DeviceAddress>&#x31;00</DeviceAddress>");
    // Forty leading zeros leave the value at 42 but make the digits longer than a short fixed
    // buffer can take.
    numbers.replace(numbers.find("<DeviceID>2a</DeviceID>"), 23,
                    "<DeviceID>" + std::string(40, '0') + "2a</DeviceID>");
    numbers.replace(numbers.find("ID=\"12\""), 7, "ID=\"1&#50;\"");
    for (const std::string& bytes : {commented, padded, cdata, numbers})
    {
        m_folder.Write("Other.Qen.tag", bytes);
        CTagInfoFile read, twin;
        ASSERT_TRUE(read.Load(Path("Other.Qen.tag").c_str())) << bytes;
        ASSERT_TRUE(twin.Load(Path("Plain.Qen.tag").c_str()));
        ASSERT_EQ(read.m_Entries.size(), 2u) << bytes;
        ExpectSameEntries(read.m_Entries, twin.m_Entries, bytes);
    }
    CTagInfoFile twin;
    ASSERT_TRUE(twin.Load(Path("Plain.Qen.tag").c_str()));
    // XML turns a raw line end or tab in an attribute into a blank when it is read, so the
    // characters survive only because the writer puts them as references.
    EXPECT_STREQ(twin.m_Entries[0].Comment, entry.Comment) << "an attribute keeps every character";
}

// A file in the writer's own layout is read in one pass over its bytes; the same file laid out in any
// other way the plain document reads goes through that document, and both give the same entries.
TEST_F(CTagInfoFileTest, TheWritersLayoutReadsAsTheSameFileLaidOutOtherwise)
{
    CTagInfoFile file;
    file.m_Entries.push_back(SampleEntry());
    file.m_Entries.push_back(TagInfoEntry());
    TagInfoEntry screens = SampleEntry();
    // An empty key is written as "<Key/>", which one of the layouts below needs in order to have
    // something to replace.
    screens.Key.Empty();
    screens.Name = "D 7";
    // The largest 32-bit address, to check that no digit is lost or taken as a sign.
    screens.DeviceAddress = 0xFFFFFFFF;
    screens.CrossReferences = {Reference(0, 3, 9, ""), Reference(1, 4, 2, "Lamp"), Reference(2, 18, 0, "Alarm")};
    // Sub-kind 18 carries its number in Value2 through the text, so the value read back shows that
    // the location text was parsed.
    screens.CrossReferences[2].Value2 = 6;
    file.m_Entries.push_back(screens);
    ASSERT_TRUE(file.Save(Path("Written.host1.tag").c_str()));
    const std::string written = TempFolder::Read(Path("Written.host1.tag"));
    std::vector<TagInfoEntry> direct;
    // Asks the one-pass reader directly. Load would also succeed through the document, so without
    // this check a reader that refuses the writer's own layout would go unnoticed.
    ASSERT_TRUE(WrittenLayoutTagReader::Read(written, direct));
    CTagInfoFile loaded;
    ASSERT_TRUE(loaded.Load(Path("Written.host1.tag").c_str()));
    ASSERT_EQ(loaded.m_Entries.size(), 3u);
    EXPECT_EQ(loaded.m_Entries[2].DeviceAddress, 0xFFFFFFFFu);
    EXPECT_EQ(loaded.m_Entries[2].ReadCrossReferences[2].Value2, 6);
    // Each case makes one kind of change that leaves the XML content the same, so a difference in
    // the entries can come only from the way of reading.
    const struct
    {
        const char* what;
        std::string bytes;
    } layouts[] = {
        {"a line feed after each tag", Replaced(written, "</Device>", "</Device>\n")},
        {"attributes in another order",
         Replaced(written, " Name=\"Pump1\" Tag=\"PLC1:D100\"", " Tag=\"PLC1:D100\" Name=\"Pump1\"")},
        {"a value in single quotes", Replaced(written, "Tag=\"PLC1:D100\"", "Tag='PLC1:D100'")},
        {"a byte-order mark", "\xEF\xBB\xBF" + written},
        {"an empty key written open", Replaced(written, "<Key/>", "<Key></Key>")},
        {"the declaration without its line end", Replaced(written, "?>\n", "?>")},
        {"a blank in a start tag", Replaced(written, "<CrossReference>", "<CrossReference >")},
        {"a character written as a reference", Replaced(written, "Lamp", "L&#97;mp")},
    };
    for (const auto& layout : layouts)
    {
        // Replaced returns its input when it finds nothing; this catches a case whose pattern no
        // longer occurs in the written file.
        ASSERT_NE(layout.bytes, written) << layout.what;
        std::vector<TagInfoEntry> none;
        EXPECT_FALSE(WrittenLayoutTagReader::Read(layout.bytes, none)) << layout.what;
        // A refusal must leave no entries behind, even if the difference comes after records that
        // were already read; otherwise the second reading could add the same tags again.
        EXPECT_TRUE(none.empty()) << layout.what;
        m_folder.Write("Other.host1.tag", layout.bytes);
        CTagInfoFile other;
        ASSERT_TRUE(other.Load(Path("Other.host1.tag").c_str())) << layout.what;
        ExpectSameEntries(other.m_Entries, loaded.m_Entries, layout.what);
    }
}

// The kind depends on the name having one part before a known ending, whatever its case: "Qen"
// gives 1 and "host1" gives 0. A further dot in the project name or another host gives -1, and the
// file still loads.
TEST_F(CTagInfoFileTest, FileNamesGiveTheKind)
{
    const struct
    {
        const char* name;
        int32_t kind;
    } cases[] = {{"Project.Qen.tag", 1},
                 {"Project.QEN.TAG", 1},
                 {"Project.host1.tag", 0},
                 {"My.Project.Qen.tag", -1},
                 {"Project.Host2.tag", -1}};
    for (const auto& test : cases)
    {
        CTagInfoFile file;
        file.m_Entries.push_back(TagInfoEntry());
        ASSERT_TRUE(file.Save(Path(test.name).c_str())) << test.name;
        CTagInfoFile loaded;
        ASSERT_TRUE(loaded.Load(Path(test.name).c_str())) << test.name;
        ASSERT_EQ(loaded.m_Entries.size(), 1u) << test.name;
        EXPECT_EQ(loaded.m_Entries[0].Kind, test.kind) << test.name;
    }
}

TEST_F(CTagInfoFileTest, DamagedOrForeignFiles)
{
    const struct
    {
        const char* what;
        // A null pointer is kept apart from an empty text because the first means that the file
        // does not exist.
        const char* content; // nullptr: no file
        BOOL loads;
        size_t entries;
    } cases[] = {
        {"missing", nullptr, FALSE, 0},
        {"not XML", "<TagInfo><Device>", FALSE, 0},
        {"truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?><TagInfo><ChangedFile>0</Chan", FALSE, 0},
        {"lower-case device", "<TagInfo><device Name=\"a\"/></TagInfo>", TRUE, 0},
        {"device without children", "<TagInfo><Device/></TagInfo>", TRUE, 1},
        {"nested device not taken", "<TagInfo><Scope><Device/></Scope></TagInfo>", TRUE, 0},
    };
    for (const auto& test : cases)
    {
        std::string path = Path("Damaged.Qen.tag");
        // All cases share one path, so the file of the previous case is removed first; "missing"
        // depends on that.
        DeleteFileA(path.c_str());
        if (test.content != nullptr)
            m_folder.Write("Damaged.Qen.tag", test.content);
        CTagInfoFile file;
        // A load fails when there is no file or the XML is not well formed. Well-formed XML loads
        // even if it holds no tags, and only elements named exactly "Device" directly under the
        // root become entries.
        EXPECT_EQ(file.Load(path.c_str()), test.loads) << test.what;
        EXPECT_EQ(file.m_Entries.size(), test.entries) << test.what;
    }
    CTagInfoFile file;
    // Well-formed records with bad or absent values: each field falls back on its own, and neither
    // the record nor the file is refused.
    m_folder.Write("Bare.Qen.tag", "<TagInfo><Device><DeviceID>zz</DeviceID><Bit></Bit></Device>"
                                   "<Device><Bit>3</Bit><PortNo>300</PortNo></Device></TagInfo>");
    ASSERT_TRUE(file.Load(Path("Bare.Qen.tag").c_str()));
    ASSERT_EQ(file.m_Entries.size(), 2u);
    EXPECT_EQ(file.m_Entries[0].DeviceID, 0) << "a text that does not parse leaves 0";
    EXPECT_EQ(file.m_Entries[0].Bit, 255) << "an empty Bit is no bit";
    EXPECT_STREQ(file.m_Entries[0].Name, "");
    EXPECT_EQ(file.m_Entries[1].Bit, 3);
    // The port is read as decimal 300 and kept in 8 bits, which gives 44.
    EXPECT_EQ(file.m_Entries[1].PortNo, 300 % 256) << "kept in the width of the field";
}

TEST_F(CTagInfoFileTest, SavingWhereNoFileCanBeWrittenFails)
{
    CTagInfoFile file;
    // The folder in the path does not exist, and Save does not create it.
    EXPECT_FALSE(file.Save(Path("Missing\\Line4.Qen.tag").c_str()));
    m_folder.Write("Line4.Qen.tag", "kept");
    CreateDirectoryA(Path("Line4.Qen.tag.dir").c_str(), nullptr);
    EXPECT_FALSE(file.Save(Path("Line4.Qen.tag.dir").c_str())) << "a folder is no file";
    // The file beside the folder has nearly the same name and must keep its content after the
    // failed save.
    EXPECT_EQ(TempFolder::Read(Path("Line4.Qen.tag")), "kept");
}

TEST_F(CTagInfoFileTest, ScreenNoTextsReadBack)
{
    // The sub-kind decides how the text is read, not the text itself: "Channel 4" sets Value2 for
    // sub-kind 3 and nothing for sub-kind 9. A single number after "Block" goes to Value2 and sets
    // Value1 to 0, while "Recipe Block 3" sets only Value1.
    const struct
    {
        int32_t subKind;
        const char* text;
        int32_t value1;
        int32_t value2;
    } cases[] = {
        {3, "Channel 4", -5, 4},      {4, "Block 2-9", 2, 9},   {18, "Block 9", 0, 9},
        {6, "Recipe Block 3", 3, -6}, {9, "Channel 4", -5, -6},
    };
    for (const auto& test : cases)
    {
        CrossReferenceEntry reference;
        reference.Kind = 2;
        reference.Number = test.subKind;
        // Both values start with numbers that occur in none of the texts, so a value left alone
        // differs from one set to 0.
        reference.Value1 = -5;
        reference.Value2 = -6;
        CTagInfoFile::ParseScreenNoText(reference, test.text);
        EXPECT_EQ(reference.Value1, test.value1) << test.subKind << " " << test.text;
        EXPECT_EQ(reference.Value2, test.value2) << test.subKind << " " << test.text;
    }
}

TEST_F(CTagInfoFileTest, ThePlainFileKnowsItsOwnSettingsSubKinds)
{
    CTagInfoFile file;
    CrossReferenceEntry clock = Reference(2, 25, 0, "Clock");
    // Sub-kind 25 has its own texts in this class; the next test gives the same reference to
    // CHostTagInfoFile and expects empty ones.
    EXPECT_STREQ(file.GetScreenTypeText(clock), "System");
    EXPECT_STREQ(file.GetScreenNoText(clock), "Clock");
    EXPECT_STREQ(file.GetScreenNoText(Reference(2, 21, 0, "")), "0");
    EXPECT_STREQ(file.GetScreenNoText(Reference(2, 30, 0, "")), "");
}

TEST_F(CTagInfoFileTest, HostFilesLackThePlainFileSubKinds)
{
    CHostTagInfoFile file;
    CrossReferenceEntry clock = Reference(2, 25, 0, "Clock");
    EXPECT_STREQ(file.GetScreenTypeText(clock), "");
    EXPECT_STREQ(file.GetScreenNoText(clock), "");
    // Sub-kind 3 is known to both classes, which shows that the empty texts above belong to the
    // sub-kind and not to a missing string resource.
    EXPECT_STREQ(file.GetScreenTypeText(Reference(2, 3, 0, "")), "Logging");
}

TEST_F(CTagInfoFileTest, StationFileWithItsTagsInTheRecordForm)
{
    CHostTagInfoFile file;
    file.m_Entries.push_back(SampleEntry());
    ASSERT_TRUE(file.WriteStationFile(Path("Line4.Host2.tag").c_str(), 2));
    CXml document;
    ASSERT_TRUE(document.Open(Path("Line4.Host2.tag").c_str()));
    // The station number comes ahead of ChangedFile, and the devices lie directly under the root
    // with no scope between, which is why the plain file class can load them below.
    EXPECT_EQ(ChildNames(*document.GetRoot()),
              (std::vector<std::string>{"StationNo", "ChangedFile", "Device"}));
    CTagInfoFile loaded;
    ASSERT_TRUE(loaded.Load(Path("Line4.Host2.tag").c_str()));
    ASSERT_EQ(loaded.m_Entries.size(), 1u);
    EXPECT_STREQ(loaded.m_Entries[0].Comment, "Main pump");
    EXPECT_EQ(loaded.m_Entries[0].ReadCrossReferences.size(), 5u);
    // As with Save, a folder that does not exist gives FALSE.
    EXPECT_FALSE(file.WriteStationFile(Path("Missing\\Line4.Host2.tag").c_str(), 2));
}
} // namespace CTagInfoFileTests

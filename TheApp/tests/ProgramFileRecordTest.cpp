/*
 * Checks how a ProgramFileRecord is written to XML, read back and copied. ChildNamesAndTexts turns
 * a written file into a list, so one comparison covers the root, the element order and the texts.
 * The reading tests use files written by the record itself or by hand, and show that Type is
 * written but not read, that a later element overrides an earlier one, and that a file that cannot
 * be loaded leaves the record alone.
 */
#include "ProgramFileRecord.h"
#include "CXml.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<CString> ChildNamesAndTexts(const std::string& path)
{
    std::vector<CString> result;
    CXml document;
    // An unreadable file gives an empty list, which cannot equal an expectation that begins with
    // the root's name.
    if (!document.Open(path.c_str()))
        return result;
    CXmlNodePtr root = document.GetRoot();
    result.push_back(root->GetName());
    CXmlNodesPtr children = root->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        result.push_back(child->GetName() + "=" + child->GetValue(""));
    }
    return result;
}
} // namespace

TEST(ProgramFileRecord, WritesTheSixFieldsInOrderUnderProgramFile)
{
    TempFolder folder;
    // Nothing is assigned, so the file shows the defaults: five empty texts and Type 1.
    ProgramFileRecord empty;
    empty.WriteXml(folder.File("empty.xml").c_str());
    std::vector<CString> expected = {
        "ProgramFile", "Name=", "Section=", "TagFileName=", "HostPLCName=", "CSVFileName=", "Type=1"};
    EXPECT_EQ(expected, ChildNamesAndTexts(folder.File("empty.xml")));
    EXPECT_NE(std::string::npos, TempFolder::Read(folder.File("empty.xml")).find("utf-8"));
}

TEST(ProgramFileRecord, ReadsTheTextsBackButNotTheType)
{
    TempFolder folder;
    ProgramFileRecord written;
    written.Name = "Line1";
    written.Section = "Host";
    written.TagFileName = "Line1.host1.tag";
    written.HostPLCName = "PLC-A";
    written.CSVFileName = "tags.csv";
    // 7 differs from the default 1, so the last check can tell a Type that was read from one that
    // was left alone.
    written.Type = 7;
    written.WriteXml(folder.File("p.xml").c_str());

    ProgramFileRecord read;
    read.ReadXml(folder.File("p.xml").c_str());
    EXPECT_STREQ("Line1", read.Name);
    EXPECT_STREQ("Host", read.Section);
    EXPECT_STREQ("Line1.host1.tag", read.TagFileName);
    EXPECT_STREQ("PLC-A", read.HostPLCName);
    EXPECT_STREQ("tags.csv", read.CSVFileName);
    EXPECT_EQ(1, read.Type);
}

TEST(ProgramFileRecord, LastOfARepeatedElementWinsAndOthersAreIgnored)
{
    TempFolder folder;
    // "name" in lower case and the unknown Other must not disturb the result: Name goes from
    // "first" to "second".
    std::string path = folder.Write("r.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                             "<ProgramFile><Name>first</Name><Other>x</Other>"
                                             "<name>lower</name><Name>second</Name></ProgramFile>");
    ProgramFileRecord read;
    read.ReadXml(path.c_str());
    EXPECT_STREQ("second", read.Name);
    EXPECT_STREQ("", read.Section);
}

TEST(ProgramFileRecord, AMissingOrBrokenFileLeavesTheRecordAsItWas)
{
    TempFolder folder;
    // The text "cut" stands before the break, so a reader that stored fields while parsing would
    // overwrite "kept".
    std::string broken = folder.Write("broken.xml", "<ProgramFile><Name>cut");
    for (const std::string& path : {folder.File("missing.xml"), broken})
    {
        ProgramFileRecord record;
        record.Name = "kept";
        record.ReadXml(path.c_str());
        EXPECT_STREQ("kept", record.Name) << path;
    }
}

TEST(ProgramFileRecord, CopiesEveryField)
{
    ProgramFileRecord source;
    source.Name = "n";
    source.Section = "s";
    source.TagFileName = "t";
    source.HostPLCName = "h";
    source.CSVFileName = "c";
    source.Type = 3;
    // Copy construction and assignment are separate functions, so a field left out of either one
    // shows up in the loop below.
    ProgramFileRecord copy(source);
    ProgramFileRecord assigned;
    assigned = source;
    for (const ProgramFileRecord* record : {&copy, &assigned})
    {
        EXPECT_STREQ("n", record->Name);
        EXPECT_STREQ("s", record->Section);
        EXPECT_STREQ("t", record->TagFileName);
        EXPECT_STREQ("h", record->HostPLCName);
        EXPECT_STREQ("c", record->CSVFileName);
        EXPECT_EQ(3, record->Type);
    }
}

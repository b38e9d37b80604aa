// The tag editor stand-in's import of a controller's tag list: both export forms read into tags, the
// host tag document written from them, and a list that cannot be read leaving the host file whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TagEditorTexts.h"
#include "TagListImport.h"

namespace
{
// Joins the tags into one text, so a single comparison covers their number, order and all four
// fields.
std::string Tags(const std::vector<ControllerTag>& tags)
{
    std::string text;
    for (const ControllerTag& tag : tags)
        text += "[" + tag.scope + "|" + tag.name + "|" + tag.dataType + "|" + tag.comment + "]";
    return text;
}

std::string Read(const std::string& path)
{
    // Binary mode keeps the CRLF line ends, which the document comparison needs.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One list text with the tags and row count expected from it; what is printed when a check fails.
struct ListCase
{
    const char* what;
    const char* text;
    const char* tags;
    size_t rows; // the rows the list holds, taken or not
};

// In the first list the remark, version and title lines are not counted, while the COMMENT row is:
// four rows, three tags. The third list also has four rows, but only Speed has both a name and
// enough fields. The last goes through both readers, and neither counts a row in it.
const ListCase kLists[] = {
    {"the table form, its header rows passed over, quotes holding commas and doubled quotes",
     "remark,\"export\"\r\n0.3\r\nTYPE,SCOPE,NAME,DESCRIPTION,DATATYPE,SPECIFIER,ATTRIBUTES\r\n"
     "TAG,,Speed,\"rpm, motor 1\",\"INT\",\"\",\"(RADIX := Decimal)\"\r\n"
     "TAG,,Running,\"the \"\"on\"\" bit\",\"BOOL\",\"\",\"\"\r\n"
     "TAG,MainProgram,Counts,\"\",\"DINT[10]\",\"\",\"\"\r\n"
     "COMMENT,,Speed,\"\",\"\",\"\",\"\"\r\n",
     "[|Speed|INT|rpm, motor 1][|Running|BOOL|the \"on\" bit][MainProgram|Counts|DINT[10]|]", 4},
    {"the structured text form, a declaration over two lines and a program's own block",
     "CONTROLLER Line (ProcessorType := \"x\")\r\n"
     "\tTAG\r\n"
     "\t\tSpeed : INT (Description := \"rpm\",\r\n\t\t\tRADIX := Decimal) := 0;\r\n"
     "\t\tRunning : BOOL (RADIX := Decimal) := 0;\r\n"
     "\t\tTable : DINT [4,2] := [0,0,0,0,0,0,0,0];\r\n"
     "\tEND_TAG\r\n"
     "\tPROGRAM MainProgram (MAIN := \"MainRoutine\")\r\n"
     "\t\tTAG\r\n\t\t\tStep : SINT := 0;\r\n\t\tEND_TAG\r\n"
     "\tEND_PROGRAM\r\n",
     "[|Speed|INT|rpm][|Running|BOOL|][|Table|DINT[4,2]|][MainProgram|Step|SINT|]", 4},
    {"rows the import does not take: an alias, a tag without a name or type, a declaration without a type",
     "TYPE,SCOPE,NAME,DESCRIPTION,DATATYPE\r\nTAG,,Speed,\"\",\"INT\"\r\nALIAS,,Fast,\"\",\"\"\r\n"
     "TAG,,,\"\",\"INT\"\r\nTAG,,Short\r\n\r\n",
     "[|Speed|INT|]", 4},
    {"a text of neither form", "Speed;INT\r\nnot a list\r\n", "", 0},
};

TEST(TagListImportTest, BothFormsOfTheListGiveTheirTagsInOrderAndCountTheirRows)
{
    // The reader is not told the form, so these cases also check how ReadTagRows chooses between
    // the two.
    for (const ListCase& list : kLists)
    {
        const TagListReading reading = TagListImport::ReadTagRows(list.text);
        EXPECT_EQ(list.tags, Tags(reading.tags)) << list.what;
        EXPECT_EQ(list.rows, reading.rows) << list.what;
    }
}

// The box an import leaves: the rows not taken of those read, or that nothing was taken; none when
// every row came in.
TEST(TagListImportTest, AnImportThatLeftRowsOutNamesThemInItsNote)
{
    // Six rows read less four taken gives the two the note names.
    EXPECT_EQ("2 of 6 rows were not taken from the tag list C:\\Line.csv.",
              TagEditorTexts::ImportNote(6, 4, true, "C:\\Line.csv"));
    // With nothing taken the note gives no counts and says instead that the station's tags are
    // unchanged.
    EXPECT_EQ("No tag was taken from the tag list x.L5K: the station's tags are as they were.",
              TagEditorTexts::ImportNote(3, 0, false, "x.L5K"));
    EXPECT_EQ("", TagEditorTexts::ImportNote(4, 4, true, "x.csv"));
}

TEST(TagListImportTest, TheDocumentHoldsEachScopeOnceTheControllersFirstWithItsTagsUnused)
{
    // The program's tag is given first on purpose: the controller's scope must still lead the
    // document. INT[10] shows that the data type keeps its brackets while dim holds only 10.
    const std::string document = TagListImport::HostTagDocument(
        {{"MainProgram", "Step", "SINT", ""}, {"", "Speed", "INT[10]", "a <b> & \"c\""}});

    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo>\r\n  <Scopes>\r\n"
              "    <Scope id=\"Controller\">\r\n"
              "      <Device tag=\"Speed\" datatype=\"INT[10]\" IsUserDefined=\"N\" dim=\"10\" "
              "comment=\"a &lt;b&gt; &amp; &quot;c&quot;\" Used=\"N\"/>\r\n"
              "    </Scope>\r\n"
              "    <Scope id=\"MainProgram\">\r\n"
              "      <Device tag=\"Step\" datatype=\"SINT\" IsUserDefined=\"N\" dim=\"\" comment=\"\" Used=\"N\"/>\r\n"
              "    </Scope>\r\n  </Scopes>\r\n</TagInfo>\r\n",
              document);
}

// The failing imports run first, while the host file still holds its marker text; the successful
// one then replaces it.
TEST(TagListImportTest, AListThatCannotBeReadLeavesTheHostTagFileAsItWas)
{
    char folder[MAX_PATH] = "";
    // The path returned ends with a backslash, so the file name can be appended directly.
    GetTempPathA(MAX_PATH, folder);
    // The process number keeps test runs going on at the same time off each other's files.
    const std::string base = std::string(folder) + "TagListImportTest" + std::to_string(GetCurrentProcessId());
    const std::string host = base + ".host0.tag";
    const std::string list = base + ".csv";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before ImportFile opens it.
    std::ofstream(host, std::ios::binary) << "kept";
    std::ofstream(list, std::ios::binary) << "no tags here\r\n";

    TagListReading reading;
    EXPECT_FALSE(TagListImport::ImportFile(base + ".missing.L5K", host, reading)) << "a missing list";
    EXPECT_FALSE(TagListImport::ImportFile(list, host, reading)) << "a list of no tag";
    // Checked after both refusals: one import stopped at opening the list, the other after finding
    // no tag, and neither may touch the host file.
    EXPECT_EQ("kept", Read(host));

    std::ofstream(list, std::ios::binary | std::ios::trunc) << "TAG,,Speed,\"\",\"INT\"\r\n";
    EXPECT_TRUE(TagListImport::ImportFile(list, host, reading));
    // Compared with HostTagDocument's own result, so this checks the file's replacement and leaves
    // the layout to the test above.
    EXPECT_EQ(TagListImport::HostTagDocument({{"", "Speed", "INT", ""}}), Read(host));
    // The move renames the .new file, so it must be gone after a success.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((host + ".new").c_str())) << "nothing left beside it";
    // The checks above are EXPECT, not ASSERT, so a failed one still lets the test reach this
    // removal.
    DeleteFileA(host.c_str());
    DeleteFileA(list.c_str());
}
} // namespace

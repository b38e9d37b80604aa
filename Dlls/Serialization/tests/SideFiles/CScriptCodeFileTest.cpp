// The script code file: its bytes built from the file's layout, the order it gives the scripts, the
// round trip, and damaged files that append nothing.
#include <gtest/gtest.h>

#include <vector>

#include "ExpectedBytes.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SideFiles/CScriptCodeFile.h"
#include "TempFolder.h"

namespace
{
// Saves script lists to a file and loads them back, comparing the result with bytes assembled by
// hand. One ScriptValues feeds both sides: AddScript makes the record handed to the code under
// test, and EntryBytes makes the entry that record should become in the file. The tests put a head
// size and an index in front of those entries. Damaged input is cut or built from the same pieces,
// so a layout change has to be made in EntryBytes and in the index lines of the tests.
struct ScriptValues
{
    uint32_t number;
    const char* name;
    std::vector<uint8_t> code;
    const char* text;
};

void AddScript(ScriptItemList& list, const ScriptValues& values)
{
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = values.number;
    script->m_Name = values.name;
    script->m_DataType = 0; // data type 0, stored as the flags 0x2
    for (uint8_t byte : values.code)
        script->m_Bytes.Add(byte);
    script->m_SourceText = values.text;
    // The list takes over the record, so it is not deleted here.
    list.Add(TakeOwnership(script));
}

// Rounds up to a multiple of four with room for at least one closing zero, so a text that already
// fits still grows: "A=1" takes 4 bytes, "B=22" takes 8 and an empty text 4.
uint32_t PaddedSize(const std::string& text)
{
    return static_cast<uint32_t>(text.size() / 4 + 1) * 4;
}

// One stored script without used addresses, field by field.
std::string EntryBytes(const ScriptValues& values)
{
    const uint32_t codeLength = static_cast<uint32_t>(values.code.size());
    ExpectedBytes bytes;
    // The size covers the 12 bytes before the code, the code, the 4 bytes of text length and the
    // padded text. It leaves out the two leading words and all that follows the text. For kTwo it
    // is 12 + 1 + 4 + 8 = 25.
    bytes.U32(12 + codeLength + 4 + PaddedSize(values.text)).U32(4);
    bytes.U32(codeLength).U32(0).U8(2).U8(0).U16(0x2);
    // The code is not padded, so the text length follows at once, even at an odd offset.
    bytes.Raw(std::string(values.code.begin(), values.code.end()));
    // The stored length is that of the bare text, 4 for "B=22", although 8 bytes follow.
    bytes.U16(static_cast<uint16_t>(std::string(values.text).size())).U16(0).PaddedText(values.text);
    bytes.U32(0).U32(0).PaddedText(values.name);
    return bytes.Bytes();
}

const ScriptValues kFive = {5, "Pump", {0x10, 0x20, 0x30}, "A=1"};
const ScriptValues kTwo = {2, "Fill", {0x01}, "B=22"};
// Neither code nor text: the entry still has its 12 fixed bytes, a text length of 0 and a padded
// empty text.
const ScriptValues kNine = {9, "Drain", {}, ""};
// Code longer than the page-sized pieces it is read in.
const ScriptValues kLong = {7, "Long", std::vector<uint8_t>(5000, 0x5A), "C=3"};
} // namespace

TEST(ScriptCodeFile, WritesTheIndexAndEntriesInScriptNumberOrder)
{
    TempFolder folder;
    ScriptItemList list;
    // Added as 5, 2, 9, so the file can match only if saving sorts them.
    for (const ScriptValues& values : {kFive, kTwo, kNine})
        AddScript(list, values);
    const std::string path = folder.File("Project.scp");
    ASSERT_EQ(CScriptCodeFile(path.c_str(), &list).Save(), 1);

    const std::string two = EntryBytes(kTwo), five = EntryBytes(kFive), nine = EntryBytes(kNine);
    ExpectedBytes expected;
    // The head size counts its own four bytes and eight for each script, here 28.
    expected.I32(4 + 8 * 3);
    // Offsets count from the end of the index, not from the start of the file, so the first entry
    // is at 0 and each later one at the summed size of those before it.
    expected.I16(2).U16(0).U32(0);
    expected.I16(5).U16(0).U32(static_cast<uint32_t>(two.size()));
    expected.I16(9).U16(0).U32(static_cast<uint32_t>(two.size() + five.size()));
    expected.Raw(two).Raw(five).Raw(nine);
    EXPECT_EQ(TempFolder::Read(path), expected.Bytes());
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.At(0).m_ScriptNumber, 2u) << "the sender's list is left sorted";
    EXPECT_EQ(list.At(2).m_ScriptNumber, 9u);
}

// With no scripts the head size is just its own four bytes.
TEST(ScriptCodeFile, AnEmptyListIsAFourByteFileThatReadsBackAsNothing)
{
    TempFolder folder;
    const std::string path = folder.File("Empty.scp");
    ScriptItemList empty;
    ASSERT_EQ(CScriptCodeFile(path.c_str(), &empty).Save(), 1);
    EXPECT_EQ(TempFolder::Read(path), ExpectedBytes().I32(4).Bytes());
    ScriptItemList read;
    ASSERT_EQ(CScriptCodeFile(path.c_str(), &read).Load(), 1);
    EXPECT_EQ(read.GetCount(), 0);
}

TEST(ScriptCodeFile, ReadsBackNumbersNamesCodeAndTexts)
{
    TempFolder folder;
    const std::string path = folder.File("Project.scp");
    ScriptItemList list;
    AddScript(list, kFive);
    AddScript(list, kTwo);
    // Number 7 sorts last, so the long script is read back at position 2, after 2 and 5.
    AddScript(list, kLong);
    ASSERT_EQ(CScriptCodeFile(path.c_str(), &list).Save(), 1);
    ScriptItemList read;
    ASSERT_EQ(CScriptCodeFile(path.c_str(), &read).Load(), 1);
    ASSERT_EQ(read.GetCount(), 3);
    // Stops the test on a wrong size before the last byte is indexed.
    ASSERT_EQ(read.At(2).m_Bytes.GetSize(), 5000);
    // The last byte shows that the later pieces of the code were read too, not just the first.
    EXPECT_EQ(read.At(2).m_Bytes[4999], 0x5A);
    EXPECT_STREQ(read.At(2).GetSource(), "C=3");
    EXPECT_EQ(read.At(0).m_ScriptNumber, 2u);
    EXPECT_STREQ(read.At(0).m_Name, "Fill");
    EXPECT_STREQ(read.At(0).GetSource(), "B=22");
    EXPECT_EQ(read.At(1).m_ScriptNumber, 5u);
    ASSERT_EQ(read.At(1).m_Bytes.GetSize(), 3);
    EXPECT_EQ(read.At(1).m_Bytes[2], 0x30);
}

// Having nothing to work on counts as success: loading answers 1 for a null list even though the
// file does not exist.
TEST(ScriptCodeFile, NullListAndEmptyPathAnswerOneAndWriteNothing)
{
    TempFolder folder;
    const std::string path = folder.File("None.scp");
    EXPECT_EQ(CScriptCodeFile(path.c_str(), nullptr).Save(), 1);
    EXPECT_EQ(CScriptCodeFile(path.c_str(), nullptr).Load(), 1);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    ScriptItemList list;
    AddScript(list, kTwo);
    EXPECT_EQ(CScriptCodeFile("", &list).Save(), 1);
}

TEST(ScriptCodeFile, DamagedFilesAnswerZeroAndAppendNothing)
{
    // Head size 12 is 4 + 8 for a single index entry, whose script data starts at byte 12.
    const std::string good = ExpectedBytes().I32(12).I16(2).U16(0).U32(0).Raw(EntryBytes(kTwo)).Bytes();
    // The third row claims 1000 index entries, a head of 8004 bytes, and supplies one. The last
    // row keeps 12 bytes of head and index, the 20 bytes before the code and 4500 of its 5000
    // bytes, so the first 4096 are complete and the cut falls in the rest.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"head cut short", good.substr(0, 2)},
        {"index past the end", ExpectedBytes().I32(4 + 8 * 1000).I16(2).U16(0).U32(0).Bytes()},
        {"negative head size", ExpectedBytes().I32(-4).Bytes()},
        {"head size below its own size", ExpectedBytes().I32(3).Bytes()},
        {"index without its entry", good.substr(0, 12)},
        {"entry cut short", good.substr(0, good.size() - 3)},
        {"entry cut in its second page of code",
         (ExpectedBytes().I32(12).I16(7).U16(0).U32(0).Bytes() + EntryBytes(kLong)).substr(0, 12 + 20 + 4500)},
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        const std::string path = folder.Write("Damaged.scp", c.bytes);
        ScriptItemList read;
        EXPECT_EQ(CScriptCodeFile(path.c_str(), &read).Load(), 0) << c.what;
        // The list must stay empty even when the index and part of an entry could be read before
        // the damage was met.
        EXPECT_EQ(read.GetCount(), 0) << c.what;
    }
    ScriptItemList read;
    EXPECT_EQ(CScriptCodeFile(folder.File("Missing.scp").c_str(), &read).Load(), 0) << "missing file";
    const std::string path = folder.Write("Good.scp", good);
    // Shows that the rows above fail because of their damage and not because the sample is wrong
    // from the start.
    EXPECT_EQ(CScriptCodeFile(path.c_str(), &read).Load(), 1) << "the undamaged fixture reads";
    EXPECT_EQ(read.GetCount(), 1);
}

TEST(ScriptCodeFile, AFailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.Write("Project.scp", "old");
    ScriptItemList list;
    AddScript(list, kTwo);
    const std::string blocked = path + ".new";
    // A directory of that name blocks the file the save writes first. The save must then fail
    // before it touches the old file.
    CreateDirectoryA(blocked.c_str(), nullptr); // the side file cannot be created
    EXPECT_EQ(CScriptCodeFile(path.c_str(), &list).Save(), 0);
    EXPECT_EQ(TempFolder::Read(path), "old");
    RemoveDirectoryA(blocked.c_str());
}

TEST(ScriptCodeFile, PathTakesTheFolderWithoutItsTrailingBackslash)
{
    // No project database answers here: the extension is empty.
    const CString folder = "C:\\Project\\";
    // The folder's trailing backslash is not doubled, and the dot stays although no extension
    // follows it.
    EXPECT_STREQ(CScriptCodeFile::PathFor(&folder, "Lib"), "C:\\Project\\Lib.");
}

// The objects file read back: a stand-alone file built from its layout table (head, block
// information, one line record, version bytes, name, trailer) gives its records and version text;
// damaged files are refused and leave the version text alone.
#include <gtest/gtest.h>

#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "ServiceDoubles.h"
#include "SideFiles/CObjectsFile.h"
#include "TempFolder.h"

namespace
{
// A line from (10, 20) to (30, 20) as its record stores it: 28 bytes, kind 2, sub-kind 2.
std::string LineRecord()
{
    // The third and fourth 16-bit values are the extent with both end points counted: 30 - 10 + 1
    // = 21 wide and 20 - 20 + 1 = 1 high. The two end points close the record.
    return ExpectedBytes()
        .U8(2)
        .U8(2)
        .U8(1)
        .U8(1)
        .I16(10)
        .I16(20)
        .I16(21)
        .I16(1)
        .I16(14)
        .U8(0)
        .U8(1)
        .U8(4)
        .U8(9)
        .U8(0)
        .U8(0)
        .I16(10)
        .I16(20)
        .I16(30)
        .I16(20)
        .Bytes();
}

// Puts the records at byte 32, behind a head of 12 bytes and block information of 20. The count is
// passed separately from the records so that a test can make them disagree. The version bytes come
// in file order, with v0, the part before the dot, last.
std::string ObjectsFile(const std::string& records, int16_t count, uint8_t v1, uint8_t v2, uint8_t v0)
{
    // The extent of the line record, written both in the head and in the block information.
    const int16_t width = 21, height = 1;
    // The block size leaves out its own four bytes: 16 remaining bytes of block information plus
    // the records, so 16 + 28 = 44 for one line.
    return ExpectedBytes()
        .I16(0)
        .U8(1)
        .U8(2)
        .I16(width)
        .I16(height)
        .U8(1)
        .U8(0)
        .I16(1)
        .I32(static_cast<int32_t>(records.size()) + 16)
        .I32(4)
        .I16(0)
        .I16(0)
        .I16(width)
        .I16(height)
        .I16(count)
        .I16(0)
        .Raw(records)
        .U8(v1)
        .U8(v2)
        .U8(v0)
        .U8(0)
        .PaddedText("C:\\Pictures\\Pump.NMF")
        .I32(0)
        .Bytes();
}
} // namespace

TEST(ObjectsFile, AStandAloneFileGivesItsExtentRecordsAndVersion)
{
    ServiceDoubles services;
    TempFolder folder;
    const std::string path = folder.Write("Pump.NMF", ObjectsFile(LineRecord(), 1, 0x70, 0x00, 0x04));
    CScreenFileImage image;
    DWORD error = 0;
    ASSERT_TRUE(image.LoadFrom(path.c_str(), error));
    CObjectsFile file;
    ASSERT_TRUE(file.ReadStandAlone(image));
    EXPECT_EQ(file.GetHeader().m_Width, 21);
    EXPECT_EQ(file.GetHeader().m_Height, 1);
    EXPECT_EQ(file.GetBlockInfo().m_Count, 1);
    ASSERT_EQ(file.GetRecords().size(), 1u);
    EXPECT_EQ(file.GetRecords()[0]->GetRecordSize(), 28u);
    // v0 gives the digit before the dot, v1 and v2 the hex digits after it: 0x04, 0x70, 0x00
    // become 4.7000.
    EXPECT_STREQ(file.GetVersionText(), "4.7000");
}

TEST(ObjectsFile, VersionTextsOfFiles)
{
    ServiceDoubles services;
    MessageBoxAnswerer boxes;
    TempFolder folder;
    // In the last row a v0 of zero leaves nothing before the dot, not a 0.
    const struct
    {
        uint8_t v1, v2, v0;
        const char* text;
    } cases[] = {{0x70, 0x00, 0x04, "4.7000"}, {0x50, 0x00, 0x04, "4.5000"}, {0x70, 0x00, 0x00, ".7000"}};
    for (const auto& c : cases)
    {
        const std::string path = folder.Write("V.NMF", ObjectsFile(LineRecord(), 1, c.v1, c.v2, c.v0));
        // Reset for each file, so a call that leaves the text alone cannot pass with the result of
        // the row before.
        CString text = "old";
        CObjectsFile::ReadVersionText(path.c_str(), text);
        EXPECT_STREQ(text, c.text);
    }
    CString text = "old";
    // With no records the block size is 16 and the version bytes follow the block information
    // directly, at byte 32.
    const std::string empty = folder.Write("Empty.NMF", ObjectsFile("", 0, 0x70, 0x00, 0x04));
    CObjectsFile::ReadVersionText(empty.c_str(), text);
    EXPECT_STREQ(text, "4.7000") << "a file without records";
    // Checked before the missing file is tried, so the single box counted later must come from
    // that file.
    EXPECT_EQ(boxes.Count(), 0u);

    text = "old";
    CObjectsFile::ReadVersionText(folder.File("Missing.NMF").c_str(), text);
    EXPECT_STREQ(text, "old");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, std::string(ServiceDoubles::MessageText(212)));
}

TEST(ObjectsFile, DamagedFilesAreRefused)
{
    ServiceDoubles services;
    MessageBoxAnswerer boxes;
    const std::string line = LineRecord();
    const std::string good = ObjectsFile(line, 1, 0x70, 0x00, 0x04);
    // The patches below count from byte 12, where the block information starts: its size is at 12
    // to 15 and the record count at 28 and 29.
    std::string countPastEnd = good;
    countPastEnd[12 + 16] = 100; // 100 records in 28 bytes
    std::string sizePastEnd = good;
    sizePastEnd[12 + 2] = 0x10; // a block of 1 MB
    std::string negativeCount = good;
    // Sets the high byte of the count, turning 1 into 0xFF01, which is -255 as a signed 16-bit
    // value.
    negativeCount[12 + 17] = static_cast<char>(0xFF);
    std::string picture = line;
    picture[0] = 1; // a picture record has no place here
    std::string unknownSubKind = line;
    // The kind stays 2, so it is the sub-kind alone that must be refused.
    unknownSubKind[1] = 42;
    // The cuts follow the layout: 8 ends inside the head, 20 inside the block information, 42
    // after ten bytes of the record, and 62 after two of the version bytes. The last row sets the
    // block size to 36, which leaves 20 bytes for a record of 28.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"head cut short", good.substr(0, 8)},
        {"block information cut short", good.substr(0, 20)},
        {"record cut short", good.substr(0, 32 + 10)},
        {"no version bytes", good.substr(0, 32 + 28 + 2)},
        {"record count past the end", countPastEnd},
        {"block size past the end", sizePastEnd},
        {"negative record count", negativeCount},
        {"a picture record", ObjectsFile(picture, 1, 0x70, 0, 4)},
        {"an unknown figure kind", ObjectsFile(unknownSubKind, 1, 0x70, 0, 4)},
        {"block smaller than its record", ObjectsFile(line, 1, 0x70, 0, 4).replace(12, 1, 1, char(16 + 20))},
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        const std::string path = folder.Write("Damaged.NMF", c.bytes);
        CString text = "old";
        CObjectsFile::ReadVersionText(path.c_str(), text);
        EXPECT_STREQ(text, "old") << c.what;
    }
    // Damaged files are refused silently, unlike a missing file, which brings up a message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

// The picture display record: its bytes against the layout table with the two picture tables, the
// interval of the time-switched mode, the longer form of a library screen, the display option of the
// older models, a picture list too long for its count, and the design row's picture names.
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace PictureDisplayRecordTests
{
// Runs the record's own Serialize on a storing archive and returns the bytes, so the comparisons
// below see what a save writes. Serialize may change the record, which is why it is not const
// here.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Pictures "P<n>" of number n, stored in the file as n + 100.
LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // The number comes by value in wParam and the answer goes through lParam into 16 bits: picture
    // 3 becomes 103. The receiver must pass an int16_t here but an int32_t for the three other
    // numbers.
    case WM_PIC_GET_FILE_NUMBER:
        *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
        return 1;
    // The way back on load: file number 103 gives picture 3 again.
    case WM_PIC_GET_PICTURE_OF_FILE_NUMBER:
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
        return 1;
    // Here wParam points to the number, while the two messages above carry it by value.
    case WM_PIC_GET_NAME:
        reinterpret_cast<CString*>(lParam)->Format("P%d", *reinterpret_cast<int32_t*>(wParam));
        return 1;
    case WM_PIC_FIND_BY_NAME:
    {
        const char* name = reinterpret_cast<const char*>(wParam);
        // Only the first letter decides: "P12" is found as 12, while "X" is answered with 0, which
        // the row import below reports as an unknown name.
        if (name[0] != 'P')
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = atoi(name + 1);
        return 1;
    }
    default:
        return 0;
    }
}

class PictureDisplayTest : public ::testing::Test
{
protected:
    PictureDisplayTest()
    {
        // The body runs after the members are built, so the window already has a handle to
        // register.
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_display.NameText() = "Tank";
        m_display.m_StartPoint = CPoint(10, 20);
        // The end point is inclusive: 10 to 49 is 40 wide and 20 to 39 is 20 high, the sizes
        // Geometry and the design row expect.
        m_display.m_EndPoint = CPoint(49, 39);
        // Device 1, number 100 and bit 255 reappear in this form in the stored address of the
        // first test.
        m_display.m_ReferenceHandle = m_devices.Add(1, 0, 100, 255, "D100");
    }

    CPictureDisplayFileRecord Saved(int screenKind = 0)
    {
        // The kind is set before the conversion, because a screen of kind 2 keeps its user groups
        // in the library block and a base screen in the shorter one.
        CPictureDisplayFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_display);
        return record;
    }

    void AddPictures(int count)
    {
        // Appends to the list without clearing it, and numbers the pictures from 1, so that
        // AnswerPictures turns them into 101, 102 and so on.
        for (int i = 1; i <= count; ++i)
            m_display.m_PictureNumbers.Add(static_cast<DWORD>(i));
    }

    // The order of the members matters: the doubles below are built on the process of m_services,
    // and m_conditions also on m_devices, so these must come first.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_pictures{AnswerPictures};
    PictureDisplayRecord m_display;
    TempFolder m_folder;
};

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    // An address takes eight bytes. The default arguments give the form of an unset one, with 255
    // in the bit place.
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The bytes from the kind block to the security byte block of the display of the fixture.
ExpectedBytes FixedPart(uint8_t count, uint8_t mode, uint8_t displayFlags, uint8_t security)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0); // no display condition: file code 3
    // The first byte is the length of this block: 8 leading bytes, 8 for "Tank" with its zero
    // padding and 4 for the empty text, 20 in all.
    bytes.U8(8 + 8 + 4).U8(16).U16(0).U16(0).U16(10).PaddedText("Tank").PaddedText("");
    bytes.U8(count).U8(mode).U8(0).U8(displayFlags);
    return bytes;
}

ExpectedBytes& Geometry(ExpectedBytes& bytes)
{
    // The last two numbers are the inclusive width and height of the fixture's display, 49 - 10 +
    // 1 = 40 and 39 - 20 + 1 = 20. A change to the fixture's corners must be followed here.
    bytes.U8(0x11).U8(0).U8(0).U8(0).U16(0).U16(0).U16(40).U16(20);
    for (int i = 0; i < 4; ++i)
        Address(bytes);
    return bytes.Raw(std::string(16, '\0'));
}

TEST_F(PictureDisplayTest, ThreePicturesStoreTheirOffsetsAndEntriesAfterTheFixedBlocks)
{
    AddPictures(3);
    m_display.m_PictureFlag = 1;
    CPictureDisplayFileRecord record = Saved();
    ExpectedBytes expected = FixedPart(3, 0, 0, 0); // display option 2: bit 1 clear
    Address(expected, 1, 255, 100);
    Geometry(expected).U8(0).U8(0).U16(0);
    // Offsets count from the start of this table. Four of them at 4 bytes take 16, where the first
    // entry begins; an entry has 12 bytes, so the next ones begin at 28, 40 and 52.
    expected.U16(16).U16(0).U16(28).U16(0).U16(40).U16(0).U16(52).U16(0);
    // The default entry comes before the pictures and refers to none, which is why three pictures
    // need four offsets and four entries.
    expected.U8(0x03).U8(0).I16(0).Raw(std::string(8, '\0'));
    // The references are the file numbers given by the picture manager double, not the editor's 1,
    // 2 and 3.
    for (int16_t reference : {101, 102, 103})
        expected.U8(0x83).U8(0).I16(reference).Raw(std::string(8, '\0'));
    EXPECT_EQ(expected.Bytes(), Store(record));
    // The size is worked out apart from the writing, so it must be compared as well: a new field
    // has to be added in both places.
    EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize());

    CPictureDisplayFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    PictureDisplayRecord back;
    loaded.ToEditorObject(back);
    ASSERT_EQ(3, back.m_PictureNumbers.GetSize());
    // The stored 103 has gone back through the picture manager and is picture 3 again.
    EXPECT_EQ(3u, back.m_PictureNumbers[2]);
    EXPECT_EQ(1u, back.m_PictureFlag);
    EXPECT_EQ(m_display.m_ReferenceHandle, back.m_ReferenceHandle);
    // The end point is not stored as such: it follows from the anchor and the size, 10 + 40 - 1 =
    // 49 and 20 + 20 - 1 = 39.
    EXPECT_EQ(CPoint(49, 39), back.m_EndPoint);
    EXPECT_EQ(2u, back.DisplayOption());
}

TEST_F(PictureDisplayTest, WithoutPicturesOnlyTheHeaderAndTheDefaultEntryAreStored)
{
    CPictureDisplayFileRecord record = Saved();
    const std::string stored = Store(record);
    ExpectedBytes tables;
    // With one entry the offset table is 4 bytes long, so the default entry begins at 4; together
    // they make the last 16 bytes.
    tables.U16(4).U16(0).U8(0x03).U8(0).I16(0).Raw(std::string(8, '\0'));
    EXPECT_EQ(tables.Bytes(), stored.substr(stored.size() - 16));
    // After the 12 bytes of the first block and the display condition come 100 bytes of fixed
    // length, the two tables of 16 bytes among them, then 8 for "Tank" and 4 for the empty text.
    EXPECT_EQ(12u + record.StoredDisplayConditionSize() + 100 + 8 + 4, record.GetRecordSize());
    EXPECT_EQ(stored.size(), record.GetRecordSize());
}

TEST_F(PictureDisplayTest, TheIntervalModeStoresTenthsInTheSwitchingAddressAndReportsNoAddress)
{
    m_display.SwitchingMode() = 2;
    m_display.Interval() = 2;
    // Four different numbers, 200 to 203, because a set of used tags would count equal addresses
    // once.
    for (int i = 0; i < 4; ++i)
        m_display.ExtraAddress(i) = m_devices.Add(1, 0, 200 + i, 255);
    CPictureDisplayFileRecord record = Saved();
    ExpectedBytes interval;
    // An interval of 2 is stored as 20 tenths in the first byte of the place that otherwise holds
    // the address.
    interval.U8(20).U8(0).U8(0).U8(0);
    EXPECT_EQ(interval.Bytes(), std::string(reinterpret_cast<const char*>(&record.m_SwitchingRef), 4));
    PictureDisplayRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(2u, back.Interval());
    EXPECT_EQ(2u, back.SwitchingMode());

    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    // The fixture's D100 is still set as the reference handle, so a fifth tag would mean that the
    // switching address was reported in spite of the mode.
    EXPECT_EQ(4u, used.GetCount()) << "the four extra addresses only";
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    record.AddCrossReferences(0, registry);
    // The tenths must not be looked at as an address here either, or they could be counted as a
    // problem.
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ(4u, registry.TagUses().size()) << "the four extra addresses only";
}

TEST_F(PictureDisplayTest, ALibraryScreenKeepsTheGroupsInEightMoreBytes)
{
    // A value wider than one byte shows the difference: the base screen keeps the low byte 0x34,
    // the library screen the whole 0x1234.
    m_display.m_FirstUserGroup = 0x1234;
    CPictureDisplayFileRecord base = Saved(0);
    CPictureDisplayFileRecord library = Saved(2);
    EXPECT_EQ(base.GetRecordSize() + 8, library.GetRecordSize());
    EXPECT_EQ(0x34, base.m_Security.m_Groups);
    EXPECT_EQ(0x1234u, library.m_LibrarySecurity.m_Groups);
    const std::string stored = Store(library);
    EXPECT_EQ(stored.size(), library.GetRecordSize());
    CPictureDisplayFileRecord loaded;
    // The reading record must know its screen kind before the load, since the kind decides whether
    // the eight additional bytes are read.
    loaded.SetScreenKind(2);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    PictureDisplayRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(0x1234u, back.m_FirstUserGroup);
}

TEST_F(PictureDisplayTest, OlderModelsStoreTheSecondDisplayOptionAsTheFirst)
{
    // Bit 0x02 means the first option. It stays clear just for option 2 on model 54; model 19
    // stores option 2 as the first, and option 0 counts as the first too.
    const struct
    {
        int32_t model;
        uint32_t option;
        bool optionOne;
    } cases[] = {{19, 2, true}, {54, 2, false}, {54, 0, true}, {54, 1, true}};
    for (const auto& c : cases)
    {
        // The model must be set before Saved, because the conversion chooses the bit by it.
        m_services.m_modelCode = c.model;
        m_display.DisplayOption() = c.option;
        EXPECT_EQ(c.optionOne, (Saved().m_Pictures.m_DisplayFlags & 0x02) != 0) << c.model << "/" << c.option;
    }
}

TEST_F(PictureDisplayTest, MorePicturesThanTheCountHoldsRefuseThePartAndATruncatedTableFailsTheLoad)
{
    // The count is stored in one byte, so 255 is the highest it can hold and 256 is the first list
    // to be refused.
    AddPictures(256);
    {
        // Must exist before the save, which shows a message box that would otherwise wait for a
        // user.
        MessageBoxAnswerer boxes;
        EXPECT_THROW(
            {
                try
                {
                    Saved();
                }
                catch (CArchiveException* error)
                {
                    // MFC throws a pointer that the catcher has to delete. An int is thrown in its
                    // place, so that EXPECT_THROW has a plain type to check and nothing leaks.
                    error->Delete();
                    throw 1;
                }
            },
            int);
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_NE(std::string::npos, boxes.Last().text.find(std::string(ServiceDoubles::MessageText(25098))));
    }
    // Shrinking keeps the first two numbers, and the same display can be saved again after the
    // refusal.
    m_display.m_PictureNumbers.SetSize(2);
    CPictureDisplayFileRecord record = Saved();
    const std::string stored = Store(record);
    CPictureDisplayFileRecord loaded;
    bool failed = false;
    try
    {
        // The last entry has 12 bytes, so cutting 6 leaves the offsets whole and lets the data end
        // inside the second picture's entry.
        ArchiveImage::Load(stored.substr(0, stored.size() - 6), [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        // The cause must be read before Delete, which destroys the exception.
        failed = error->m_cause == CArchiveException::endOfFile;
        error->Delete();
    }
    EXPECT_TRUE(failed);
}

TEST_F(PictureDisplayTest, TheDesignRowNamesThePicturesAndModeZeroRefusesNamesItCannotShow)
{
    AddPictures(2);
    CPictureDisplayFileRecord record;
    const std::string path = m_folder.File("rows.csv");
    {
        // The writer lives in its own block, so it is gone before the file is read back.
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(record.ExportCsvDesign(&m_display, 0, out, 4));
    }
    EXPECT_EQ("4,T20012,Tank,T20013,T20024,T20100,10,20,T20101,40,20,T20114,P1,P2\r\n",
              TempFolder::Read(path));

    // Seventeen is one more than mode 0 takes; mode 1 accepts them.
    std::string names;
    for (int i = 1; i <= 17; ++i)
        names += ",P" + std::to_string(i);
    // These cells fill columns 0 to 11, so the first picture name stands in column 12.
    const std::string head = "4,T20012,Tank,T20013,T20024,T20100,10,20,T20101,40,20,T20114";
    const struct
    {
        const char* name;
        uint32_t mode;
        std::string row;
        int pictures; // -1: refused
        // Columns count from 0: sixteen names fill 12 to 27 and the seventeenth is refused at 28;
        // in ",P1,,P3" the name after the gap is in column 14.
        int column, errorId;
    } cases[] = {
        {"seventeen names in mode 1", 1, head + names, 17, 0, 0},
        {"seventeen names in mode 0", 0, head + names, -1, 28, 25018},
        {"an unknown name", 1, head + ",P1,X", -1, 13, 25026},
        {"data after an empty name", 1, head + ",P1,,P3", -1, 14, 25018},
        {"empty names at the end", 1, head + ",P1,,,", 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, c.row, in);
        // A copy of the display with its two pictures, so a refused row must leave 2, and an
        // accepted one must replace the list and not add to it.
        PictureDisplayRecord read(m_display);
        // The mode must be set before the import, since the number of names allowed depends on it.
        read.SwitchingMode() = c.mode;
        const BOOL taken = record.ImportCsvDesign(&read, 0, in, 4);
        EXPECT_EQ(c.pictures >= 0, taken != FALSE) << c.name;
        if (c.pictures >= 0)
        {
            EXPECT_EQ(c.pictures, read.m_PictureNumbers.GetSize()) << c.name;
            continue;
        }
        EXPECT_EQ(2, read.m_PictureNumbers.GetSize()) << c.name << ": a refused row changes nothing";
        ASSERT_EQ(1u, in.GetErrors().size()) << c.name;
        EXPECT_EQ(c.column, in.GetErrors()[0].m_Column) << c.name;
        EXPECT_EQ(c.errorId, in.GetErrors()[0].m_MessageId) << c.name;
    }
}

// Every read row ends in an empty cell, which ends the picture list: the reader must still move on by
// one row only, so that the next part's row is the next one read.
TEST_F(PictureDisplayTest, AReadDesignRowLeavesTheReaderOnTheRowAfterIt)
{
    const std::string head = "4,T20012,Tank,T20013,T20024,T20100,10,20,T20101,40,20,T20114";
    CPictureDisplayFileRecord record;
    // Names up to the end of the row, empty cells after a name, and no names at all: three ways in
    // which the list can end.
    for (const std::string& row : {head + ",P1,P2", head + ",P1,,,", head})
    {
        CCsvFile in;
        CsvRows::Load(m_folder, row + "\r\n5,T20012,Next", in);
        PictureDisplayRecord read(m_display);
        read.SwitchingMode() = 1;
        EXPECT_TRUE(record.ImportCsvDesign(&read, 0, in, 4)) << row;
        // Lines count from 0, so 1 is the row of part 5; a reader that moved on twice would stand
        // beyond it.
        EXPECT_EQ(1, in.GetLineIndex()) << row;
    }
}
} // namespace PictureDisplayRecordTests

// The alarm list display record: its bytes against the layout table on a base, a popup and a library
// screen, alarm word and design counts beyond their tables, the editor conversions of scales, line
// height, colours, options, alarm words and values, the list area, cross references and used tags,
// and its three rows with their checks.
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "LayerDesignDouble.h"
#include "MessageBoxAnswerer.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Project/CellTableSetting.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace AlarmListFields;

namespace AlarmListDisplayRecordTests
{
// Returns the bytes the record's own Serialize writes, with no object index around them, so they
// can be held against a layout table and their count against GetRecordSize. The record is not
// const because one Serialize serves both directions: the same function stores or loads, as the
// archive says.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Fills the stored fields directly, without an editor object, so the byte test covers Serialize
// alone and not the conversions. The values must stay in step with FilledListBytes, which writes
// the same numbers out by hand; a change here without one there fails the comparison.
CAlarmListDisplayFileRecord FilledList(int screenKind)
{
    CAlarmListDisplayFileRecord list;
    list.SetScreenKind(screenKind);
    list.m_PartHeader.m_Head.m_Number = 5;
    list.m_ObjectName = "AlarmListDisplay";
    list.m_ObjectComment = "";
    // The class block's length is its 8-byte head plus both texts, each with its terminating zero
    // and padded to a multiple of 4: 8 + 20 for the 16 letters of the name + 4 for the empty
    // comment = 32.
    list.m_Class = {{32, 29, 1}, 0, 10};
    // Offsets count from the class block, not from the start of the record. The fixed 68 bytes are
    // 16 of offsets, 36 of display, 8 of notification address and 8 of list block; two words of 16
    // bytes follow. So the design block is at 32 + 68 + 32 = 132, and the tail after its 12 bytes
    // and three 4-byte list entries is at 156.
    list.m_Offsets = {32 + 68 + 32, 0, 32 + 68 + 32 + 12 + 12, 0};
    AlarmListDisplayBlock& d = list.m_Display;
    d.m_DesignNumber = 3;
    d.m_LineHeight = 16;
    d.m_EntryCount = 2;
    d.m_DisplayFlags = 3;
    d.m_Colour1 = 7;
    d.m_Colour2 = 1;
    d.m_ListArea = {14, 24, 200, 119};
    d.m_ListLeftInner = 15;
    d.m_ListTopInner = 25;
    d.m_Colour3 = 2;
    d.m_Colour1Copy = 7;
    d.m_TextKind = 1;
    d.m_HeightScale = 2;
    d.m_WidthScale = 0;
    d.m_TextFlags = 2;
    list.m_NotifyAddress = {1, 0, 255, 0, 40};
    list.m_List = {100, 1, 1, 2, 0, 1, 1};
    list.m_Masks[0] = {0xFFFF, 0x0001, {}};
    list.m_Masks[1] = {0x00FF, 0x8000, {}};
    list.m_EntryAddresses[0] = {1, 0, 255, 0, 300};
    list.m_EntryAddresses[1] = {1, 2, 255, 0, 301};
    // The last two numbers are the lengths of the design lists, B before A. They have to match the
    // entries filled below, two in B and one in A, since they decide how much of each list is
    // stored.
    list.m_Design = {190, 120, 9, {}, 2, 1};
    list.m_DesignListB[0] = 0x03000201;
    list.m_DesignListB[1] = 0x06000504;
    list.m_DesignListA[0] = 0x09000807;
    list.m_Tail = {0, 2, 1, static_cast<uint8_t>(screenKind == 2 ? 0 : 4), 3, {}, -6, 7};
    list.m_LibrarySecurity = {0x204, 0};
    // Sixteen values belong to each alarm word, so the two words above take 32. They are numbered
    // 1000 to 1031, so that a shifted or shortened table shows in the last one.
    for (int i = 0; i < 32; ++i)
        list.m_Values[i] = static_cast<uint16_t>(1000 + i);
    return list;
}

// Spells out the record from its layout and takes nothing from the record class, so that a mistake
// in Serialize cannot cancel itself out. Screen kinds 0 and 1 give 256 bytes; kind 2, the library
// screen, gives 264 because of its extra security block.
std::string FilledListBytes(int screenKind)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(5).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    bytes.U8(32).U8(29).U16(1).U16(0).U16(10).PaddedText("AlarmListDisplay").PaddedText("");
    bytes.U32(32 + 68 + 32).U32(0).U32(32 + 68 + 32 + 12 + 12).U32(0);
    // the display block, offset by offset
    bytes.U32(0).I16(3).I16(16).U8(2).U8(3).U8(7).U8(1).I16(14).I16(24).I16(200).I16(119).I16(15).I16(25);
    // These bytes bring the display block to 36: 12 up to the first colours, 12 for the six
    // coordinates and 12 here. The offsets in the class block and the count positions in the
    // broken-count test both rest on that size.
    bytes.U8(2).U8(7).U8(0).U8(1).U8(1).U8(1).U8(2).U8(0).U8(2).U16(0).U8(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(40);
    bytes.U16(100).U8(1).U8(1).U8(2).U8(0).U8(1).U8(1);
    // One alarm word takes 16 bytes: two 16-bit masks, four zero bytes and an 8-byte address. Mask
    // and address lie side by side in the stream although the record keeps them in two separate
    // arrays.
    bytes.U16(0xFFFF).U16(0x0001).U32(0).U8(1).U8(0).U8(255).U8(0).U32(300);
    bytes.U16(0x00FF).U16(0x8000).U32(0).U8(1).U8(2).U8(255).U8(0).U32(301);
    bytes.U16(190).U16(120).U16(9).U32(0).U8(2).U8(1);
    // List B comes before list A, and each 32-bit entry is stored low byte first: 0x03000201
    // becomes 1, 2, 0, 3.
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    bytes.U8(0).U8(2).U8(1).U8(screenKind == 2 ? 0 : 4).U8(3).U8(0).U8(0).U8(0).I16(-6).I16(7);
    // A library screen alone has this 8-byte block, between the tail and the values. It holds the
    // security level in 32 bits, where the tail has one byte for it, so a reader given the wrong
    // screen kind would take its bytes for the first values.
    if (screenKind == 2)
        bytes.I32(0x204).I32(0);
    for (int i = 0; i < 32; ++i)
        bytes.U16(static_cast<uint16_t>(1000 + i));
    return bytes.Bytes();
}

// Holds one editor record and the service doubles its conversions ask. A test sets fields of
// m_list, turns it into a file record with Saved and brings it back through bytes with Loaded.
class AlarmListTest : public ::testing::Test
{
protected:
    AlarmListTest()
    {
        m_services.m_colourTexts = {{0, "000"}, {1, "001"}, {7, "007"}, {255, "255"}};
        m_list.NameText() = "Alarms";
        m_list.m_StartPoint = CPoint(10, 20);
        m_list.m_EndPoint = CPoint(209, 139);
        // The editor record refers to devices by handle, while the file record stores address
        // numbers. These three registrations let the conversions go from one to the other: m_word1
        // becomes 300 in the file, and 300 becomes m_word1 again on the way back.
        m_word1 = m_devices.Add(1, 0, 300, 255, "D300");
        m_word2 = m_devices.Add(1, 0, 301, 255, "D301");
        m_notify = m_devices.Add(1, 0, 40, 255, "D40");
    }

    // The screen kind is set before the conversion because it is not part of the stored bytes, yet
    // it decides whether the library security block exists and how many bits of the security
    // number survive.
    CAlarmListDisplayFileRecord Saved(int screenKind = 0)
    {
        CAlarmListDisplayFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_list);
        return record;
    }

    // Takes a file record through its bytes and back to an editor record. On the way it checks
    // that the announced size is the written size and that storing the loaded record gives the
    // same bytes, so every test that calls it also tests the round trip.
    AlarmListDisplayRecord Loaded(CAlarmListDisplayFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CAlarmListDisplayFileRecord loaded;
        // The stream does not say which screen kind it was written for, so the loading record has
        // to be told before it reads.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        AlarmListDisplayRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // Appends an alarm word to the editor record, spreading each 16-bit mask over sixteen flags
    // with bit k at index k. Mask 0x8000 thus sets flag 15 alone. EntryCount is not touched; a
    // test that saves words sets it as well.
    void AddWord(uint32_t handle, uint16_t maskA, uint16_t maskB)
    {
        FlagTable table;
        for (int k = 0; k < 16; ++k)
        {
            table.UsedFlags()[k] = (maskA >> k & 1) != 0 ? 1 : 0;
            table.SecondFlags()[k] = (maskB >> k & 1) != 0 ? 1 : 0;
        }
        table.WordAddressHandle() = handle;
        m_list.m_FlagTables.Add(table);
    }

    // Must stay declared before the two doubles below, whose initializers take its m_process.
    // Members are built in order of declaration and destroyed in reverse, so the process outlives
    // both.
    ServiceDoubles m_services;
    LayerDesignDouble m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    AlarmListDisplayRecord m_list;
    uint32_t m_word1 = 0, m_word2 = 0, m_notify = 0;
    TempFolder m_folder;
};

// Runs one export into a file of its own and returns the row's text. The inner block ends the
// writer's life before the file is read back, and the last two characters, the line end, are cut
// off so that the row can be compared or loaded again.
std::string WrittenRow(TempFolder& folder, const std::function<BOOL(CCsvFile&)>& write)
{
    const std::string path = folder.File("row.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        EXPECT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(write(out));
    }
    std::string written = TempFolder::Read(path);
    return written.substr(0, written.size() - 2);
}

// Reduces the reported errors to pairs of column and message id, in the order they were raised, so
// that a test can compare the whole list at once and print it.
std::vector<std::pair<int, UINT>> Errors(const CCsvFile& csv)
{
    std::vector<std::pair<int, UINT>> errors;
    for (const CCsvFileError& error : csv.GetErrors())
        errors.emplace_back(error.m_Column, error.m_MessageId);
    return errors;
}

TEST_F(AlarmListTest, StoredBytesFollowTheLayoutAndComeBackOnEveryScreenKind)
{
    for (const int screenKind : {0, 1, 2})
    {
        CAlarmListDisplayFileRecord list = FilledList(screenKind);
        const std::string expected = FilledListBytes(screenKind);
        EXPECT_EQ(expected, Store(list)) << screenKind;
        EXPECT_EQ(expected.size(), list.GetRecordSize()) << screenKind;
        CAlarmListDisplayFileRecord loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ(1031, loaded.m_Values[31]);
        // A copy on the heap is used because Serialize needs an lvalue: dereferencing the pointer
        // gives one, while a plain temporary would not bind to the reference Store takes. The copy
        // lives until the end of the statement.
        EXPECT_EQ(expected, Store(*std::make_unique<CAlarmListDisplayFileRecord>(loaded)))
            << "a copy stores the same";
    }
}

// An alarm word count past the 64 words the tables hold, or a design count past a list's 20 entries,
// would index past them: the load fails instead, and a save refuses more words than a file can hold.
TEST_F(AlarmListTest, CountsBeyondTheTablesFailTheLoadAndTheSave)
{
    const std::string bytes = FilledListBytes(0);
    // The part header takes 24 bytes, the class block 32 and the offsets 16; the word count is
    // byte 8 of the display block, so it lies at 80.
    const size_t entryCount = 24 + 32 + 16 + 8;
    // The count of list B is byte 10 of the design block, and the count of list A follows it at
    // count1 + 1.
    const size_t count1 = 24 + 32 + 16 + 36 + 8 + 8 + 2 * 16 + 10;
    // Both positions are worked out by hand, so the known count of 2 is confirmed at each first.
    // Otherwise a changed layout would have the loop damage some other byte.
    ASSERT_EQ(2, bytes[entryCount]);
    ASSERT_EQ(2, bytes[count1]);
    // 65 and 21 are the first counts past the limits of 64 and 20. 255 and 40 lie further out, and
    // 255 also shows that the byte is read as unsigned: taken as -1 it would pass a test for the
    // upper limit alone.
    for (const auto& [offset, value] : {std::pair{entryCount, 65}, std::pair{entryCount, 255},
                                        std::pair{count1, 21}, std::pair{count1 + 1, 40}})
    {
        std::string broken = bytes;
        broken[offset] = static_cast<char>(value);
        CAlarmListDisplayFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset << "=" << value;
    }
    // The count matters only for a list in use; a list not in use stores no words at all, whatever
    // its count.
    ListEnabled(m_list) = 1;
    EntryCount(m_list) = 65;
    // The refused save also puts up a message box. The answerer closes it so that the test does
    // not wait, and counts it; it has to exist before Saved is called.
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1)) << "65 words do not fit the table";
    EXPECT_EQ(1u, boxes.Count());
    EntryCount(m_list) = 64;
    CAlarmListDisplayFileRecord full = Saved();
    EXPECT_EQ(64, full.m_Display.m_EntryCount) << "64 words are the most and are kept";
    EXPECT_EQ(Store(full).size(), full.GetRecordSize());
}

TEST_F(AlarmListTest, AlarmWordsOptionsAndColoursConvertBothWays)
{
    m_list.m_Comment = "kiln";
    AlarmPartFields::CommentCheck(m_list) = 1;
    ListEnabled(m_list) = 1;
    AddWord(m_word1, 0xFFFF, 0x0001);
    AddWord(m_word2, 0x0F0F, 0x8000);
    EntryCount(m_list) = 2;
    // Forty values are given on purpose, eight more than two words can use. The save keeps 2 * 16
    // = 32 of them, the last being 500 + 31 = 531, and the load brings back those 32.
    for (uint32_t i = 0; i < 40; ++i)
        m_list.m_Values.Add(500 + i);
    AddressEnabled(m_list) = 1;
    Address(m_list) = m_notify;
    FirstNumber(m_list) = 33;
    ListOption1(m_list) = 1;
    ListOption2(m_list) = 4;
    ListOption3(m_list) = 2;
    ListOption4(m_list) = 1;
    DisplayFlag(m_list) = 1;
    LineHeight(m_list) = 20;
    // The editor holds colours as RGB and the file holds a number. Equal parts of red, green and
    // blue, 7 * 0x010101, stand for number 7 here, and the load has to rebuild the same RGB value.
    AlarmPartFields::PartColour(m_list) = 7 * 0x010101u;
    Colour2(m_list) = 0x010101u;
    Colour3(m_list) = 0;
    AlarmPartFields::TextKind(m_list) = 2;
    TextFlag(m_list) = 1;
    DesignOption1(m_list) = 3;
    DesignOption2(m_list) = 1;
    SizeCode(m_list) = 0x105;
    DesignPointX(m_list) = 11;
    DesignPointY(m_list) = 12;
    AlarmPartFields::SecurityNumber(m_list) = 0x303;
    CAlarmListDisplayFileRecord record = Saved();
    EXPECT_EQ(2, record.m_Display.m_EntryCount);
    EXPECT_EQ(0x0F0F, record.m_Masks[1].m_MaskA);
    EXPECT_EQ(0x8000, record.m_Masks[1].m_MaskB);
    EXPECT_EQ(301u, record.m_EntryAddresses[1].m_AddressNumber);
    EXPECT_EQ(40u, record.m_NotifyAddress.m_AddressNumber);
    EXPECT_EQ(531, record.m_Values[31]) << "sixteen values for each word";
    EXPECT_EQ(3, record.m_List.m_ListOption2) << "option 4 is stored as 3";
    EXPECT_EQ(0, record.m_List.m_ListOption3) << "only 1 is stored as 1";
    EXPECT_EQ(0, record.m_Tail.m_DesignOption1) << "only 1 and 2 are kept";
    EXPECT_EQ(5, record.m_Tail.m_SizeCode) << "the low byte";
    EXPECT_EQ(3, record.m_Tail.m_Security);
    EXPECT_EQ(1, record.m_Display.m_DisplayFlags);
    EXPECT_EQ(2, record.m_Display.m_TextFlags);
    EXPECT_EQ(7, record.m_Display.m_Colour1Copy);
    const uint32_t length = 8 + 8 + 8; // the header, "Alarms" and "kiln"
    // Both texts take 8 bytes with their zero and padding: "Alarms" needs 7 and "kiln" needs 5,
    // and each is rounded up to a multiple of 4.
    EXPECT_EQ(length, record.m_Class.m_Head.m_Length);
    EXPECT_EQ(length + 68 + 2 * 16, record.m_Offsets.m_DesignOffset);
    // Twelve bytes of design block and three design list entries of 4 bytes lie between the two
    // offsets: the design block is at 24 + 68 + 32 = 124 and what follows it at 148.
    EXPECT_EQ(length + 68 + 2 * 16 + 12 + 4 * 3, record.m_Offsets.m_NextOffset);

    AlarmListDisplayRecord back = Loaded(record);
    EXPECT_EQ("kiln", std::string(back.m_Comment));
    EXPECT_EQ(1u, ListEnabled(back));
    ASSERT_EQ(2, back.m_FlagTables.GetSize());
    EXPECT_EQ(m_word2, back.m_FlagTables[1].WordAddressHandle());
    EXPECT_EQ(m_list.m_FlagTables[1].UsedFlags(), back.m_FlagTables[1].UsedFlags());
    EXPECT_EQ(m_list.m_FlagTables[0].SecondFlags(), back.m_FlagTables[0].SecondFlags());
    EXPECT_EQ(2, EntryCount(back));
    ASSERT_EQ(32, back.m_Values.GetSize()) << "the values of the stored words only";
    EXPECT_EQ(531u, back.m_Values[31]);
    EXPECT_EQ(m_notify, Address(back));
    EXPECT_EQ(33, FirstNumber(back));
    EXPECT_EQ(4u, ListOption2(back));
    EXPECT_EQ(0u, ListOption3(back));
    EXPECT_EQ(1u, ListOption4(back));
    EXPECT_EQ(1u, AddressEnabled(back));
    EXPECT_EQ(20, LineHeight(back));
    EXPECT_EQ(AlarmPartFields::PartColour(m_list), AlarmPartFields::PartColour(back));
    EXPECT_EQ(Colour2(m_list), Colour2(back));
    EXPECT_EQ(2u, AlarmPartFields::TextKind(back));
    EXPECT_EQ(1u, TextFlag(back));
    EXPECT_EQ(1u, DesignOption2(back));
    EXPECT_EQ(11u, DesignPointX(back));
    // The upper byte of 0x303 is lost on a base screen, where the tail keeps 8 bits. The library
    // case below gets the full number back from its 32-bit field.
    EXPECT_EQ(3u, AlarmPartFields::SecurityNumber(back));
    EXPECT_EQ(CPoint(209, 139), back.m_EndPoint);
    EXPECT_EQ(1, m_designs.m_applied.m_SecondCount);

    CAlarmListDisplayFileRecord library = Saved(2);
    EXPECT_EQ(0x303, library.m_LibrarySecurity.m_Level) << "32 bits on a library screen";
    AlarmListDisplayRecord fromLibrary = Loaded(library);
    EXPECT_EQ(0x303u, AlarmPartFields::SecurityNumber(fromLibrary));

    // The value 2 is not taken as enabled: the file gets 0 and drops the words and values still
    // held by the editor record.
    ListEnabled(m_list) = 2;
    CAlarmListDisplayFileRecord disabled = Saved();
    EXPECT_EQ(0, disabled.m_List.m_ListEnabled);
    EXPECT_EQ(0, disabled.m_Display.m_EntryCount) << "a list not in use stores no words and no values";
    EXPECT_EQ(Store(disabled).size(), disabled.GetRecordSize());
    EXPECT_EQ(0, Loaded(disabled).m_Values.GetSize());
}

// The display block's first word is the part's design number: a load gives it to both design numbers
// before the stored list layer goes back to the representation manager, so that layer finds its design.
TEST_F(AlarmListTest, TheDisplayKeepsItsDesignNumberForItsStoredLayer)
{
    m_list.FirstDesignNumber() = m_list.SecondDesignNumber() = 0xFFFE;
    CAlarmListDisplayFileRecord record = Saved();
    // The number is stored as a signed 16-bit value, so 0xFFFE is -2 in the file and is widened
    // with its sign to 0xFFFFFFFE on loading. A number such as 20 comes back as it was.
    EXPECT_EQ(-2, record.m_Display.m_DesignNumber);
    AlarmListDisplayRecord back = Loaded(record);
    EXPECT_EQ(0xFFFFFFFEu, back.FirstDesignNumber()) << "signed 16 bits";
    EXPECT_EQ(0xFFFFFFFEu, back.SecondDesignNumber());
    EXPECT_EQ(0xFFFFFFFEu, m_designs.m_appliedToDesign);

    // The second round uses an ordinary number, so that a result fixed at -2 could not pass both.
    m_list.FirstDesignNumber() = m_list.SecondDesignNumber() = 20;
    CAlarmListDisplayFileRecord again = Saved();
    EXPECT_EQ(20u, Loaded(again).FirstDesignNumber());
    EXPECT_EQ(20u, m_designs.m_appliedToDesign);
}

// Magnification 0 is sent as 0.5; a model conversion doubles what it is sent.
TEST_F(AlarmListTest, ScalesAndLineHeightFollowAModelConversion)
{
    const struct
    {
        uint32_t conversion, width, height, mode;
        int16_t lineHeight;
        uint8_t storedWidth, storedHeight;
        int16_t storedLine;
    } cases[] = {
        {1, 0, 2, 0, 20, 0, 2, 20},   // no conversion: 0.5 is stored as 0
        {1, 9, 1, 0, 20, 1, 1, 20},   // 9 counts as 1
        {3, 0, 1, 0, 40, 1, 2, 64},   // two lines of 16 at magnification 1 become two of 32
        {3, 2, 4, 0, 150, 4, 8, 128}, // 150 / 64 gives 2 lines of 128: one is given up
        {3, 5, 1, 1, 100, 8, 2, 160}, // mode 1 scales the height itself, cut to 160
        {3, 1, 1, 1, 3, 2, 2, 8},     // and raised to 8
    };
    for (const auto& c : cases)
    {
        // Mode 1 leaves the sizes as they are and mode 3 doubles them, as the stored columns of
        // the table show. In line height mode 0 the whole text lines are counted at the old
        // magnification and laid out again at the new one; in mode 1 the height itself is doubled
        // and held between 8 and 160.
        m_services.m_conversionScaleMode = c.conversion;
        AlarmPartFields::TextWidthScale(m_list) = c.width;
        AlarmPartFields::TextHeightScale(m_list) = c.height;
        LineHeightMode(m_list) = c.mode;
        LineHeight(m_list) = static_cast<uint16_t>(c.lineHeight);
        CAlarmListDisplayFileRecord record = Saved();
        EXPECT_EQ(c.storedWidth, record.m_Display.m_WidthScale) << c.width << "/" << c.height;
        EXPECT_EQ(c.storedHeight, record.m_Display.m_HeightScale) << c.width << "/" << c.height;
        EXPECT_EQ(c.storedLine, record.m_Display.m_LineHeight) << c.lineHeight << " in mode " << c.mode;
        // The line height mode is kept as bit 1 of the display flags, beside the flag in bit 0, so
        // the test masks it out instead of comparing the whole byte.
        EXPECT_EQ(c.mode != 0, (record.m_Display.m_DisplayFlags & 2) != 0);
    }
}

// The layer lies at (14, 24) to (201, 131): 107 dots; lines of h dots and 3 between.
TEST_F(AlarmListTest, TheListAreaKeepsWholeLinesAndAtLeastOne)
{
    const struct
    {
        int16_t lineHeight;
        // Five lines of 16 with four gaps of 3 take 92 of the 107 dots, and a sixth would need
        // 111. Two lines of 50 take 103. A line of 120 does not fit, yet one is kept, so the
        // bottom runs past the layer to 145. The last 1 in each sum is part of the stored edge.
        int16_t bottom;
    } cases[] = {{16, 24 + 4 * 19 + 16 + 1}, {50, 24 + 50 + 53 + 1}, {120, 24 + 120 + 1}};
    for (const auto& c : cases)
    {
        LineHeight(m_list) = static_cast<uint16_t>(c.lineHeight);
        CAlarmListDisplayFileRecord record = Saved();
        EXPECT_EQ(c.bottom, record.m_Display.m_ListArea[3]) << c.lineHeight;
        EXPECT_EQ(201, record.m_Display.m_ListArea[2]);
        EXPECT_EQ(25, record.m_Display.m_ListTopInner);
    }
}

TEST_F(AlarmListTest, CrossReferencesAndUsedTagsNameEveryWord)
{
    CAlarmListDisplayFileRecord list = FilledList(0);
    list.m_EntryAddresses[1] = {2, 0, 255, 0, 301u << 16}; // device 2 keeps its numbers in the upper word
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    // The screen is made 100 dots high so that the list, whose bottom is at 119, counts as lying
    // outside, while its right edge at 200 is still within the width of 320.
    registry.m_ScreenSummary.ScreenHeight() = 100;
    EXPECT_TRUE(list.AddCrossReferences(0, registry));
    ASSERT_EQ(3u, registry.TagUses().size()) << "the notification address and both words";
    EXPECT_EQ(1u, registry.m_ScreenSummary.AlarmListCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "the list bottom 119 is below 100";
    EXPECT_EQ(2, registry.m_ScreenSummary.m_FirstAddresses.GetCount()) << "each word once";
    EXPECT_EQ(1u, registry.SecurityUses().size());
    CUsedTagSet used;
    list.CollectUsedTagRefs(used);
    EXPECT_EQ(2u, used.GetCount()) << "the words, not the notification address";

    // A list not in use names no alarm words in the summary, and security number 0 counts as no
    // security, so neither leaves an entry.
    list.m_List.m_ListEnabled = 0;
    list.m_Tail.m_Security = 0;
    CCrossRefRegistry unused;
    list.AddCrossReferences(0, unused);
    EXPECT_EQ(0, unused.m_ScreenSummary.m_FirstAddresses.GetCount());
    EXPECT_TRUE(unused.SecurityUses().empty());
}

TEST_F(AlarmListTest, TheThreeRowsReadBackUnchanged)
{
    m_list.m_AppearanceMode = 0;
    m_list.FirstDesignNumber() = 4;
    ListEnabled(m_list) = 1;
    AddressEnabled(m_list) = 1;
    Address(m_list) = m_notify;
    AddWord(m_word1, 0x0001, 0);
    AddWord(m_word2, 0x0002, 0);
    FirstNumber(m_list) = 200;
    AlarmPartFields::PartColour(m_list) = 7 * 0x010101u;
    Colour2(m_list) = 0x010101u;
    CAlarmListDisplayFileRecord record;
    // Kinds 0, 1 and 2 are the general, text and design rows. Each is exported from m_list and
    // imported into a fresh record, then just the fields that row carries are checked.
    for (int kind = 0; kind < 3; ++kind)
    {
        const std::string written =
            WrittenRow(m_folder,
                       [&](CCsvFile& out)
                       {
                           return kind == 0   ? record.ExportCsvGeneral(&m_list, 0, out, 5)
                                  : kind == 1 ? record.ExportCsvTexts(&m_list, 0, out, 5)
                                              : record.ExportCsvDesign(&m_list, 0, out, 5);
                       });
        AlarmListDisplayRecord read;
        read.NameText() = "Alarms";
        read.m_AppearanceMode = 0;
        ListEnabled(read) = 1;
        AddressEnabled(read) = 1;
        for (int i = 0; i < m_list.m_FlagTables.GetSize(); ++i)
        {
            FlagTable table = m_list.m_FlagTables[i];
            // The flags are copied but the address is cleared, so the handles checked below can
            // only come from the addresses in the imported row.
            table.WordAddressHandle() = 0;
            read.m_FlagTables.Add(table);
        }
        CCsvFile in;
        CsvRows::Load(m_folder, written, in);
        const BOOL taken = kind == 0   ? record.ImportCsvGeneral(&read, 0, in, 5)
                           : kind == 1 ? record.ImportCsvTexts(&read, 0, in, 5)
                                       : record.ImportCsvDesign(&read, 0, in, 5);
        EXPECT_TRUE(taken) << written;
        EXPECT_TRUE(Errors(in).empty())
            << written << ": error " << (Errors(in).empty() ? 0 : Errors(in)[0].second);
        if (kind == 0)
        {
            EXPECT_EQ(m_notify, Address(read)) << written;
            ASSERT_EQ(2, read.m_FlagTables.GetSize()) << written;
            EXPECT_EQ(m_word1, read.m_FlagTables[0].WordAddressHandle());
            EXPECT_EQ(m_word2, read.m_FlagTables[1].WordAddressHandle());
        }
        if (kind == 1)
        {
            EXPECT_EQ(200, FirstNumber(read)) << written;
        }
        if (kind == 2)
        {
            EXPECT_EQ(m_list.m_EndPoint, read.m_EndPoint) << written;
            EXPECT_EQ(Colour2(m_list), Colour2(read)) << written;
            EXPECT_EQ(AlarmPartFields::PartColour(m_list), AlarmPartFields::PartColour(read)) << written;
        }
    }
}

// A new word takes its flags from its row of the project's alarm-log bit table; words past those read
// go; more than 64 words, a text that is no address and first numbers that leave too few messages are
// refused with their errors at their columns and change nothing.
TEST_F(AlarmListTest, ImportedRowsAreCheckedAndNewWordsTakeTheProjectsFlags)
{
    // Answers the request for the bit table itself and passes other messages on to the usual
    // project manager double, so the rest of the import works as in the other tests.
    RecordingWindow projects(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_DEVICE_RECORD)
                return SendMessageA(m_services.m_projects.Handle(), message, wParam, lParam);
            auto& table = *reinterpret_cast<CellTableSetting*>(lParam);
            // The table has sixteen cells for each word, so cell 16 + 3 is bit 3 of word 1. A set
            // BitFlagA clears the word's used flag, while BitFlagB sets its second flag; bit 4 is
            // left alone and must stay used.
            table.m_Cells[16 + 3].BitFlagA() = 1; // word 1, bit 3: not watched
            table.m_Cells[16 + 5].BitFlagB() = 1; // word 1, bit 5: second state
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    // These are columns 0 to 4 of the row, counted from 0. Each case adds its own from column 5
    // on, which puts the word count in column 6 and the two addresses in columns 8 and 9, where
    // the errors are expected.
    const std::string kinds = "5,T20012,Alarms,T20013,T20027";
    struct Case
    {
        std::string general;
        int words;
        std::vector<std::pair<int, UINT>> errors;
    };
    const Case cases[] = {
        {",T20076,2,T20064,D300,D301", 2, {}},
        {",T20076,0,T20064", 0, {}},
        {",T20076,65,T20064,D300", 1, {{6, TXT_MSG_SER_ALARM_WORD_COUNT}}},
        {",T20076,2,T20064,D300,X1", 1, {{9, TXT_MSG_SER_ADDRESS}}},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord read;
        read.NameText() = "Alarms";
        ListEnabled(read) = 1;
        FlagTable existing;
        // All flags of the existing word are cleared, so that it can be told from a word that took
        // its flags from the project. Its address is D301, while the row names D300 first.
        existing.UsedFlags().fill(0);
        existing.WordAddressHandle() = m_word2;
        read.m_FlagTables.Add(existing);
        CCsvFile in;
        CsvRows::Load(m_folder, kinds + c.general, in);
        CAlarmListDisplayFileRecord record;
        EXPECT_EQ(c.errors.empty(), record.ImportCsvGeneral(&read, 0, in, 5) != FALSE) << c.general;
        EXPECT_EQ(c.errors, Errors(in)) << c.general;
        ASSERT_EQ(c.words, read.m_FlagTables.GetSize()) << c.general;
        if (c.words == 2)
        {
            EXPECT_EQ(0, read.m_FlagTables[0].UsedFlags()[0]) << "an existing word keeps its flags";
            // Words are matched by position and not by address: the first table keeps its flags
            // but takes the row's first address, D300 in place of D301.
            EXPECT_EQ(m_word1, read.m_FlagTables[0].WordAddressHandle());
            EXPECT_EQ(0, read.m_FlagTables[1].UsedFlags()[3]) << "a new word takes the project's flags";
            EXPECT_EQ(1, read.m_FlagTables[1].UsedFlags()[4]);
            EXPECT_EQ(1, read.m_FlagTables[1].SecondFlags()[5]);
        }
    }
    // The usual double goes back into the slot, since the window above ends with this test and the
    // imports below need no bit table.
    m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_services.m_projects.Handle());

    const struct
    {
        const char* first;
        int words;
        bool taken;
    } firsts[] = {
        {"1", 64, true}, {"0", 1, false}, {"31985", 1, true}, {"31986", 1, false}, {"32000", 0, true}};
    for (const auto& f : firsts)
    {
        AlarmListDisplayRecord read;
        read.NameText() = "Alarms";
        ListEnabled(read) = 1;
        // A number that occurs in none of the cases, so that a refused row can be seen to have
        // left it alone.
        FirstNumber(read) = 7;
        read.m_FlagTables.SetSize(f.words);
        CCsvFile in;
        CsvRows::Load(m_folder, kinds + ",T20125," + f.first, in);
        CAlarmListDisplayFileRecord record;
        EXPECT_EQ(f.taken, record.ImportCsvTexts(&read, 0, in, 5) != FALSE) << f.first << " with " << f.words;
        if (!f.taken)
        {
            const std::vector<std::pair<int, UINT>> expected = {{6, TXT_MSG_SER_NUMBER_RANGE}};
            EXPECT_EQ(expected, Errors(in)) << f.first;
            EXPECT_EQ(7, FirstNumber(read)) << "a refused row changes nothing";
        }
    }
}
} // namespace AlarmListDisplayRecordTests

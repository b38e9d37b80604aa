// The alarm log record: its bytes against the layout table on a base, a popup and a library screen,
// design counts beyond the lists, the editor conversions of options, colours, style flags, columns,
// list area, security number and extra values, its cross references, and its three rows.
#include "Records/Alarms/CAlarmLogFileRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "ExpectedBytes.h"
#include "LayerDesignDouble.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace AlarmLogFields;

namespace AlarmLogRecordTests
{
// Runs the record's own Serialize on an archive in memory and hands back the bytes as a string, so
// that two records can be compared by what they write. The reference is not const because the same
// Serialize also loads.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The lengths 4, 0, 4, 4, 1 and 2 try the edges of the padding: a caption of four characters fills
// eight bytes, and an empty one still fills four.
const char* const kCaptions[6] = {"Date", "", "Time", "abcd", "x", "yz"};

// Sets the stored fields directly, without the editor conversion, so the byte test depends on
// Serialize alone. Fields not set here keep their constructor values, which FilledLogBytes spells
// out too; a changed default therefore shows up as a byte difference.
CAlarmLogFileRecord FilledLog(int screenKind)
{
    CAlarmLogFileRecord log;
    log.SetScreenKind(screenKind);
    log.m_PartHeader.m_Head.m_Number = 3;
    log.m_ObjectName = "AlarmLog";
    log.m_ObjectComment = "c";
    log.m_Class = {{24, 31, 2}, 1, 10};
    // Offsets count from the start of the class block, 24 bytes long here: 8 of head, 12 for
    // "AlarmLog" and 4 for "c". Four offsets (16) and the display block (72) make the 88, so the
    // columns start at 112. Six column heads of 12 bytes and 36 bytes of captions then put the
    // design block at 24 + 160 + 36 = 220.
    log.m_Offsets = {24 + 160 + 8 + 4 + 4 + 8 + 8 + 4, 0, 24 + 88, 0};
    AlarmLogDisplayBlock& d = log.m_Display;
    d.m_DesignNumber = -5;
    d.m_LineHeight = 18;
    d.m_OptionFlags = 0x47;
    d.m_Colour1 = 1;
    d.m_Style1 = 0x11;
    d.m_Style4 = 0x10;
    d.m_ListArea = {14, 24, 200, 141};
    d.m_ListLeftInner = 15;
    d.m_ListTopInner = 25;
    d.m_Colour1Copy = 1;
    d.m_FontCode = 1;
    d.m_TextKind = 2;
    d.m_HeightScale = 2;
    d.m_WidthScale = 3;
    d.m_LogValue = 7;
    d.m_LogMode = 1;
    d.m_OptionFlags2 = 0x21;
    d.m_TextNumbers = 1;
    // On a library screen this byte stays 0 and the number stands in m_LibrarySecurity. That field
    // is filled below for the other kinds as well; their expected bytes lack it, so the comparison
    // also shows that it is written for kind 2 alone.
    d.m_Security = screenKind == 2 ? 0 : 6;
    d.m_LogPointX = 30;
    d.m_LogPointY = -40;
    d.m_ExtraEnabled = 1;
    d.m_OptionFlags3 = 5;
    d.m_ExtraValue1 = 0x0F;
    d.m_ExtraValue2 = -1;
    log.m_LibrarySecurity = {0x1234, 0};
    for (int i = 0; i < 6; ++i)
    {
        log.m_Captions[i] = kCaptions[i];
        // The length covers the 12-byte head and the padded caption: 12 + 8 = 20 for "Date", 12 +
        // 4 = 16 for the empty one.
        log.m_Columns[i].m_Length = static_cast<uint16_t>(12 + CPartFileRecord::PaddedSize(kCaptions[i]));
    }
    log.m_Columns[0].m_Value = 11;
    log.m_Columns[0].m_Flags = 0x0B;
    log.m_Columns[0].m_CaptionNumber = 300;
    // The last two numbers are the counts, 2 for list B and 1 for list A. They must match the
    // entries filled below, because only counted entries are written.
    log.m_Design = {190, 140, 9, {}, 2, 1};
    // Stored low byte first, 0x03000201 comes out as 01 02 00 03, the order in which
    // FilledLogBytes lists it.
    log.m_DesignListB[0] = 0x03000201;
    log.m_DesignListB[1] = 0x06000504;
    log.m_DesignListA[0] = 0x09000807;
    return log;
}

// Spells the bytes out from plain numbers instead of taking them from a record, so a wrong order,
// width or default cannot hide on both sides of the comparison. Kinds 0 and 1 give the same bytes;
// kind 2 gets eight more.
std::string FilledLogBytes(int screenKind)
{
    ExpectedBytes bytes;
    // This line and the next give twelve bytes each, the 24 that stand in front of the class
    // block.
    bytes.U8(12).U8(2).U16(3).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    bytes.U8(24).U8(31).U16(2).U16(1).U16(10).PaddedText("AlarmLog").PaddedText("c");
    const uint32_t captions = 8 + 4 + 8 + 8 + 4 + 4;
    bytes.U32(24 + 160 + captions).U32(0).U32(24 + 88).U32(0);
    // the display block, offset by offset
    bytes.U32(0).I16(-5).I16(18).U8(0x47).U8(1).U8(20).U8(0x11).U8(24).U8(0).U8(28).U8(0).U8(34).U8(0x10);
    bytes.U8(247).U8(0).I16(14).I16(24).I16(200).I16(141).I16(15).I16(25).U8(1).U8(247).U8(0).U8(1);
    bytes.U8(1).U8(2).U8(2).U8(3).U32(0).U16(0).U16(7).U16(0).U16(1).U8(1).U8(0x21).U8(1);
    bytes.U8(screenKind == 2 ? 0 : 6).I16(30).I16(-40).U8(1).U8(0).U8(5).U8(1).I32(0x0F).I32(-1);
    // These eight bytes come between the display block and the columns, so a loader working with
    // the wrong screen kind would look for the first column in the wrong place.
    if (screenKind == 2)
        bytes.I32(0x1234).I32(0);
    for (int i = 0; i < 6; ++i)
    {
        const std::string caption = kCaptions[i];
        // Works out the padding without PaddedSize: the size goes up to the next multiple of four,
        // by a full four if it is one already. So 4 gives 8, 1 gives 4 and 0 gives 4.
        bytes.U16(static_cast<uint16_t>(12 + caption.size() - caption.size() % 4 + 4))
            .U8(static_cast<uint8_t>(i + 1));
        // With the length and the column number these fields fill the 12 bytes of the head. Only
        // the first column was changed in FilledLog; the others show the constructor's 1, 0 and 0.
        bytes.U8(1).U8(i == 0 ? 11 : 1).U8(i == 0 ? 0x0B : 0).U16(0).U16(i == 0 ? 300 : 0).U16(0);
        bytes.PaddedText(caption);
    }
    bytes.U16(190).U16(140).U16(9).U32(0).U8(2).U8(1);
    // The two entries of list B stand before the single one of list A.
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    return bytes.Bytes();
}

// m_log is the editor's side. Saved turns it into a stored record, and Loaded sends that record
// through its bytes and back into a new editor object, so a test can check the stored fields and
// the returned ones separately.
class AlarmLogTest : public ::testing::Test
{
protected:
    AlarmLogTest()
    {
        m_services.m_colourTexts = {{0, "000"}, {1, "001"}, {5, "005"}, {247, "247"}};
        m_log.NameText() = "AlarmLog";
        m_log.m_StartPoint = CPoint(10, 20);
        m_log.m_EndPoint = CPoint(209, 159);
    }

    CAlarmLogFileRecord Saved(int screenKind = 0)
    {
        CAlarmLogFileRecord record;
        // The kind has to be set before the conversion, which chooses the place and width of the
        // security number by it.
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_log);
        return record;
    }

    // Checks on the way that GetRecordSize agrees with the bytes written and that the loaded
    // record writes the same bytes again. A failed EXPECT does not stop the test, so the caller
    // still gets an editor object to compare.
    AlarmLogRecord Loaded(CAlarmLogFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CAlarmLogFileRecord loaded;
        // Needed before the load, since the kind decides whether the eight security bytes are
        // read.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        AlarmLogRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // Built on the process object inside m_services, so it must stay declared after it: members
    // are constructed in the order of declaration and destroyed in reverse.
    LayerDesignDouble m_designs{m_services.m_process};
    AlarmLogRecord m_log;
    TempFolder m_folder;
};

TEST_F(AlarmLogTest, StoredBytesFollowTheLayoutAndComeBackOnEveryScreenKind)
{
    for (const int screenKind : {0, 1, 2})
    {
        CAlarmLogFileRecord log = FilledLog(screenKind);
        const std::string expected = FilledLogBytes(screenKind);
        EXPECT_EQ(expected, Store(log)) << screenKind;
        EXPECT_EQ(expected.size(), log.GetRecordSize()) << screenKind;
        CAlarmLogFileRecord loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        // The last caption comes out right only if the five columns before it, each with its own
        // length, were read with the right sizes.
        EXPECT_EQ("yz", std::string(loaded.m_Captions[5]));
        EXPECT_EQ(expected, Store(*std::make_unique<CAlarmLogFileRecord>(loaded)))
            << "a copy stores the same";
    }
}

TEST_F(AlarmLogTest, DesignCountsBeyondTheListsFailTheLoad)
{
    const std::string bytes = FilledLogBytes(0);
    // The record ends with three list entries of four bytes, and the two count bytes stand just
    // before them: the first count is 14 bytes from the end, the second 13.
    const size_t count1 = bytes.size() - 3 * 4 - 2;
    for (const size_t offset : {count1, count1 + 1})
    {
        std::string broken = bytes;
        // One count is changed per pass. 21 entries would need 84 bytes where 12 are left, so
        // running out of bytes could stop the load as well; asking for badIndex makes sure that
        // the count itself is refused.
        broken[offset] = 21;
        CAlarmLogFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset;
    }
}

TEST_F(AlarmLogTest, OptionsColoursStylesAndExtraValuesConvertBothWays)
{
    m_log.m_Comment = "log";
    AlarmPartFields::CommentCheck(m_log) = 1;
    // Both numbers are set alike because the display block is checked for one number, which the
    // load gives back to both.
    m_log.FirstDesignNumber() = m_log.SecondDesignNumber() = 12;
    LineHeight(m_log) = 20;
    LineHeightMode(m_log) = 1;
    LogMode(m_log) = 4;
    // Clears the options first, so that none set by the constructor reaches the flag bytes checked
    // below.
    for (int option = 1; option <= 14; ++option)
        LogOption(m_log, option) = 0;
    for (const int option : {1, 3, 6, 7, 9, 12})
        LogOption(m_log, option) = 1;
    // 5 * 0x010101 is 0x050505, the grey that goes with colour number 5; the stored byte holds the
    // number, not the colour.
    LogColour(m_log, 1) = 5 * 0x010101u;
    LogColour(m_log, 6) = 1 * 0x010101u;
    AlarmPartFields::PartColour(m_log) = 0;
    // In a stored style byte A is bit 0 and B is bit 4. Style 1 gets only A and style 4 only B, so
    // the byte stored for style 4 tells which of the two it was taken from: 0x01 or 0x10.
    LogStyleA(m_log, 1) = 1;
    LogStyleB(m_log, 4) = 1;
    LogPointX(m_log) = 3;
    LogPointY(m_log) = 4;
    LogValue(m_log) = 2;
    AlarmPartFields::TextKind(m_log) = 3;
    AlarmPartFields::SecurityNumber(m_log) = 0x105;
    CAlarmLogFileRecord record = Saved();
    EXPECT_EQ(12, record.m_Display.m_DesignNumber);
    EXPECT_EQ(2, record.m_Display.m_LogValue) << "the General page's number";
    EXPECT_EQ(0x03 | 0x08 | 0x40, record.m_Display.m_OptionFlags)
        << "options 1, 3 and 6 and the line-height mode";
    EXPECT_EQ(0x05, record.m_Display.m_OptionFlags2) << "options 7 and 9";
    EXPECT_EQ(0x02, record.m_Display.m_OptionFlags3) << "option 12 alone";
    EXPECT_EQ(0x01, record.m_Display.m_Style4) << "without option 2 style 4 copies style 1";
    EXPECT_EQ(1, record.m_Display.m_LogMode);
    EXPECT_EQ(2, record.m_Display.m_TextKind);
    EXPECT_EQ(5, record.m_Display.m_Colour1);
    EXPECT_EQ(5, record.m_Display.m_Colour1Copy);
    EXPECT_EQ(5, record.m_Display.m_Security) << "the low byte outside a library screen";
    EXPECT_EQ(0, record.m_Display.m_ExtraEnabled);
    EXPECT_EQ(-1, record.m_Display.m_ExtraValue1) << "no extra values store -1";
    EXPECT_EQ(-1, record.m_Display.m_ExtraValue2);
    EXPECT_EQ(8u + 12 + 4, record.m_Class.m_Head.m_Length) << "the header, \"AlarmLog\" and \"log\"";
    EXPECT_EQ(24u + 88u, record.m_Offsets.m_NextOffset);
    // 72 is six column heads of 12 bytes. CaptionsSize adds the padded captions, so the design
    // block follows right behind the last one.
    EXPECT_EQ(record.m_Offsets.m_NextOffset + 72 + record.CaptionsSize(), record.m_Offsets.m_DesignOffset);

    AlarmLogRecord back = Loaded(record);
    EXPECT_EQ("log", std::string(back.m_Comment));
    EXPECT_EQ(1u, AlarmPartFields::CommentCheck(back));
    EXPECT_EQ(12u, back.FirstDesignNumber());
    EXPECT_EQ(12u, back.SecondDesignNumber());
    EXPECT_EQ(12u, m_designs.m_appliedToDesign) << "the layer goes to the stored design";
    EXPECT_EQ(20, LineHeight(back));
    EXPECT_EQ(1u, LineHeightMode(back));
    EXPECT_EQ(4u, LogMode(back));
    for (int option = 1; option <= 14; ++option)
        EXPECT_EQ(LogOption(m_log, option) != 0 ? 1u : 0u, LogOption(back, option)) << option;
    EXPECT_EQ(LogColour(m_log, 1), LogColour(back, 1));
    EXPECT_EQ(LogColour(m_log, 6), LogColour(back, 6));
    EXPECT_EQ(1u, LogStyleA(back, 4)) << "style 4 reads style 1 without option 2";
    EXPECT_EQ(0u, LogStyleB(back, 4));
    EXPECT_EQ(3u, AlarmPartFields::TextKind(back));
    EXPECT_EQ(5u, AlarmPartFields::SecurityNumber(back));
    EXPECT_EQ(3, LogPointX(back));
    EXPECT_EQ(2u, LogValue(back));
    EXPECT_EQ(CPoint(209, 159), back.m_EndPoint);
    EXPECT_EQ(2, m_designs.m_applied.m_FirstCount);

    // The second half goes on with the same m_log, so the options, colours and styles set above
    // still hold and only the changes made here can account for the differences.
    LogOption(m_log, 2) = 1;
    LogExtraEnabled(m_log) = 1;
    LogExtraValue(m_log, 1) = 0x00FF;
    LogExtraValue(m_log, 2) = 0x7;
    LogMode(m_log) = 2;
    CAlarmLogFileRecord library = Saved(2);
    EXPECT_EQ(0x10, library.m_Display.m_Style4) << "option 2 takes style 4 itself";
    EXPECT_EQ(0, library.m_Display.m_Security);
    EXPECT_EQ(0x105, library.m_LibrarySecurity.m_Level) << "32 bits on a library screen";
    back = Loaded(library);
    EXPECT_EQ(0u, LogStyleA(back, 4));
    EXPECT_EQ(1u, LogStyleB(back, 4));
    EXPECT_EQ(0x105u, AlarmPartFields::SecurityNumber(back));
    EXPECT_EQ(0x00FF, LogExtraValue(back, 1));
    EXPECT_EQ(0x7, LogExtraValue(back, 2));
    EXPECT_EQ(3u, LogMode(back)) << "any mode but 4 reads back as 3";
}

TEST_F(AlarmLogTest, ColumnsKeepTheirChoicesAndTextNumbersLeaveCaptionsEmpty)
{
    // The flags fit this pattern: choice A below 5 sets bit 0 and puts its value in bits 3 to 5,
    // while choice B uses bits 1 and 2. So 3 with 1 gives 0x01 + 0x18 + 0x06 = 0x1F, and 4 with 2
    // gives 0x01 + 0x20 + 0x04 = 0x25. An A of 5 or 9 and a B of 3 leave their bits clear and read
    // back as 5 and 2.
    const struct
    {
        uint32_t choiceA, choiceB;
        uint8_t flags;
        uint32_t backA, backB;
    } cases[] = {
        {0, 0, 0x03, 0, 0}, {3, 1, 0x1F, 3, 1}, {4, 2, 0x25, 4, 2}, {5, 3, 0x00, 5, 2}, {9, 0, 0x02, 5, 0}};
    for (const auto& c : cases)
    {
        for (const int column : {1, 2, 3, 4})
        {
            ColumnChoiceA(Column(m_log, column)) = c.choiceA;
            ColumnChoiceB(Column(m_log, column)) = c.choiceB;
            ColumnCaption(Column(m_log, column)) = "Col";
            ColumnTextNumber(Column(m_log, column)) = 40 + column;
            ColumnValue(Column(m_log, column)) = static_cast<uint8_t>(column);
        }
        ColumnCaption(Column(m_log, 5)) = "five";
        CAlarmLogFileRecord record = Saved();
        EXPECT_EQ(c.flags, record.m_Columns[0].m_Flags) << c.choiceA << "/" << c.choiceB;
        EXPECT_EQ(0, record.m_Columns[1].m_Flags) << "column 2 keeps no flags";
        EXPECT_EQ(c.flags, record.m_Columns[3].m_Flags);
        AlarmLogRecord back = Loaded(record);
        EXPECT_EQ(c.backA, ColumnChoiceA(Column(back, 1))) << c.choiceA;
        EXPECT_EQ(c.backB, ColumnChoiceB(Column(back, 4))) << c.choiceB;
    }
    // The columns still hold what the last pass gave them, the caption "Col" and the text numbers
    // 41 to 44, so the empty captions below come from this switch and not from missing input.
    AlarmPartFields::UseTextNumbers(m_log) = 1;
    CAlarmLogFileRecord record = Saved();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(record.m_Captions[i].IsEmpty()) << i;
        EXPECT_EQ(16, record.m_Columns[i].m_Length) << "an empty caption takes four bytes";
        EXPECT_EQ(41 + i, record.m_Columns[i].m_CaptionNumber);
        EXPECT_EQ(i + 1, record.m_Columns[i].m_Value);
    }
    EXPECT_EQ("five", std::string(record.m_Captions[4])) << "captions 5 and 6 are stored in every case";
    EXPECT_EQ(1, record.m_Display.m_TextNumbers);
    AlarmLogRecord back = Loaded(record);
    EXPECT_EQ(1u, AlarmPartFields::UseTextNumbers(back));
    EXPECT_EQ(43u, ColumnTextNumber(Column(back, 3)));
    EXPECT_EQ("five", std::string(ColumnCaption(Column(back, 5))));
}

// The layer lies at (14, 24) to (201, 151); with one row of 16 dots for the titles and lines of 18
// dots and 3 between, the list keeps five whole lines.
TEST_F(AlarmLogTest, TheListAreaIsCutToWholeLinesBelowTheTitles)
{
    LineHeight(m_log) = 18;
    // Traced for scale 1: the titles end at 24 + 16 = 40, the 111 dots left down to 151 hold five
    // lines of 21, and the bottom is 40 + 105 + 1 = 146. At scale 2 the titles end at 56 and 95
    // dots hold only four lines, giving 141. Scale 0 is half height, 8 dots, and gives 138.
    const struct
    {
        uint32_t heightScale;
        int16_t bottom;
    } cases[] = {{1, 24 + 16 + 5 * 21 + 1}, {2, 24 + 32 + 4 * 21 + 1}, {0, 24 + 8 + 5 * 21 + 1}};
    for (const auto& c : cases)
    {
        AlarmPartFields::TextHeightScale(m_log) = c.heightScale;
        CAlarmLogFileRecord record = Saved();
        EXPECT_EQ(c.bottom, record.m_Display.m_ListArea[3]) << c.heightScale;
        EXPECT_EQ(14, record.m_Display.m_ListArea[0]);
        // The inner corner lies one dot inside the list area on both axes.
        EXPECT_EQ(15, record.m_Display.m_ListLeftInner);
        EXPECT_EQ(25, record.m_Display.m_ListTopInner);
    }
}

TEST_F(AlarmLogTest, CrossReferencesCountTheLogTheOutsidePointAndTheSecurityNumber)
{
    CAlarmLogFileRecord log = FilledLog(0);
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 120;
    EXPECT_TRUE(log.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.AlarmLogCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "the list bottom 141 is below 120";
    EXPECT_EQ(1u, registry.SecurityUses().size());
    EXPECT_TRUE(registry.TagUses().empty());
    log.m_Display.m_Security = 0;
    // Now the list fits, and the registry keeps adding up: the log count goes to 2, while the
    // outside count stays at 1 although the log point still has a y of -40. With security number 0
    // no further use is entered.
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(log.AddCrossReferences(0, registry));
    EXPECT_EQ(2u, registry.m_ScreenSummary.AlarmLogCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(1u, registry.SecurityUses().size());
}

TEST_F(AlarmLogTest, NumberingCountsTheLogsOfASaveFromOne)
{
    CAlarmLogFileRecord first, second;
    // The counter is shared by the records: resetting it through the first one is enough for the
    // second to go on with 2.
    first.ResetObjectNumbers();
    EXPECT_EQ(1, first.AssignObjectNumber());
    EXPECT_EQ(2, second.AssignObjectNumber());
    ObjectIndexEntry entry;
    second.m_Anchor = {7, 8};
    second.FillIndexEntry(entry, 1000);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(31, entry.m_Class.m_Category);
    EXPECT_EQ(2, entry.m_Class.m_Number);
    // 1000 plus the 24 bytes that stand in front of the class block.
    EXPECT_EQ(1024u, entry.m_Class.m_Position);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(1000u, entry.m_Family.m_Position);
    // Sets the shared counter back, so the numbers given here do not carry over into another test
    // of the same process.
    second.ResetObjectNumbers();
}

TEST_F(AlarmLogTest, TheThreeRowsReadBackUnchanged)
{
    m_log.m_AppearanceMode = 0;
    m_log.FirstDesignNumber() = 4;
    AlarmPartFields::FontNumber(m_log) = 1;
    // The two tables are inverse to each other, so font 1 is written as type 2 and can be found
    // again from it.
    m_services.m_typeOfFont = {{1, 2}};
    m_services.m_fontOfType = {{2, 1}};
    LogColour(m_log, 1) = 5 * 0x010101u;
    LogColour(m_log, 6) = 1 * 0x010101u;
    AlarmPartFields::PartColour(m_log) = 247 * 0x010101u;
    for (const int column : {1, 2, 3, 4})
    {
        // The comma is also the separator, so this caption survives only if it is quoted on the
        // way out and unquoted on the way in. Column 2 covers the empty cell.
        ColumnCaption(Column(m_log, column)) = column == 2 ? "" : "Caption, quoted";
        ColumnTextNumber(Column(m_log, column)) = 10u * column;
    }
    CAlarmLogFileRecord record;
    for (const uint32_t byNumbers : {0u, 1u})
        for (int kind = 0; kind < 3; ++kind)
        {
            AlarmPartFields::UseTextNumbers(m_log) = byNumbers;
            const std::string path = m_folder.File("row.csv");
            {
                // The writer lives in its own block, so it is gone before the file is read back.
                CCsvFile out;
                out.SetSeparator(",");
                ASSERT_TRUE(out.OpenForWrite(path.c_str()));
                const BOOL written = kind == 0   ? record.ExportCsvGeneral(&m_log, 0, out, 5)
                                     : kind == 1 ? record.ExportCsvTexts(&m_log, 0, out, 5)
                                                 : record.ExportCsvDesign(&m_log, 0, out, 5);
                EXPECT_TRUE(written) << kind;
            }
            std::string written = TempFolder::Read(path);
            // Takes off the two characters that end the line, leaving the bare row for
            // CsvRows::Load.
            written = written.substr(0, written.size() - 2);
            // Starts without the captions, colours and end point of m_log, so those compared below
            // have to come from the row.
            AlarmLogRecord read;
            read.NameText() = "AlarmLog";
            read.m_AppearanceMode = 0;
            // Set to match the writer, because the text row is compared by its numbers or by its
            // captions depending on this switch.
            AlarmPartFields::UseTextNumbers(read) = byNumbers;
            CCsvFile in;
            CsvRows::Load(m_folder, written, in);
            const BOOL taken = kind == 0   ? record.ImportCsvGeneral(&read, 0, in, 5)
                               : kind == 1 ? record.ImportCsvTexts(&read, 0, in, 5)
                                           : record.ImportCsvDesign(&read, 0, in, 5);
            EXPECT_TRUE(taken) << written;
            // Lists the column and message of each error, since a row can be taken and still
            // report cells.
            for (const CCsvFileError& error : in.GetErrors())
                ADD_FAILURE() << written << ": column " << error.m_Column << ", error " << error.m_MessageId;
            if (kind == 1)
            {
                EXPECT_EQ(LogColour(m_log, 1), LogColour(read, 1)) << written;
                for (const int column : {1, 2, 3, 4})
                    if (byNumbers == 1)
                        EXPECT_EQ(10u * column, ColumnTextNumber(Column(read, column))) << written;
                    else
                        EXPECT_EQ(std::string(ColumnCaption(Column(m_log, column))),
                                  std::string(ColumnCaption(Column(read, column))))
                            << written;
            }
            if (kind == 2)
            {
                EXPECT_EQ(m_log.m_EndPoint, read.m_EndPoint) << written;
                EXPECT_EQ(LogColour(m_log, 6), LogColour(read, 6)) << written;
                EXPECT_EQ(AlarmPartFields::PartColour(m_log), AlarmPartFields::PartColour(read)) << written;
            }
        }
}

TEST_F(AlarmLogTest, ATextRowOfAnotherPartIsRefused)
{
    CAlarmLogFileRecord record;
    const std::string path = m_folder.File("row.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        ASSERT_TRUE(record.ExportCsvTexts(&m_log, 0, out, 5));
    }
    std::string written = TempFolder::Read(path);
    written = written.substr(0, written.size() - 2);
    // Finds the label cell of the caption columns, by which the import can tell whose row it is.
    const size_t label = written.find(std::string(ServiceDoubles::UiText(TXT_UI_SER_LABEL_COLUMN_CAPTIONS)));
    // Stops here if the label is missing: replace with npos would throw instead of giving a
    // readable failure.
    ASSERT_NE(label, std::string::npos) << written;
    written.replace(label, 5, "T9999");
    AlarmLogRecord read;
    read.NameText() = "AlarmLog";
    read.m_AppearanceMode = 0;
    // Put in before the import, so an import that wrote cells before checking the label would be
    // noticed.
    ColumnCaption(Column(read, 1)) = "kept";
    CCsvFile in;
    CsvRows::Load(m_folder, written, in);
    EXPECT_FALSE(record.ImportCsvTexts(&read, 0, in, 5)) << written;
    EXPECT_FALSE(in.GetErrors().empty());
    EXPECT_EQ("kept", std::string(ColumnCaption(Column(read, 1)))) << "a refused row changes nothing";
}
} // namespace AlarmLogRecordTests

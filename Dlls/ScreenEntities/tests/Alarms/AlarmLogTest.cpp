// The alarm log display: the table layout from the design's list layer and the shown columns, the
// date and time formats, the sample's start channel, the title messages through edits, and the
// table body: sample messages that skip missing numbers, and tables that have nothing to divide by.
#include <gtest/gtest.h>

#include <set>

#include "Alarms/CAlarmLog.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"

namespace AlarmLogTests
{
using namespace AlarmLogFields;

constexpr COLORREF kRowColour = RGB(255, 0, 255);

AlarmLogRecord AlarmLog()
{
    AlarmLogRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Log";
    record.m_EndPoint = CPoint(300, 100);
    return record;
}

void HideDateColumns(AlarmLogRecord& record)
{
    for (int column : {kFirstDateColumn, kSecondDateColumn, kThirdDateColumn})
        DateColumnFlag(record, column) = 0;
}

// A list layer of the whole part while m_layer is set; alarm messages from number 3 on, of which the
// message manager knows only 3 and 5 (in magenta); one 8 x 16 panel font.
class AlarmLogTest : public PartOwnersTest
{
protected:
    // The layer script reads this through the captured fixture at each request, so a test can
    // clear it halfway and the next layout request already finds no list layer.
    bool m_layer = true;
    // Declared before m_manager, whose script counts into it: members are destroyed in reverse
    // order, so the counts outlive the double.
    UseCounts m_messages;
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [this](UINT m, WPARAM w, LPARAM l) {
                             if (m != WM_REP_LAYOUT_DESIGN_LAYER || !m_layer)
                                 return LRESULT(0);
                             const auto& part = *reinterpret_cast<PartsRecord*>(w);
                             auto* layer = reinterpret_cast<int32_t*>(l);
                             // Only the third and fourth numbers are written, as the width and
                             // height of the part, so the layer follows each change of m_EndPoint;
                             // the first two stay as the caller set them.
                             layer[2] = part.m_EndPoint.x - part.m_StartPoint.x;
                             layer[3] = part.m_EndPoint.y - part.m_StartPoint.y;
                             return LRESULT(1);
                         }};
    // The 3 written through l is the number of the first alarm message, which is why the sample of
    // a four-row table runs through 3, 4, 5 and 6.
    SlotDouble m_project{m_process.Table(), SLOT_PROJECT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
                             if (m != WM_PM_GET_ALARM_BLOCK_TEXT)
                                 return LRESULT(0);
                             *reinterpret_cast<int32_t*>(l) = 3;
                             return LRESULT(1);
                         }};
    SlotDouble m_manager{m_process.Table(), SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                             if (m == WM_MSGM_GET_MESSAGE)
                             {
                                 // A 0 answer leaves the caller's record untouched and stands for
                                 // a missing message. With 3 and 5 known there is a gap between
                                 // them and another after them, which the sample rows must close.
                                 if (w != 3 && w != 5)
                                     return LRESULT(0);
                                 auto* message = reinterpret_cast<TextFontRecord*>(l);
                                 message->m_Text = "Overheat";
                                 message->m_TextColour = kRowColour;
                                 return LRESULT(1);
                             }
                             return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                     WM_MSGM_REMOVE_OBJECT_REFERENCE);
                         }};
    // The three font requests get the same 8 x 16 font, so the measures do not depend on which of
    // them a part asks for and can be worked out by hand: 34 characters take 34 * 8 + 7 = 279.
    SlotDouble m_fonts{m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
                           if (m != WM_FONT_GET_PANEL_FONT && m != WM_FONT_GET_ALARM_LIST_FONT && m != WM_FONT_GET_ALARM_LOG_FONT)
                               return LRESULT(0);
                           PanelFontDescription font;
                           font.width = 8;
                           font.height = 16;
                           font.face = "Courier New";
                           PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(l), font);
                           return LRESULT(1);
                       }};

    // The rows of the canvas where the sample messages' colour was drawn.
    static std::set<int> RowsWithColour(const Canvas& canvas, COLORREF colour)
    {
        std::set<int> rows;
        for (int y = 0; y < canvas.extent.bottom; ++y)
            for (int x = 0; x < canvas.extent.right; ++x)
                if (canvas.At(x, y) == colour)
                    rows.insert(y);
        return rows;
    }
};

TEST_F(AlarmLogTest, TheTableLayoutFollowsTheShownColumnsAndTheLayer)
{
    // The rectangles name the last column and line inside the table, hence the - 1. Without dates
    // it is 11 * 8 + 7 = 95 wide and ends at 97. At height 10, (10 - 16 - 1) / 19 gives 0 rows,
    // raised to 1, so the table is 19 + 16 - 1 = 34 high and goes beyond the part.
    const struct
    {
        bool datesShown;
        CPoint size;
        int characters;
        int16_t rows;
        RECT table;
    } cases[] = {
        // 12 + 11 + 6 + 5 characters of 8 and 7; (100 - 16 - 1) / 19 = 4 rows, 19 * 4 + 16 - 1 high
        {true, {300, 100}, 34, 4, {3, 3, 3 + 279 - 1, 3 + 91 - 1}},
        {false, {300, 100}, 11, 4, {3, 3, 3 + 95 - 1, 3 + 91 - 1}},
        {true, {300, 10}, 34, 1, {3, 3, 281, 3 + 34 - 1}}, // too small for one row: still one
    };
    for (const auto& c : cases)
    {
        AlarmLogRecord record = AlarmLog();
        record.m_EndPoint = c.size;
        if (!c.datesShown)
            HideDateColumns(record);
        CAlarmLog part(CREATION_SERIALIZER_COPY, record);
        AlarmLogLayout layout;
        ASSERT_EQ(part.GetTableLayout(EditorViewOptions(), &layout), 1);
        EXPECT_EQ(layout.characterCount, c.characters);
        EXPECT_EQ(layout.rows, c.rows) << c.size.y;
        EXPECT_TRUE(EqualRect(&layout.table, &c.table))
            << c.characters << ": " << layout.table.left << "," << layout.table.top << "," << layout.table.right
            << "," << layout.table.bottom;
        RECT bounds;
        part.GetBoundingRect(&bounds, 92);
        EXPECT_EQ(bounds.right, std::max<LONG>(c.size.x, c.table.right)) << "code 92 takes in the table";
    }
    m_layer = false;
    CAlarmLog part(CREATION_SERIALIZER_COPY, AlarmLog());
    AlarmLogLayout layout;
    EXPECT_EQ(part.GetTableLayout(EditorViewOptions(), &layout), 0);
}

// The formatters are static, so no part, fixture or manager double is needed. Dates know codes 0
// to 4 and times 0 and 1; the codes tried past these give an empty text.
TEST(AlarmLogFormatsTest, DateAndTimeCodesGiveTheirShapesAndOthersNothing)
{
    // The shape of each code's text: digits as 9, the separators as they stand.
    const struct
    {
        bool date;
        uint32_t code;
        const char* shape;
    } cases[] = {{true, 0, "99/99/99"}, {true, 1, "99/99/99"}, {true, 2, "99/99/99"}, {true, 3, "99/99"},
                 {true, 4, "99/99"},    {true, 5, ""},         {true, 99, ""},        {false, 0, "99:99"},
                 {false, 1, "99:99:99"}, {false, 2, ""}};
    for (const auto& c : cases)
    {
        CString text = c.date ? CAlarmLog::FormatDate(c.code) : CAlarmLog::FormatTime(c.code);
        // Masking the digits makes the result independent of the date or time in the text: 07:45
        // becomes 99:99, while a missing or different separator still fails the comparison.
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] >= '0' && text[i] <= '9')
                text.SetAt(i, '9');
        EXPECT_EQ(text, CString(c.shape)) << (c.date ? "date " : "time ") << c.code;
    }
}

TEST_F(AlarmLogTest, TheSampleStartsAtTheFirstSelectedChannel)
{
    // The mask is two 32-bit words, low one first, and the start is the index of its lowest set
    // bit. 0x20 | 0x40 has bits 5 and 6 and gives 5; bit 1 of the high word gives 32 + 1 = 33. A
    // selection of 0 ignores the mask, and an empty mask also starts at 0.
    const struct
    {
        uint32_t selection;
        int32_t low, high;
        int start;
    } cases[] = {{0, 0x20, 0, 0}, {1, 0, 0, 0}, {1, 0x20 | 0x40, 0, 5}, {1, 0, 2, 33}, {1, -1, -1, 0}};
    for (const auto& c : cases)
    {
        AlarmLogRecord record = AlarmLog();
        ChannelSelectionFlag(record) = c.selection;
        record.m_ChannelMask = {c.low, c.high};
        CAlarmLog part(CREATION_SERIALIZER_COPY, record);
        EXPECT_EQ(part.StartChannel(), c.start) << c.selection << " " << c.low << " " << c.high;
    }
}

TEST_F(AlarmLogTest, TitleMessagesAreHeldWhileTheTitlesAreMessages)
{
    AlarmLogRecord record = AlarmLog();
    PartFields::TextSource(record) = 1;
    int32_t number = 7;
    // Each column entry gets a number, but only the first four are titles, so 7 to 10 must be
    // registered and 11 must not.
    for (AlarmLogColumn& column : record.m_Columns)
        TitleMessage(column) = number++;
    CAlarmLog part(CREATION_LOADED, record);
    for (uint32_t title = 7; title <= 10; ++title)
        EXPECT_EQ(m_messages.Of(title), 1) << title;
    EXPECT_EQ(m_messages.Of(11), 0) << "the further entries hold no title";
    // RestoreState has to bring back both this record and its registrations. The edit in between
    // keeps the numbers and changes only the text source, which alone makes the part release them.
    part.SaveState();
    AlarmLogRecord own(part.Record());
    PartFields::TextSource(own) = 0;
    ASSERT_EQ(part.SetRecord(&own), 1);
    EXPECT_EQ(m_messages.Of(7), 0);
    part.RestoreState();
    EXPECT_EQ(m_messages.Of(10), 1);
    part.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(10), 0);
}

TEST_F(AlarmLogTest, SampleRowsSkipMissingMessagesAndNothingIsDividedByZero)
{
    AlarmLogRecord record = AlarmLog();
    HideDateColumns(record);
    record.m_EndPoint = CPoint(110, 100);
    CAlarmLog part(CREATION_SERIALIZER_COPY, record);
    Canvas canvas{120};
    EditorViewOptions view;
    ASSERT_EQ(part.Draw(&canvas.dc, &view), 1);
    EXPECT_TRUE(canvas.Restored());
    // Rows start below the title at 5 + 16 and are 18 apart; 4 and 6 are missing, so 3 and 5 take
    // the first two rows and the others stay empty.
    const std::set<int> rows = RowsWithColour(canvas, kRowColour);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(*rows.begin(), 21);
    EXPECT_LT(*rows.rbegin(), 21 + 2 * 18);
    // Both known messages have the same text and font, so the topmost coloured line of the first
    // row comes back exactly 18 lines lower.
    EXPECT_TRUE(rows.count(*rows.begin() + 18)) << "the second row";

    // Two tables with a zero to divide by: a message column of no characters, and a row height
    // field of 0 with the extended setting on. Both must still answer 1 to Draw and show no
    // message; only the first has row places to put its separator lines at.
    const struct
    {
        uint8_t messageWidth;
        uint32_t extended;
        int16_t rowHeightField;
    } empties[] = {{0, 0, 16}, {11, 1, 0}};
    for (const auto& e : empties)
    {
        AlarmLogRecord empty(record);
        ColumnWidth(empty.m_Columns[kMessageColumn]) = e.messageWidth;
        ExtendedSettings(empty) = e.extended;
        RowHeightField(empty) = e.rowHeightField;
        SeparatorLinesFlag(empty) = 1;
        LineColour(empty) = RGB(0, 255, 0);
        CAlarmLog drawn(CREATION_SERIALIZER_COPY, empty);
        Canvas blank{120};
        ASSERT_EQ(drawn.Draw(&blank.dc, &view), 1);
        EXPECT_TRUE(RowsWithColour(blank, kRowColour).empty()) << int(e.messageWidth) << " " << e.rowHeightField;
        EXPECT_EQ(RowsWithColour(blank, RGB(0, 255, 0)).empty(), e.extended == 1)
            << "separator lines unless there is no row height to place them by";
    }
}

TEST_F(AlarmLogTest, TheCheckCountsTheLogAndItsSheetOffersNoOperationGroup)
{
    AlarmLogRecord record = AlarmLog();
    // The end at 700 passes the 640 wide screen given below, while the height of 100 stays inside
    // 480, so the one outside count comes from the width.
    record.m_EndPoint = CPoint(700, 100);
    CAlarmLog part(CREATION_LOADED, record);
    ObjectListsRecord check;
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
    EXPECT_EQ(check.AlarmLogCount(), 1u);
    EXPECT_EQ(check.AlarmListCount(), 0u);
    EXPECT_EQ(check.OutsideCount(), 1u);
    EXPECT_TRUE(part.HasProblem()) << "a log reaching past the screen";
    EXPECT_EQ(check.WordAddresses().GetCount(), 0) << "the log collects no address";

    AlarmLogRecord merged;
    ASSERT_EQ(part.Query(167, &merged), 1);
    EXPECT_EQ(merged.m_MultiObjectFlag, 1u);
    // The script notes the flag the dialog received and then cancels, so EditProperties answers 0.
    // Starting from 0, a 1 shows that the dialog was run and that even the sheet of a single log
    // carries the flag.
    uint32_t offered = 0;
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER,
                     [&offered](UINT m, WPARAM, LPARAM l)
                     {
                         if (m == WM_DLGLOADER_RUN_DIALOG)
                             offered = reinterpret_cast<AlarmLogRecord*>(l)->m_MultiObjectFlag;
                         return LRESULT(IDCANCEL);
                     });
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(offered, 1u);
}
} // namespace AlarmLogTests

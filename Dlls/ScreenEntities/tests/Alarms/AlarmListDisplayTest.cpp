// The alarm list display: one address set whatever the alarm source (register, release, move and
// remap alike), the message uses of the own alarm words, the sample number from either source, the
// list area and the separator lines from the design's list layer, and the sample text's colour.
#include <gtest/gtest.h>

#include "Alarms/CAlarmListDisplay.h"
#include "PartBases/DesignSizing.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"

namespace AlarmListDisplayTests
{
using namespace AlarmListFields;

// Builds a record that uses write address 11 and the given alarm words, with a word count that
// matches them. Tests that need the count and the words to disagree change the count afterwards.
// The words are stored whatever the source is, which lets a test give words to a list that does
// not use them.
AlarmListDisplayRecord AlarmList(uint32_t source, std::initializer_list<uint32_t> wordAddresses)
{
    AlarmListDisplayRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Alarms";
    record.m_EndPoint = CPoint(110, 110);
    AlarmSource(record) = source;
    WriteAddress(record) = 11;
    for (uint32_t address : wordAddresses)
    {
        FlagTable word;
        word.WordAddressHandle() = address;
        record.m_FlagTables.Add(word);
    }
    AlarmWordCount(record) = static_cast<uint8_t>(wordAddresses.size());
    return record;
}

// A design 80 by 60 with a list layer of 0, 0, 100, 100; a channel table whose first item names message 5 while rows are in
// use; messages "alarm N" (two lines for message 6) in red; one 8 x 16 panel font.
class AlarmListDisplayTest : public PartOwnersTest
{
protected:
    // Read anew at each request for the table, so a test can change it between two parts.
    uint32_t m_channelRows = 1;
    // Declared before the message manager double that captures it, so it is destroyed after that
    // double.
    UseCounts m_messages;
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
                             if (m == WM_REP_GET_DESIGN_METRICS)
                             {
                                 // The origin is 5, 5 rather than 0, 0, so the size has to be
                                 // taken as a difference: 85 - 5 = 80 and 65 - 5 = 60. A part that
                                 // used the right and bottom values as they stand would come out 5
                                 // too large each way.
                                 auto* metrics = reinterpret_cast<int32_t*>(l);
                                 metrics[0] = metrics[1] = 5;
                                 metrics[2] = 85;
                                 metrics[3] = 65;
                                 return LRESULT(1);
                             }
                             if (m != WM_REP_LAYOUT_DESIGN_LAYER)
                                 return LRESULT(0);
                             auto* layer = reinterpret_cast<int32_t*>(l);
                             // Only the right and bottom are written; the left and top stay as the
                             // caller passed them.
                             layer[2] = layer[3] = 100;
                             return LRESULT(1);
                         }};
    SlotDouble m_project{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                             if (m != WM_PM_GET_DEVICE_RECORD)
                                 return LRESULT(0);
                             auto* table = reinterpret_cast<CellTableSetting*>(l);
                             table->RowsInUse() = m_channelRows;
                             // Filled in even when no rows are in use, so a list must go by the
                             // row count and not by finding a message number in the first item.
                             table->m_Cells[0].m_MessageNo = 5;
                             return LRESULT(1);
                         }};
    SlotDouble m_manager{m_process.Table(), SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                             if (m == WM_MSGM_GET_MESSAGE)
                             {
                                 auto* message = reinterpret_cast<TextFontRecord*>(l);
                                 message->m_Text.Format(w == 6 ? "\r\nalarm %d\r\nsecond" : "alarm %d", int(w));
                                 message->m_TextColour = RGB(255, 0, 0);
                                 return LRESULT(1);
                             }
                             return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                     WM_MSGM_REMOVE_OBJECT_REFERENCE);
                         }};
    SlotDouble m_fonts{m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
                           // All three font requests get the same 8 by 16 cell, so the sizes
                           // worked out in the tests do not depend on which one the list makes.
                           if (m != WM_FONT_GET_PANEL_FONT && m != WM_FONT_GET_ALARM_LIST_FONT && m != WM_FONT_GET_ALARM_LOG_FONT)
                               return LRESULT(0);
                           PanelFontDescription font;
                           font.width = 8;
                           font.height = 16;
                           font.face = "Courier New";
                           PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(l), font);
                           return LRESULT(1);
                       }};
};

TEST_F(AlarmListDisplayTest, TheWordAddressesAreHeldOnlyWhileTheListKeepsItsOwnWords)
{
    // The table's list keeps words it does not use: they are neither registered nor released.
    CAlarmListDisplay table(CREATION_LOADED, AlarmList(ALARMS_FROM_CHANNEL_TABLE, {21, 22}));
    // The record holds 21 and 22, yet their counts stay at 0 because the source is the channel
    // table; only the write address is taken.
    EXPECT_EQ(Holdings({11, 21, 22}, {}), "a11=1 a21=0 a22=0 ");
    table.ReleaseReferences();
    EXPECT_EQ(Holdings({11, 21, 22}, {}), "a11=0 a21=0 a22=0 ");

    CAlarmListDisplay own(CREATION_LOADED, AlarmList(ALARMS_FROM_OWN_WORDS, {21, 22}));
    EXPECT_EQ(Holdings({11, 21, 22}, {}), "a11=1 a21=1 a22=1 ");
    AlarmListDisplayRecord switched(own.Record());
    AlarmSource(switched) = ALARMS_FROM_CHANNEL_TABLE;
    // The release must go by the old record's source and the registration by the new one's. If
    // both went by the new source, 21 and 22 would keep a use that nothing gives back later. The
    // write address is the same in both records and ends with one use.
    ASSERT_EQ(own.SetRecord(&switched), 1);
    EXPECT_EQ(Holdings({11, 21, 22}, {}), "a11=1 a21=0 a22=0 ");
    own.ReleaseReferences();
    EXPECT_EQ(Holdings({11, 21, 22}, {}), "a11=0 a21=0 a22=0 ");
}

TEST_F(AlarmListDisplayTest, OnlyAPlacedOrRebuiltListTakesItsDesignsSize)
{
    AlarmListDisplayRecord record = AlarmList(ALARMS_FROM_CHANNEL_TABLE, {});
    record.m_StartPoint = CPoint(10, 10);
    for (int mode : {CREATION_PLACED, CREATION_NAMED, CREATION_LOADED})
    {
        CAlarmListDisplay part(mode, record);
        const bool sized = mode != CREATION_LOADED;
        // Sized to the design, the start at 10, 10 plus 80 by 60 gives 90, 70. A loaded list keeps
        // its stored 110, 110, so opening a saved screen does not resize it.
        EXPECT_EQ(part.Record().m_EndPoint, sized ? CPoint(90, 70) : CPoint(110, 110)) << mode;
        EXPECT_EQ((part.Record().m_Flags & PART_FLAG_SIZED_TO_DESIGN) != 0, sized) << mode;
    }
}

TEST_F(AlarmListDisplayTest, ACopyAdvancesTheWriteAddressAndKeepsTheWordAddresses)
{
    std::vector<uint32_t> asked;
    // Every address may be stepped, and a station step adds 100. An advanced write address
    // therefore reads 111, while a word that was stepped by mistake would read 121 or 122.
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER, [&](UINT m, WPARAM, LPARAM l) {
        if (m == WM_DM_CAN_STEP_ADDRESS)
            asked.push_back(static_cast<uint32_t>(l));
        if (m == WM_DM_STEP_STATION)
            *reinterpret_cast<uint32_t*>(l) += 100;
        return LRESULT(1);
    });
    // Reports values as available without writing to the caller's buffer, so the 100 can come only
    // from the station step.
    SlotDouble core(m_process.Table(), SLOT_CORE, [](UINT m, WPARAM, LPARAM) { return LRESULT(m == WM_CORE_GET_VALUE); });
    const AlarmListDisplayRecord source = AlarmList(ALARMS_FROM_OWN_WORDS, {21, 22});
    CAlarmListDisplay part;
    // The cast is needed because the call takes a pointer to a record that is not const. The
    // source is a const object, so the call must not write to it.
    ASSERT_EQ(part.RefreshFromRecord(3, const_cast<AlarmListDisplayRecord*>(&source)), 1);
    EXPECT_EQ(asked, (std::vector<uint32_t>{11})) << "only the write address is validated";
    EXPECT_EQ(WriteAddress(part.Record()), 111u);
    EXPECT_EQ(part.Record().m_FlagTables[0].WordAddressHandle(), 21u);
    EXPECT_EQ(part.Record().m_FlagTables[1].WordAddressHandle(), 22u);
}

TEST_F(AlarmListDisplayTest, ARemappingAnswersWhetherAnyAddressWasReplaced)
{
    CAlarmListDisplay part(CREATION_SERIALIZER_COPY, AlarmList(ALARMS_FROM_OWN_WORDS, {21, 22}));
    AddressHandleMap remap;
    // Only 21 has an entry; 11 and 22 are looked up without a match. The answer has to be gathered
    // over all the addresses, since one taken from the last lookup would be 0.
    remap.SetAt(21, 31);
    EXPECT_EQ(part.CollectReferences(&remap), 1) << "the last word was not replaced, the first was";
    EXPECT_EQ(part.Record().m_FlagTables[0].WordAddressHandle(), 31u);
    AddressHandleMap none;
    // An entry for an address the list does not use, so the map is not empty and still replaces
    // nothing.
    none.SetAt(99, 98);
    EXPECT_EQ(part.CollectReferences(&none), 0);
}

TEST_F(AlarmListDisplayTest, AWordCountBeyondTheWordsHeldUsesOnlyTheWordsHeld)
{
    AlarmListDisplayRecord record = AlarmList(ALARMS_FROM_OWN_WORDS, {21});
    // Set after AlarmList, which had made the count 1. The record now claims five words but holds
    // one, and reading by the count would run past the end of the flag tables.
    AlarmWordCount(record) = 5;
    FirstMessageNumber(record) = 0;
    CAlarmListDisplay part(CREATION_LOADED, record);
    EXPECT_EQ(part.UsedAlarmWords(), 1);
    EXPECT_EQ(Holdings({21}, {}), "a21=1 ");
    // Bit 0 of the first word would be message 0, which is none.
    EXPECT_EQ(m_messages.Of(0), 0);
    // A word has 16 bits, and each bit stands for one message counted up from the first number.
    // One word starting at 0 thus covers 0 to 15, of which 1 to 15 are registered.
    for (uint32_t number = 1; number < 16; ++number)
        EXPECT_EQ(m_messages.Of(number), 1) << number;
    // Message 16 would be bit 0 of a second word. Five words would have reached message 79.
    EXPECT_EQ(m_messages.Of(16), 0);
    // The release has to use the same limited word count as the registration, or the counts would
    // not return to 0.
    part.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(15), 0);
}

TEST_F(AlarmListDisplayTest, TheSampleAndTheListAreaFollowTheSourceAndTheMagnifications)
{
    const struct
    {
        uint32_t source;
        uint32_t channelRows;
        int16_t first;
        // Applied to both width and height; 1 keeps the 8 by 16 cell.
        uint32_t magnification;
        // Zero means that there is no sample message.
        int32_t sample;
        // The corners are inclusive: right is left + width - 1. A sample of no width therefore
        // puts right at 0, one less than left, while the height still follows from the rows.
        RECT area;
    } cases[] = {
        // "alarm 5" is 7 bytes; rows (100 + 2) / (16 + 3) = 5, height 19 * 5 - 1
        {ALARMS_FROM_CHANNEL_TABLE, 1, 1, 1, 5, {1, 1, 1 + 56 - 1, 1 + 94 - 1}},
        {ALARMS_FROM_CHANNEL_TABLE, 0, 1, 1, 0, {1, 1, 0, 94}}, // no rows in use: no sample
        {ALARMS_FROM_OWN_WORDS, 1, 3, 1, 3, {1, 1, 56, 94}},
        {ALARMS_FROM_OWN_WORDS, 1, 0, 1, 0, {1, 1, 0, 94}},
        // magnification 0: a 4 x 8 cell; (100 + 2) / 11 = 9 rows
        {ALARMS_FROM_OWN_WORDS, 1, 3, 0, 3, {1, 1, 1 + 28 - 1, 1 + 98 - 1}},
    };
    for (const auto& c : cases)
    {
        // Has to be set before the part is made and asked, because the project double answers with
        // the value of the moment.
        m_channelRows = c.channelRows;
        AlarmListDisplayRecord record = AlarmList(c.source, {21});
        FirstMessageNumber(record) = c.first;
        record.WidthScale() = record.HeightScale() = c.magnification;
        CAlarmListDisplay part(CREATION_SERIALIZER_COPY, record);
        EXPECT_EQ(part.GetSampleMessageNumber(), c.sample) << c.source << " " << c.first;
        const RECT area = part.GetListArea(EditorViewOptions());
        EXPECT_TRUE(EqualRect(&area, &c.area)) << c.source << " " << c.first << " x" << c.magnification << ": "
                                               << area.left << "," << area.top << "," << area.right << ","
                                               << area.bottom;
    }
}

TEST_F(AlarmListDisplayTest, SeparatorLinesOutlineAndSampleText)
{
    AlarmListDisplayRecord record = AlarmList(ALARMS_FROM_CHANNEL_TABLE, {});
    SeparatorLinesFlag(record) = 1;
    LineColour(record) = RGB(0, 255, 0);
    OwnTextColourFlag(record) = 1; // without the extended settings the message's colour stands
    OwnTextColour(record) = RGB(0, 0, 0);
    CAlarmListDisplay part(CREATION_SERIALIZER_COPY, record);
    Canvas canvas{120};
    EditorViewOptions view;
    ASSERT_EQ(part.Draw(&canvas.dc, &view), 1);
    EXPECT_TRUE(canvas.Restored());
    std::vector<int> lineRows;
    // Column 50 lies within the 56 pixels of the sample's width and column 90 beyond it, so a row
    // counts only if its line runs on past the text.
    for (int y = 0; y < 120; ++y)
        if (canvas.At(50, y) == RGB(0, 255, 0) && canvas.At(90, y) == RGB(0, 255, 0))
            lineRows.push_back(y);
    EXPECT_EQ(lineRows, (std::vector<int>{18, 36, 54, 72})) << "5 rows: 4 lines a row height and two apart";
    EXPECT_TRUE(canvas.Contains(RGB(255, 0, 0))) << "the sample in the message's colour";
    EXPECT_EQ(canvas.At(1, 50), RGB(0, 0, 255)) << "the list outline's left edge";

    // One row: no separator line.
    AlarmListDisplayRecord single(record);
    // The cell becomes 16 * 8 = 128 high, more than the layer's 100, so there is no second row to
    // separate from the first.
    single.HeightScale() = 8;
    CAlarmListDisplay one(CREATION_SERIALIZER_COPY, single);
    Canvas second{120};
    ASSERT_EQ(one.Draw(&second.dc, &view), 1);
    EXPECT_FALSE(second.Contains(RGB(0, 255, 0)));
}

// The security dialog learns from the no-operation-group word that a display has no operation group:
// the selection merge sets it, and so does the copy the sheet edits.
template <class Part, class Record> void ExpectNoOperationGroup(Part& part, ComponentSlotTable& table)
{
    Record merged;
    // One more than the part's own number, so the two are sure to differ and the merge has to
    // report a mixed value.
    PartFields::ListNumber1(merged) = PartFields::ListNumber1(part.Record()) + 1;
    ASSERT_EQ(part.Query(167, &merged), 1);
    EXPECT_EQ(PartFields::ListNumber1(merged), -1) << "another group is mixed";
    EXPECT_EQ(merged.m_MultiObjectFlag, 1u);
    // Starts at 0, so the check below also fails if the sheet is never opened.
    uint32_t offered = 0;
    SlotDouble sheet(table, SLOT_DIALOG_LOADER,
                     [&offered](UINT m, WPARAM, LPARAM l)
                     {
                         // Reads the flag from the record handed to the dialog, while that record
                         // is still valid, and then answers with Cancel.
                         if (m == WM_DLGLOADER_RUN_DIALOG)
                             offered = reinterpret_cast<Record*>(l)->m_MultiObjectFlag;
                         return LRESULT(IDCANCEL);
                     });
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(offered, 1u);
    EXPECT_EQ(part.Record().m_MultiObjectFlag, 0u) << "a cancelled sheet leaves the record";
}

TEST_F(AlarmListDisplayTest, TheCheckCountsTheListAndItsSheetOffersNoOperationGroup)
{
    CAlarmListDisplay part(CREATION_LOADED, AlarmList(ALARMS_FROM_OWN_WORDS, {21}));
    ObjectListsRecord check;
    // The screen size is filled in before the check runs. The list ends at 110, 110, well inside
    // 640 by 480.
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
    EXPECT_EQ(check.AlarmListCount(), 1u);
    EXPECT_EQ(check.ObjectCount(), 1u);
    // A list must add to its own count and to the object count, but not to the count kept for
    // alarm logs.
    EXPECT_EQ(check.AlarmLogCount(), 0u);
    EXPECT_FALSE(part.HasProblem());
    ExpectNoOperationGroup<CAlarmListDisplay, AlarmListDisplayRecord>(part, m_process.Table());
}
} // namespace AlarmListDisplayTests

/*
 * Turns one calendar record into report rows, each pairing a label text id with a value text.
 * Write sets the order: the display kind selects the date block, the time block or both, and the
 * rows common to all calendars follow. Stored codes pass through constant code-to-text tables
 * before printing, while plain numbers and address handles are formatted directly. In the time
 * block, one value source for the whole calendar decides whether the items show stored values or
 * addresses.
 */
#include "CCalendarReportWriter.h"

#include "CodeTextTable.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace
{
constexpr int kNoAddressText = 3167;
constexpr int kSet = 3044;
constexpr int kDayOfWeekItem = 3;
constexpr int kItemCount = 7;

constexpr CodeTextEntry kDisplayKinds[] = {{1, 8805}, {2, 8802}};
constexpr CodeTextEntry kSettingA[] = {{1, 8809}, {2, 8807}, {3, 8810}};
constexpr CodeTextEntry kSettingB[] = {{1, 7016}, {2, 7017}, {3, 7019}, {4, 7018}};
constexpr CodeTextEntry kSettingC[] = {{1, 8815}};
constexpr CodeTextEntry kSettingD[] = {{1, 8818}};
constexpr CodeTextEntry kSettingE[] = {{0, 8835}, {1, 8836}};
constexpr CodeTextEntry kValueSources[] = {{0, 8838}, {1, 8839}};
constexpr CodeTextEntry kDaysOfWeek[] = {{1, 8827}, {2, 8828}, {3, 8829}, {4, 8830}, {5, 8831}, {6, 8832}};

constexpr CodeTextTable kDisplayKindTable = MakeCodeTextTable(kDisplayKinds, 8804);
// The order is part of the contract: entry i belongs to kSettingRows[i] and to DateSetting(i), so
// a table moved here must move there too. Index 4, for example, joins kSettingE with row 8834.
constexpr CodeTextTable kSettingTables[] = {
    MakeCodeTextTable(kSettingA, 8808), MakeCodeTextTable(kSettingB, 7015),
    MakeCodeTextTable(kSettingC, 8814), MakeCodeTextTable(kSettingD, 8817), MakeCodeTextTable(kSettingE, 0)};
constexpr CodeTextTable kValueSourceTable = MakeCodeTextTable(kValueSources, 0);
constexpr CodeTextTable kDayOfWeekTable = MakeCodeTextTable(kDaysOfWeek, 8826);

// The texts of the date settings A (0) to E (4) and their rows.
constexpr int kSettingRows[] = {8806, 8812, 8813, 8816, 8834};

CString CodeText(const CodeTextTable& table, uint32_t code)
{
    return CReportWriter::PrintText(table.TextIdOf(static_cast<int32_t>(code)));
}

// Item 3 is the one item whose value is a code. A value of 2 there is looked up in kDaysOfWeek,
// where it is paired with text 8828; the same 2 in another item is printed as a number.
CString ItemValueText(int item, uint32_t value)
{
    return item == kDayOfWeekItem ? CodeText(kDayOfWeekTable, value)
                                  : CReportWriter::FormatNumber(static_cast<int32_t>(value));
}
} // namespace

void CCalendarReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 8833);
    CalendarRecord& calendar = Record<CalendarRecord>();
    PrintTextIdValue(3001, calendar.NameText(), 0);
    PrintTextIdValue(8803, CodeText(kDisplayKindTable, calendar.DisplayKind()), 0);
    // Kind 0 prints the date block, kind 1 the time block and kind 2 both. Another kind prints
    // neither, yet the rows from the 3149 heading on still follow.
    if (calendar.DisplayKind() == 0 || calendar.DisplayKind() == 2)
        PrintDateBlock(calendar);
    if (calendar.DisplayKind() == 1 || calendar.DisplayKind() == 2)
        PrintTimeBlock(calendar);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(calendar);
    PrintDesignRows(calendar);
    PrintPositionRows(calendar);
    PrintFontRows(calendar);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(calendar.m_FirstUserGroup, 12006);
    PrintCommentRow(calendar);
    EndTable();
}

void CCalendarReportWriter::PrintDateBlock(CalendarRecord& calendar)
{
    // One index picks the label, the code table and the stored setting together, so the three
    // cannot drift apart within a row.
    const auto printSetting = [this, &calendar](int index) {
        PrintTextIdValue(kSettingRows[index], CodeText(kSettingTables[index], calendar.DateSetting(index)),
                         1);
    };
    PrintTextIdLine(8804, 0);
    printSetting(0);
    const uint32_t settingA = calendar.DateSetting(0);
    // Settings 1 to 3 depend on setting 0 being 2 or 3, and setting 2 is also dropped when setting
    // 1 is 3 or 4. With setting 0 at 2 and setting 1 at 3 the rows are 8806, 8812, 8816 and 8834;
    // with setting 0 at 1 only 8806 and 8834 remain.
    if (settingA == 2 || settingA == 3)
    {
        printSetting(1);
        if (calendar.DateSetting(1) != 3 && calendar.DateSetting(1) != 4)
            printSetting(2);
        printSetting(3);
    }
    printSetting(4);
}

void CCalendarReportWriter::PrintTimeBlock(CalendarRecord& calendar)
{
    PrintTextIdLine(8805, 0);
    PrintTextIdValue(8837, CodeText(kValueSourceTable, calendar.ValueSource()), 0);
    PrintTextIdValue(8840, PrintText(calendar.SecondSetFlag() == 1 ? kSet : TEXT_NOT_SET), 1);
    // The day-of-week item is printed only while item 0 has a use flag of 0. Its own use flag is
    // still tested afterwards in PrintItemRows.
    for (int item = 0; item < kItemCount; ++item)
        if (item != kDayOfWeekItem || calendar.ItemUseFlag(0) == 0)
            PrintItemRows(calendar, item);
    // Handle 0 means no address and prints text 3167 without an address lookup. A nonzero handle
    // whose text comes back empty gives no row at all.
    const uint32_t status = calendar.StatusAddressHandle();
    const CString statusText = status == 0 ? PrintText(kNoAddressText) : AddressText(status);
    if (!statusText.IsEmpty())
        PrintTextIdValue(8825, statusText, 1);
}

void CCalendarReportWriter::PrintItemRows(CalendarRecord& calendar, int item)
{
    const uint32_t source = calendar.ValueSource();
    if (source > 1)
        return;
    // Each item owns two consecutive label ids, the first set's and the second set's: item 0 has
    // 8841 and 8842, item 3 has 8847 and 8848, item 6 has 8853 and 8854. Adding an item would
    // therefore need two more texts in sequence.
    const int firstRow = 8841 + 2 * item;
    const uint32_t useFlag = calendar.ItemUseFlag(item);
    if (useFlag == 0)
    {
        PrintTextIdValue(firstRow, PrintText(TEXT_NOT_SET), 1);
        return;
    }
    // Use flag 0 has already printed its "not set" row; values other than 0 and 1 print nothing.
    if (useFlag != 1)
        return;
    // Source 0 reads the stored values and source 1 the address handles; larger sources have
    // already returned.
    const bool fromValues = source == 0;
    PrintTextIdValue(firstRow,
                     fromValues ? ItemValueText(item, calendar.FirstSetValue(item))
                                : AddressText(calendar.FirstSetAddressHandle(item)),
                     1);
    if (calendar.SecondSetFlag() != 1)
        return;
    const CString second = fromValues ? ItemValueText(item, calendar.SecondSetValue(item))
                                      : AddressText(calendar.SecondSetAddressHandle(item));
    // An empty second text drops its row, whereas the first row is printed even when its text is
    // empty.
    if (!second.IsEmpty())
        PrintTextIdValue(firstRow + 1, second, 1);
}

void CCalendarReportWriter::PrintDesignRows(CalendarRecord& calendar)
{
    PrintTextIdLine(3009, 0);
    // One nonzero design number is enough for the title row; the colour and fill rows do not
    // depend on it.
    if (calendar.FirstDesignNumber() != 0 || calendar.SecondDesignNumber() != 0)
        PrintTextIdValue(3010, DesignTitle(calendar), 0);
    PrintColourRow(3105, calendar.PartColour(), 0);
    PrintDesignColourBlock(calendar, calendar.FirstFillForeground(), calendar.FirstFillBackground(),
                           calendar.FirstFillPattern());
}

void CCalendarReportWriter::PrintFontRows(CalendarRecord& calendar)
{
    PrintTextIdLine(3104, 0);
    PrintTextIdValue(3150, FontSizeText(calendar.FontSizeNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(calendar.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(calendar);
    FrameStyleText(static_cast<int32_t>(calendar.FrameStyle()), text);
    PrintTextIdValue(3113, text, 0);
    PrintColourRow(3130, calendar.SecondPartColour(), 0);
}

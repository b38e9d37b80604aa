// The calendar's text-table rows: the general row with the clock address, the display condition and
// the component addresses of both settings, and the design row.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace
{
constexpr int kWrittenWordKind = 4;
constexpr int kItems = 7;
// The labels of the component addresses in item order (year, month, day, weekday, hour, minute,
// second), of the first setting and of the second.
constexpr UINT kFirstSetLabels[kItems] = {
    TXT_UI_SER_LABEL_YEAR_ADDRESS_1, TXT_UI_SER_LABEL_MONTH_ADDRESS_1,  TXT_UI_SER_LABEL_DAY_ADDRESS_1,
    TXT_UI_SER_LABEL_WEEKDAY_ADDRESS_1, TXT_UI_SER_LABEL_HOUR_ADDRESS_1, TXT_UI_SER_LABEL_MINUTE_ADDRESS_1,
    TXT_UI_SER_LABEL_SECOND_ADDRESS_1};
constexpr UINT kSecondSetLabels[kItems] = {
    TXT_UI_SER_LABEL_YEAR_ADDRESS_2, TXT_UI_SER_LABEL_MONTH_ADDRESS_2,  TXT_UI_SER_LABEL_DAY_ADDRESS_2,
    TXT_UI_SER_LABEL_WEEKDAY_ADDRESS_2, TXT_UI_SER_LABEL_HOUR_ADDRESS_2, TXT_UI_SER_LABEL_MINUTE_ADDRESS_2,
    TXT_UI_SER_LABEL_SECOND_ADDRESS_2};

// The address cells the row holds: the used components of the first setting, then of the second.
template <class Cell> bool ForEachAddressCell(CalendarRecord& calendar, Cell cell)
{
    if (calendar.FieldAddressFlag() != 1)
        return true;
    for (int set = 0; set < 2; ++set)
    {
        if (set == 1 && calendar.SecondSetFlag() != 1)
            break;
        for (int item = 0; item < kItems; ++item)
            if (calendar.ItemUseFlag(item) == 1 &&
                !cell(calendar.FieldAddress(7 * set + item), set == 0 ? kFirstSetLabels[item] : kSecondSetLabels[item]))
                return false;
    }
    return true;
}
} // namespace

BOOL CCalendarFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& calendar = static_cast<CalendarRecord&>(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(calendar, csv))
        return FALSE;
    if (calendar.AddressMode() != 0 &&
        !WriteCsvBlock6(csv, calendar.ClockAddress(), TXT_UI_SER_LABEL_CALENDAR_ADDRESS))
        return FALSE;
    if (!RowHoldsConditionAndComponents())
        return EndCsvRow(csv);
    if (!WriteCsvBlock8(calendar, csv))
        return FALSE;
    const bool written = ForEachAddressCell(calendar, [&](uint32_t& handle, UINT label)
                                            { return WriteCsvBlock6(csv, handle, label) != FALSE; });
    return written && EndCsvRow(csv);
}

BOOL CCalendarFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& calendar = static_cast<CalendarRecord&>(*editorRecord);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(calendar, ++column, csv))
        return FALSE;
    if (calendar.AddressMode() != 0 &&
        !ReadCsvBlock6(calendar.ClockAddress(), csv, ++column, kWrittenWordKind, TXT_UI_SER_LABEL_CALENDAR_ADDRESS))
        return FALSE;
    if (!RowHoldsConditionAndComponents())
        return EndCsvRowCheck(csv, column + 1, TRUE);
    if (!ReadCsvBlock8(calendar, ++column, csv))
        return FALSE;
    const bool read = ForEachAddressCell(calendar, [&](uint32_t& handle, UINT label)
                                         { return ReadCsvBlock6(handle, csv, ++column, kWrittenWordKind, label) != FALSE; });
    return read && EndCsvRowCheck(csv, column + 1, TRUE);
}

// A calendar without a design (address mode 1) names none, and its imported name must be empty.
BOOL CCalendarFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& calendar = static_cast<CalendarRecord&>(*editorRecord);
    return WriteCsvDesignRow(calendar, csv, row, calendar.AddressMode() != 1);
}

BOOL CCalendarFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& calendar = static_cast<CalendarRecord&>(*editorRecord);
    return ReadCsvDesignRow(calendar, csv, row, calendar.AddressMode() != 1);
}

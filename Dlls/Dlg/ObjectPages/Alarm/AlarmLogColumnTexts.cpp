/*
 * Translates between format indexes and the texts an alarm log grid shows, and works out column
 * widths. An index leads through the text number tables to its text; the reverse search builds the
 * candidate texts one by one and compares, so it depends on what UiText delivers at that moment.
 * Choices draws on the same tables, which lets a picked text be found again by DateIndexOf or
 * TimeIndexOf.
 */
#include "ObjectPages/Alarm/AlarmLogColumnTexts.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

#include <cctype>
#include <cstdio>

namespace
{
// The position in the table is the format index, so reordering the entries would change what an
// index means; kShortDates relies on the positions too.
constexpr int kDateTexts[AlarmLogColumnTexts::kDateFormats] = {
    TXT_UI_ALOG_DATE_YMD, TXT_UI_ALOG_DATE_MDY, TXT_UI_ALOG_DATE_DMY,
    TXT_UI_ALOG_DATE_MD,  TXT_UI_ALOG_DATE_DM,  TXT_UI_ALOG_FORMAT_NONE};
constexpr int kTimeTexts[AlarmLogColumnTexts::kTimeFormats] = {TXT_UI_ALOG_TIME_HM, TXT_UI_ALOG_TIME_HMS,
                                                               TXT_UI_ALOG_FORMAT_NONE};
// the date formats without a year, which the recovery and check columns offer
constexpr uint32_t kShortDates[] = {3, 4, 5};
} // namespace

int AlarmLogColumnTexts::EntryOfGridColumn(int gridColumn)
{
    static constexpr int kEntries[] = {3, 0, 1, 2};
    return gridColumn >= 1 && gridColumn <= 4 ? kEntries[gridColumn - 1] : -1;
}

int AlarmLogColumnTexts::DateTextNumber(uint32_t index)
{
    return index < static_cast<uint32_t>(kDateFormats) ? kDateTexts[index] : 0;
}

int AlarmLogColumnTexts::TimeTextNumber(uint32_t index)
{
    return index < static_cast<uint32_t>(kTimeFormats) ? kTimeTexts[index] : 0;
}

CString AlarmLogColumnTexts::DateText(uint32_t index)
{
    const int number = DateTextNumber(index);
    return number != 0 ? UiText(number) : CString();
}

CString AlarmLogColumnTexts::TimeText(uint32_t index)
{
    const int number = TimeTextNumber(index);
    return number != 0 ? UiText(number) : CString();
}

int AlarmLogColumnTexts::DateIndexOf(const CString& text)
{
    // An empty text is ruled out because a format whose text came back empty would otherwise match
    // it.
    for (int i = 0; i < kDateFormats; ++i)
        if (!text.IsEmpty() && DateText(static_cast<uint32_t>(i)) == text)
            return i;
    return -1;
}

int AlarmLogColumnTexts::TimeIndexOf(const CString& text)
{
    for (int i = 0; i < kTimeFormats; ++i)
        if (!text.IsEmpty() && TimeText(static_cast<uint32_t>(i)) == text)
            return i;
    return -1;
}

std::vector<CString> AlarmLogColumnTexts::Choices(int row, int gridColumn)
{
    std::vector<CString> choices;
    if (!HasFormats(gridColumn))
        return choices;
    // HasFormats has let only columns 1, 3 and 4 through, so the next branch serves 3 and 4.
    if (row == 2 && gridColumn == 1)
        for (uint32_t i = 0; i < static_cast<uint32_t>(kDateFormats); ++i)
            choices.push_back(DateText(i));
    else if (row == 2)
        for (uint32_t i : kShortDates)
            choices.push_back(DateText(i));
    else if (row == 3)
        for (uint32_t i = 0; i < static_cast<uint32_t>(kTimeFormats); ++i)
            choices.push_back(TimeText(i));
    return choices;
}

CString AlarmLogColumnTexts::WidthText(int width)
{
    CString text;
    text.Format(" %d %s", width, static_cast<LPCSTR>(UiText(TXT_UI_ALOG_WIDTH_UNIT)));
    return text;
}

bool AlarmLogColumnTexts::ParseWidth(const CString& text, int& width)
{
    width = 0;
    // The %d skips the leading blank and stops before the unit, so the result of WidthText(12)
    // reads back as 12.
    return std::sscanf(static_cast<LPCSTR>(text), "%d", &width) == 1;
}

int AlarmLogColumnTexts::WidthOfFormats(int gridColumn, const CString& dateText, const CString& timeText)
{
    const CString none = UiText(TXT_UI_ALOG_FORMAT_NONE);
    const int date = dateText == none ? 0 : dateText.GetLength();
    const int time = timeText == none ? 0 : timeText.GetLength();
    // Texts of 8 and 5 characters need 8 + 5 + 1 = 14; with the date set to "none" only the 5
    // remain.
    int width = date + time + (date != 0 && time != 0 ? 1 : 0);
    if (gridColumn == 3 && dateText == none && timeText == UiText(TXT_UI_ALOG_TIME_HMS))
        ++width;
    return width;
}

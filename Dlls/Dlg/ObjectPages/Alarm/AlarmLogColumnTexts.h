// The texts of the alarm log's column layout as the Log page's grid shows them: the grid columns 1 to
// 4 and the column entries they stand for, the date and time format texts and their choices per
// column, the width text and the width the formats of a column need.
#pragma once
#include "CString.h"

#include <cstdint>
#include <vector>

class AlarmLogColumnTexts
{
public:
    static constexpr int kGridColumns = 5; // column 0 holds the row labels
    static constexpr int kDateFormats = 6;
    static constexpr int kTimeFormats = 3;
    // A width is stored in 8 bits.
    static constexpr int kLowestWidth = 0;
    static constexpr int kHighestWidth = 255;

    // The column entry of grid column 1 to 4 (3, 0, 1, 2); -1 for any other.
    static int EntryOfGridColumn(int gridColumn);
    // Only the three time columns have a date and a time.
    static bool HasFormats(int gridColumn) { return gridColumn == 1 || gridColumn == 3 || gridColumn == 4; }

    // The UI text numbers of a format index; 0 outside the table.
    static int DateTextNumber(uint32_t index);
    static int TimeTextNumber(uint32_t index);
    // The text of a format index, empty outside the table.
    static CString DateText(uint32_t index);
    static CString TimeText(uint32_t index);
    // The index whose text equals the text; -1 when none does.
    static int DateIndexOf(const CString& text);
    static int TimeIndexOf(const CString& text);
    // The choices the list editor offers in a row (2 date, 3 time) of a grid column, in list order:
    // every date format in column 1, the three without a year in columns 3 and 4.
    static std::vector<CString> Choices(int row, int gridColumn);

    // " %d %s": the width and the unit text.
    static CString WidthText(int width);
    // The number at the start of the text, blanks skipped; false (and 0) when it starts with none.
    static bool ParseWidth(const CString& text, int& width);
    // The characters the date and time texts need: both lengths (a "none" text counts 0) and a blank
    // between them; column 3 keeps one more for a time with seconds and no date.
    static int WidthOfFormats(int gridColumn, const CString& dateText, const CString& timeText);
};

// The rows the alarm list display and the alarm log share: the line setting and the screen type.
#pragma once

#include <cstdint>

class CReportWriter;

class AlarmListRows
{
public:
    // Rows 20003 and 20006 (the lines an automatic list shows) or 20007 (a fixed line count).
    static void PrintLineRows(CReportWriter& writer, uint32_t lineMode, int32_t listHeight,
                              uint32_t heightScale);
    // Row 7032 and, for screen type 2, row 3107 of the two numbers.
    static void PrintScreenTypeRows(CReportWriter& writer, uint32_t screenType, int32_t first,
                                    int32_t second);
    // The lines of an automatic list: its height over sixteen pixels a line at the height scale, at
    // least one.
    static int32_t LineCount(int32_t listHeight, uint32_t heightScale);
};

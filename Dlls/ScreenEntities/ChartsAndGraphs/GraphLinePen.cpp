/*
 * Builds a one-pixel geometric pen from a row of the dash table, with flat caps so that dashes do
 * not grow into the gaps.
 */
#include "ChartsAndGraphs/GraphLinePen.h"

#include "Entities/LineStyleDashTable.h"

BOOL CreateGraphLinePen(CPen& pen, int32_t lineStyle, COLORREF colour)
{
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    const LineStyleDashRow row = LineStyleDashTable(lineStyle);
    if (row.count == 0)
        return pen.CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 1, &brush);
    // A table row may hold at most six lengths.
    DWORD lengths[6] = {};
    for (uint32_t i = 0; i < row.count; ++i)
        lengths[i] = static_cast<DWORD>(row.lengths[i]);
    return pen.CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, 1, &brush, static_cast<int>(row.count),
                         lengths);
}

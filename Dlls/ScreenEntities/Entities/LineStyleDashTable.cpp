/*
 * Looks up a line style's dash pattern and stretches it for the view's zoom.
 */
#include "Entities/LineStyleDashTable.h"

#include <cmath>

namespace
{
constexpr LineStyleDashRow kRows[kLineStyleCount] = {
    {{0, 0, 0, 0, 0, 0}, 0},   {{2, 2, 2, 2, 0, 0}, 4}, {{8, 8, 8, 8, 0, 0}, 4},
    {{6, 2, 6, 2, 0, 0}, 4},   {{11, 2, 1, 2, 0, 0}, 4}, {{8, 2, 1, 2, 1, 2}, 6},
};
} // namespace

LineStyleDashRow LineStyleDashTable(int32_t lineStyle)
{
    if (lineStyle < 0 || lineStyle >= kLineStyleCount)
        return kRows[0];
    return kRows[lineStyle];
}

LineStyleDashRow ScaleDashLengths(LineStyleDashRow row, float zoom)
{
    // A zoom of 1.5 rounds up to 2 and turns a dash of 8 into 16; 2.5 rounds up to 3 and leaves 8.
    int roundedUp = static_cast<int>(std::ceil(zoom));
    int factor = roundedUp == 2 ? 2 : (roundedUp == 4 ? 4 : 1);
    for (int32_t& length : row.lengths)
        length *= factor;
    return row;
}

// The six line styles of the figures: solid and five dash patterns, each a row of up to six lengths
// in pixels (on, off, ...) and the count of entries used.
#pragma once
#include <array>
#include <cstdint>

struct LineStyleDashRow
{
    std::array<int32_t, 6> lengths;
    uint32_t count;
};

constexpr int kLineStyleCount = 6;

// The row of a line style; a style outside the table (a damaged record) draws solid.
LineStyleDashRow LineStyleDashTable(int32_t lineStyle);
// The row scaled for the view: nonzero lengths times 2 when the zoom rounded up is 2, times 4 when it
// is 4, unchanged otherwise.
LineStyleDashRow ScaleDashLengths(LineStyleDashRow row, float zoom);

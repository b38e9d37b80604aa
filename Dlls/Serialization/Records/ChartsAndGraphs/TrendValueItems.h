// A trend chart's value-or-address items: a device address, or a number as the chart's data type
// keeps it (a float for real data, else a truncated 32-bit integer), then four zero bytes.
#pragma once
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"
#include "Records/ChartsAndGraphs/TrendChartBlocks.h"

namespace TrendValueItems
{
constexpr int kRealType = 6;
constexpr int kUnsignedType = 2;

TrendValueItem FromValue(double value, int dataType);
double ToValue(const TrendValueItem& item, int dataType);
// The counts are 16-bit numbers.
TrendValueItem FromCount(double count);
double ToCount(const TrendValueItem& item);
TrendValueItem FromAddress(const UsedTagEntry& address);
UsedTagEntry ToAddress(const TrendValueItem& item);
} // namespace TrendValueItems

#include "Records/ChartsAndGraphs/TrendValueItems.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TrendValueItems
{
namespace
{
template <typename T> TrendValueItem Holding(T number)
{
    static_assert(sizeof(T) <= 4, "a number fills at most the item's first half");
    TrendValueItem item = {};
    std::memcpy(item.data(), &number, sizeof number);
    return item;
}

template <typename T> T Held(const TrendValueItem& item)
{
    T number{};
    std::memcpy(&number, item.data(), sizeof number);
    return number;
}

// Truncated towards zero and kept within what 32 bits hold, signed or unsigned; NaN gives 0.
uint32_t StoredInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double clamped = std::clamp(std::trunc(value), -2147483648.0, 4294967295.0);
    return static_cast<uint32_t>(static_cast<int64_t>(clamped));
}
} // namespace

TrendValueItem FromValue(double value, int dataType)
{
    if (dataType == kRealType)
        return Holding(static_cast<float>(value));
    return Holding(StoredInteger(value));
}

double ToValue(const TrendValueItem& item, int dataType)
{
    if (dataType == kRealType)
        return Held<float>(item);
    if (dataType == kUnsignedType)
        return Held<uint32_t>(item);
    return Held<int32_t>(item);
}

TrendValueItem FromCount(double count)
{
    return Holding(static_cast<uint16_t>(StoredInteger(count)));
}

double ToCount(const TrendValueItem& item)
{
    return Held<uint16_t>(item);
}

TrendValueItem FromAddress(const UsedTagEntry& address)
{
    TrendValueItem item = {};
    std::memcpy(item.data(), &address, sizeof address);
    return item;
}

UsedTagEntry ToAddress(const TrendValueItem& item)
{
    UsedTagEntry address;
    std::memcpy(&address, item.data(), sizeof address);
    return address;
}
} // namespace TrendValueItems

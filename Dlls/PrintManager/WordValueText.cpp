#include "WordValueText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
int64_t Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double past the range; the lower end -2^63 itself converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}
} // namespace

CString WordValueText::Decimal(double value)
{
    CString text;
    text.Format("%I64d", Truncated(value));
    return text;
}

CString WordValueText::Hexadecimal(double value)
{
    CString text;
    text.Format("%X", static_cast<unsigned>(static_cast<uint64_t>(Truncated(value)) & 0xFFFFFFFFu));
    return text;
}

CString WordValueText::Of(double value, int32_t hexadecimalFlag)
{
    return hexadecimalFlag == 1 ? Hexadecimal(value) : Decimal(value);
}

#include "TagDimensions.h"

namespace
{
constexpr int kLongestNumber = 9; // nine digits always fit a signed 32-bit value

int LeadingDecimal(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        if (i >= kLongestNumber)
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
} // namespace

int ParseArrayDimensions(const CString& text, int sizes[3])
{
    const int open = text.Find('[');
    const int close = open < 0 ? -1 : text.Find(']', open + 1);
    if (close < 0)
        return 0;
    const CString inner = text.Mid(open + 1, close - open - 1);
    int count = 0;
    int start = 0;
    while (count < 3)
    {
        const int comma = inner.Find(',', start);
        const CString piece = comma < 0 ? inner.Mid(start) : inner.Mid(start, comma - start);
        sizes[count++] = LeadingDecimal(piece);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return count;
}

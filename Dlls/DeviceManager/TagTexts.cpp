/*
 * Reads numbers out of tag texts under one shared digit limit, so that an overlong number gives -1
 * instead of overflowing. BitSuffix and HostOfHostText first make sure that their part holds
 * nothing but digits, apart from a leading minus in a bit, and leave the conversion to
 * LeadingDecimal.
 */
#include "TagTexts.h"

#include <cctype>

#include "TagDimensions.h"

namespace
{
constexpr int kLongestNumber = 9; // nine digits always fit a signed 32-bit value

bool IsDigit(char c)
{
    // The cast keeps a char above 127 from reaching isdigit as a negative value, which would be
    // undefined.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

int32_t TagTexts::LeadingDecimal(const CString& text)
{
    int32_t value = 0;
    for (int i = 0; i < text.GetLength() && IsDigit(text[i]); ++i)
    {
        // Leading zeros count towards the limit too: "0000000012" has ten digits and gives -1.
        if (i >= kLongestNumber)
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int32_t TagTexts::BitSuffix(const CString& text)
{
    const int dot = text.ReverseFind('.');
    if (dot < 0)
        return -1;
    CString number = text.Mid(dot + 1);
    number.Remove(']');
    if (number.IsEmpty())
        return -1;
    // "A.5]" gives 5 and "A.-3" gives -3; the sign is not counted towards the digit limit.
    const int start = number[0] == '-' ? 1 : 0;
    if (number.GetLength() - start > kLongestNumber)
        return -1;
    for (int i = start; i < number.GetLength(); ++i)
    {
        if (!IsDigit(number[i]))
            return -1;
    }
    const int32_t value = LeadingDecimal(number.Mid(start));
    return start == 1 ? -value : value;
}

int TagTexts::ArrayDimensions(const CString& text, std::array<int32_t, 3>& dimensions)
{
    // The parser works on a copy, so a negative count leaves the caller's array untouched.
    int sizes[3] = {dimensions[0], dimensions[1], dimensions[2]};
    const int count = ParseArrayDimensions(text, sizes);
    for (int i = 0; i < count; ++i)
        dimensions[static_cast<size_t>(i)] = sizes[i];
    return count;
}

int32_t TagTexts::HostOfHostText(const CString& text)
{
    const int bar = text.Find('|');
    const CString host = bar < 0 ? text : text.Left(bar);
    // At least one character has to follow "Host", and case matters: "Host12|x" gives 12, "host12"
    // gives -1.
    if (host.GetLength() <= 4 || host.Left(4).Compare("Host") != 0)
        return -1;
    const CString number = host.Mid(4);
    for (int i = 0; i < number.GetLength(); ++i)
    {
        if (!IsDigit(number[i]))
            return -1;
    }
    return LeadingDecimal(number);
}

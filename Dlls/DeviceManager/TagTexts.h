// The small readings of tag texts that the tag table, the tag files and the ROC search share: a
// text's bit suffix, the array dimensions of a data type, decimal values that stop at the first
// non-digit and never overflow.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

class TagTexts
{
public:
    // The number after the last "." with every "]" removed, when that is a decimal integer (a lone
    // "-" reads as 0); -1 otherwise, also for a number too long to be a bit.
    static int32_t BitSuffix(const CString& text);
    // The dimensions between the first "[" and the next "]", split at ","; at most three. Answers how
    // many were read, 0 when the text has no bracketed part.
    static int ArrayDimensions(const CString& text, std::array<int32_t, 3>& dimensions);
    // The value of the leading decimal digits; 0 for none. Digits beyond what fits make it -1, so an
    // overlong number never passes a range check as a small one.
    static int32_t LeadingDecimal(const CString& text);
    // "Host" followed by a decimal number and optionally "|" and more: the number, or -1 for any other
    // text. Only such texts may become a tag file's name.
    static int32_t HostOfHostText(const CString& text);
};

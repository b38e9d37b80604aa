// The parts of a controller tag text ("1:Speed", "[2:Program:Main.Counts[3]]", "1:Motor.Status.5")
// and the small readings of tag texts and data types the tag searches share. Numbers are read as
// plain decimal digits; a number too long for the field it names is no number, so that an overlong
// subscript, dimension or bit can never wrap into an accepted value.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

class ControllerTagText
{
public:
    // Splits an address text: the host text before the first ':', the scope ("Controller" unless a
    // program is named) and the tag path, with the brackets that enclose the whole text dropped.
    static ControllerTagText Split(const CString& text);

    // Tag files exist for hosts 0 to 31, and the host indexes the per-host key counters.
    static constexpr int32_t kHostCount = 32;
    // False for an empty host text and for a host outside 0 to 31.
    bool HasUsableHost() const { return !m_HostText.IsEmpty() && m_Host >= 0 && m_Host < kHostCount; }

    // The number after the text's last '.', with every ']' removed, when it is a decimal integer;
    // -1 otherwise. Digits too many for any bit give kOverlongNumber, which every bit range refuses.
    static int32_t BitSuffix(const CString& text);
    static constexpr int32_t kOverlongNumber = 0x7FFFFFFF;
    // The dimensions between the first '[' and the next ']', separated by ','; each piece read up to
    // its first non-digit, at most three. The count read, 0 without brackets, -1 when a piece's
    // number is overlong.
    static int ArrayDimensions(const CString& text, std::array<int32_t, 3>& dimensions);
    // The highest bit of a word type ("INT" and "SINT(STRING)" 15, "DINT" 31, "SINT" 7); false and
    // the limit untouched for any other text. Case-sensitive.
    static bool BitLimit(const CString& wordType, int32_t& limit);
    // The decimal value of the leading digits (0 for none); -1 when they are more than nine.
    static int32_t LeadingNumber(const CString& text);

    CString m_HostText;
    int32_t m_Host = -1;
    CString m_Scope;
    CString m_Tag;
};

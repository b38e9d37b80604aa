// A screen label as the navigation panes edit it: the number, a space and the name, or the number
// alone. Read checks the text against the rules of a screen of the kind, showing the numbered
// message of the first rule it breaks.
#pragma once
#include <cstdint>

#include "CString.h"

struct ScreenLabel
{
    static constexpr int kMaxNameLength = 40;
    static constexpr int32_t kDefaultLargestNumber = 3000;

    int32_t m_Number = 0;
    CString m_Name;

    // FALSE, after its message box, for a text that is no number and name of a screen of the kind
    // (0 base, 1 popup); an empty text is refused without one.
    BOOL Read(const CString& text, int32_t kind);
};

// One token of a script text: what kind it is, its text as written and the line it stands in
// (counting from 1).
#pragma once

#include "CString.h"

struct ScriptToken
{
    enum Kind
    {
        End,       // after the last token
        Number,    // decimal, with an optional fraction, or hexadecimal after "0x"
        BadNumber, // digits run into letters ("1D0102"): no number and no name
        Name,      // a name or a keyword
        Address,   // a device address with its brackets
        Text,      // a quoted text
        Value,     // "@", the value an expression converts
        Operator,  // an operator or punctuation of one or two characters
        Stray,     // a character the language has no use for
    };

    Kind m_Kind = End;
    CString m_Text;
    int m_Line = 1;

    bool Is(LPCSTR text) const { return (m_Kind == Operator || m_Kind == Stray) && m_Text == text; }
    // Keywords are matched without regard to case, as the script editor colours them.
    bool IsKeyword(LPCSTR keyword) const { return m_Kind == Name && m_Text.CompareNoCase(keyword) == 0; }
};

// Formats a printf-style text that comes from outside (a numbered text of the string resources)
// with arguments the caller knows: the text's conversions are matched against the arguments first,
// and a text that does not fit them (a conversion too many, a string where a number is given, a
// width from the arguments, a floating or pointer conversion) is printed as it stands, so a wrong
// text never reads past the arguments.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "CString.h"

class CheckedFormat
{
public:
    // One argument: an integer for d, i, u, o, x, X and c, or a text for s.
    class Argument
    {
    public:
        Argument(int32_t value) : m_isText(false), m_integer(value) {}
        Argument(uint32_t value) : m_isText(false), m_integer(static_cast<int32_t>(value)) {}
        Argument(const char* text) : m_isText(true), m_text(text != nullptr ? text : "") {}
        Argument(const CString& text) : m_isText(true), m_text(text) {}

        bool IsText() const { return m_isText; }
        int32_t Integer() const { return m_integer; }
        const CString& Text() const { return m_text; }

    private:
        bool m_isText;
        int32_t m_integer = 0;
        CString m_text;
    };

    // The formatted text, or the format itself when its conversions do not fit the arguments. Fewer
    // conversions than arguments fit: a text may leave an argument out.
    static CString Format(const CString& format, std::initializer_list<Argument> arguments);
};

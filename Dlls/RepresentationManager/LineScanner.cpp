/*
 * Walks one pointer through the text as chained calls each take an item, with m_ok carrying the
 * first failure to the calls after it. Int and Token skip leading blanks, while Literal does not.
 */
#include "LineScanner.h"

#include <cctype>
#include <climits>

namespace
{
bool IsBlank(char c)
{
    // The terminating null is no blank, which stops SkipBlanks at the end of the text.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

void LineScanner::SkipBlanks()
{
    while (IsBlank(*m_at))
        ++m_at;
}

LineScanner& LineScanner::Blanks()
{
    if (m_ok)
        SkipBlanks();
    return *this;
}

LineScanner& LineScanner::Int(int32_t& value)
{
    if (!m_ok)
        return *this;
    SkipBlanks();
    LPCSTR at = m_at;
    bool negative = false;
    if (*at == '+' || *at == '-')
        negative = *at++ == '-';
    if (!isdigit(static_cast<unsigned char>(*at)))
    {
        m_ok = false;
        return *this;
    }
    // Digits beyond the 32-bit range keep the last value that fits rather than overflowing.
    int64_t number = 0;
    // Growth stops at the first value past INT_MAX, at most 21474836479, which 64 bits hold, while
    // the remaining digits are still passed over.
    for (; isdigit(static_cast<unsigned char>(*at)); ++at)
        if (number <= INT_MAX)
            number = number * 10 + (*at - '0');
    if (number > INT_MAX)
        number = INT_MAX;
    value = static_cast<int32_t>(negative ? -number : number);
    m_at = at;
    return *this;
}

LineScanner& LineScanner::Token(CString& token)
{
    if (!m_ok)
        return *this;
    SkipBlanks();
    LPCSTR start = m_at;
    while (*m_at != '\0' && !IsBlank(*m_at))
        ++m_at;
    if (m_at == start)
    {
        m_ok = false;
        return *this;
    }
    int length = static_cast<int>(m_at - start);
    // m_at is already past the whole token, so a cut tail is not read as the next item.
    token = CString(start, length < kTokenLength ? length : kTokenLength);
    return *this;
}

LineScanner& LineScanner::Literal(char expected)
{
    if (m_ok && *m_at == expected)
        ++m_at;
    else
        m_ok = false;
    return *this;
}

CString BlankedOf(CString text, LPCSTR characters)
{
    // Each character becomes one blank, so "P(3,4)" turns into "P 3 4 " at the same length.
    for (LPCSTR c = characters; *c != '\0'; ++c)
        text.Replace(*c, ' ');
    return text;
}

CString Blanked(CString text, bool colons)
{
    return BlankedOf(text, colons ? "(),:" : "(),");
}

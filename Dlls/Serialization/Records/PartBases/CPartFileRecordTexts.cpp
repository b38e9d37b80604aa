// The multibyte-aware text helpers of the part records: a lead byte and its trail byte are one
// character, so a trail byte that happens to equal a delimiter never splits a token.
#include <mbctype.h>

#include <algorithm>

#include "Records/PartBases/CPartFileRecord.h"

namespace
{
// A lead byte that ends the text has no trail byte and counts as one byte, so a scan never steps
// past the end. Which bytes are lead bytes depends on the C runtime's current multibyte code page.
int CharWidthAt(const CString& text, int index)
{
    return (_ismbblead(static_cast<unsigned char>(text[index])) && index + 1 < text.GetLength()) ? 2 : 1;
}

bool IsDelimiterAt(const CString& text, int index, const CString& delimiters)
{
    return CharWidthAt(text, index) == 1 && delimiters.Find(text[index]) >= 0;
}

// The byte lengths of the non-empty tokens between delimiters.
template <typename Visit> void ForEachToken(const CString& text, const CString& delimiters, Visit visit)
{
    int length = 0;
    for (int i = 0; i < text.GetLength();)
    {
        const int width = CharWidthAt(text, i);
        if (IsDelimiterAt(text, i, delimiters))
        {
            if (length > 0)
                visit(length);
            length = 0;
        }
        else
            length += width;
        i += width;
    }
    // The last token has no delimiter after it and is reported here. "ab,,cde" split at "," gives
    // the lengths 2 and 3, the empty token between the commas being skipped.
    if (length > 0)
        visit(length);
}
} // namespace

// The length is in bytes, so a double-byte character adds 2.
int CPartFileRecord::TokenMaxLength(const CString& text, const CString& delimiters)
{
    if (text.IsEmpty() || delimiters.IsEmpty())
        return 0;
    int longest = 0;
    ForEachToken(text, delimiters, [&](int length) { longest = std::max(longest, length); });
    return longest;
}

int CPartFileRecord::TokenCount(const CString& text, const CString& delimiters)
{
    if (text.IsEmpty() || delimiters.IsEmpty())
        return 0;
    int count = 0;
    ForEachToken(text, delimiters, [&](int) { ++count; });
    return count;
}

// Going byte by byte is enough here, because trail bytes in the double-byte Windows code pages lie
// above the control characters.
CString CPartFileRecord::RemoveCarriageReturns(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '\r')
            result += text[i];
    return result;
}

// A carriage return is added even where one already stands, so "a\r\nb" would get two.
// ReadCsvBlock16 therefore passes its text through RemoveCarriageReturns first, which gives each
// line end exactly one.
CString CPartFileRecord::ExpandLineFeeds(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\n')
            result += '\r';
        result += text[i];
    }
    return result;
}

BOOL CPartFileRecord::IsMultiByteCodePage(int codePage)
{
    switch (codePage)
    {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
        return TRUE;
    default:
        return FALSE;
    }
}

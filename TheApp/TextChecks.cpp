/*
 * Answers yes-or-no questions about the form of a text. Each check copies the text and walks the
 * copy until the first character that decides the answer. Where a double-byte character must count
 * as one, the copy is a CMbcsString; the byte-wise checks use CString. IsFilePath and IsName add a
 * length limit and hand the rest to IsFileName, so a change to the forbidden set reaches all
 * three.
 */
#include "TextChecks.h"

#include <mbctype.h>
#include <mbstring.h>
#include <cstring>

#include "CMbcsString.h"

namespace
{
const char kFileNameForbidden[] = "\\/:?\"><*,;|";
const char kSymbols[] = " !#$%&()+,-.=@[]^_`{}~";

bool IsAsciiDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}
bool IsAsciiLetter(int ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
bool IsAsciiCharacter(int ch)
{
    return ch > 0 && ch < 0x80;
}
// The classification wants the unsigned code: the byte of a single-byte character (which GetAt
// sign-extends), or the lead and trail bytes of a double-byte one (whose lead GetAt sign-extends).
unsigned UnsignedCode(int ch)
{
    // A single byte 0xE9 arrives as -23 and is masked to 0xE9. A double-byte 0x8140 arrives as
    // -32448, below -128, and keeps both bytes.
    bool singleHighByte = ch >= -128 && ch < 0;
    return static_cast<unsigned>(ch) & (singleHighByte ? 0xFFu : 0xFFFFu);
}
bool IsOneOf(int ch, const char* set)
{
    // The ASCII test must come first: strchr also finds the terminating zero and looks at the low
    // byte alone, so a double-byte code ending in 0x5C would match the backslash.
    return IsAsciiCharacter(ch) && std::strchr(set, ch) != nullptr;
}
} // namespace

BOOL TextChecks::IsInteger(LPCSTR text)
{
    CString copy(text);
    if (copy.IsEmpty())
        return FALSE;
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        char ch = copy[i];
        // "-12" passes and "1-2" fails at index 1. Just the form is checked, not whether the
        // number fits an integer type.
        if (!IsAsciiDigit(ch) && !(i == 0 && ch == '-'))
            return FALSE;
    }
    return TRUE;
}

BOOL TextChecks::IsHex(LPCSTR text)
{
    CString copy(text);
    copy.MakeUpper();
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        char ch = copy[i];
        bool valid = IsAsciiLetter(ch) ? (ch >= 'A' && ch <= 'F') : IsAsciiDigit(ch);
        if (!valid)
            return FALSE;
    }
    return TRUE;
}

BOOL TextChecks::IsFileName(LPCSTR text)
{
    CMbcsString copy(text);
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        if (IsOneOf(copy.GetAt(i), kFileNameForbidden))
            return FALSE;
    }
    return TRUE;
}

BOOL TextChecks::IsFilePath(LPCSTR text)
{
    CString copy(text);
    return copy.GetLength() * 3 + 8 < MAX_PATH && IsFileName(text);
}

BOOL TextChecks::IsName(LPCSTR text)
{
    CString copy(text);
    return copy.GetLength() + 8 < 125 && !HoldsNonAscii(text) && IsFileName(text);
}

BOOL TextChecks::HoldsNonAscii(LPCSTR text)
{
    CMbcsString copy(text);
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        if (!IsAsciiCharacter(copy.GetAt(i)))
            return TRUE;
    }
    return FALSE;
}

BOOL TextChecks::IsAlnum(LPCSTR text)
{
    CMbcsString copy(text);
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        if (!_ismbcalnum(UnsignedCode(copy.GetAt(i))))
            return FALSE;
    }
    return TRUE;
}

BOOL TextChecks::IsAlnumText(LPCSTR text)
{
    CString copy(text);
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        BYTE byte = static_cast<BYTE>(copy[i]);
        // Stopping at the lead byte matters because the trail byte behind it may have the value of
        // an ASCII letter.
        if (IsDBCSLeadByte(byte) || !(IsAsciiLetter(byte) || IsAsciiDigit(byte)))
            return FALSE;
    }
    return TRUE;
}

BOOL TextChecks::IsSymbolText(LPCSTR text)
{
    CMbcsString copy(text);
    for (int i = 0; i < copy.GetLength(); ++i)
    {
        int ch = copy.GetAt(i);
        if (!(IsAsciiLetter(ch) || IsAsciiDigit(ch) || IsOneOf(ch, kSymbols)))
            return FALSE;
    }
    return TRUE;
}

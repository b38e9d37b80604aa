/*
 * Converts message texts between their stored form and the one-line form shown in the browser,
 * searches a shown row, and picks the export's separator. FindMatch looks for candidates in
 * upper-case copies and then judges each one on the original bytes, with the two space tests
 * deciding whole words. The multi-byte routines follow the C runtime's current multi-byte code
 * page, while FromDisplayText uses the code page its caller passes.
 */
#include "ObjectPages/Display/MessageTextRules.h"

#include <mbctype.h>
#include <mbstring.h>

#include <cstring>

namespace
{
const char kBackslash = '\\';

bool IsSpaceCharacter(unsigned int character)
{
    return character == ' ' || _ismbcspace(character) != 0;
}

// The character before a byte position: the byte before it, or the double-byte character made of the
// two bytes before it when the one two before is a lead byte.
bool SpaceBefore(const unsigned char* text, int position)
{
    if (position <= 0)
        return true;
    // Under code page 932 the bytes 81 40 join to 0x8140, the double-byte space; the byte 40 alone
    // would be taken for an at sign.
    if (position >= 2 && _ismbblead(text[position - 2]))
        return IsSpaceCharacter((static_cast<unsigned int>(text[position - 2]) << 8) | text[position - 1]);
    return IsSpaceCharacter(text[position - 1]);
}

// The character after: the byte there, or the double-byte character starting there when at least
// three bytes follow the candidate and the first is a lead byte.
bool SpaceAfter(const unsigned char* text, int length, int end)
{
    if (end >= length)
        return true;
    if (length - end >= 3 && _ismbblead(text[end]))
        return IsSpaceCharacter((static_cast<unsigned int>(text[end]) << 8) | text[end + 1]);
    return IsSpaceCharacter(text[end]);
}

CString UpperCopy(const CString& text)
{
    CString copy = text;
    if (!copy.IsEmpty())
    {
        // The case is changed in place, so the copy keeps its length and an offset found in it
        // also fits the original text.
        _mbsupr(reinterpret_cast<unsigned char*>(copy.GetBuffer(copy.GetLength())));
        copy.ReleaseBuffer();
    }
    return copy;
}
} // namespace

namespace MessageTextRules
{
CString ToDisplayText(const CString& text)
{
    CString shown;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        // A CR or LF standing alone is copied unchanged. The pair and its replacement are both two
        // bytes long, so the shown text is as long as the stored one.
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n')
        {
            shown += "\\n";
            ++i;
        }
        else
            shown += text[i];
    }
    return shown;
}

CString FromDisplayText(const CString& text, UINT codePage)
{
    CString stored;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const char byte = text[i];
        // This test comes before the one for the backslash, because a trail byte can have the same
        // value: in code page 932 the bytes 95 5C are one character, and an n after them must not
        // turn into a line end.
        if (i + 1 < length && ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)))
        {
            stored += byte;
            stored += text[++i];
        }
        else if (byte == kBackslash && i + 1 < length)
        {
            if (text[i + 1] == 'n')
                stored += "\r\n";
            else
            {
                // Both bytes are used up here, so two backslashes followed by n come out as typed:
                // the second one no longer starts a pair. A backslash at the very end is copied by
                // the last branch.
                stored += byte;
                stored += text[i + 1];
            }
            ++i;
        }
        else
            stored += byte;
    }
    return stored;
}

int FindMatch(const CString& rowText, int start, const CString& findText, const SearchOptions& options)
{
    // Bytes past the limit are not searched, and the cut counts as the text's end in the
    // whole-word test.
    const CString row = rowText.GetLength() > kLongestText ? rowText.Left(kLongestText) : rowText;
    const int findLength = findText.GetLength();
    const int rowLength = row.GetLength();
    if (findLength == 0 || start < 0)
        return -1;
    const CString upperRow = UpperCopy(row);
    const CString upperFind = UpperCopy(findText);
    const auto* rowBytes = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(row));
    int position = start;
    while (position + findLength <= rowLength)
    {
        const auto* from = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(upperRow)) + position;
        const unsigned char* found =
            _mbsstr(from, reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(upperFind)));
        if (found == nullptr)
            return -1;
        const int candidate = position + static_cast<int>(found - from);
        // The upper-case copies have lost the case, so the original bytes decide. Searching "ab
        // Ab" for "Ab" with matchCase refuses candidate 0, goes on at 2 and returns 3.
        const CString part = row.Mid(candidate, findLength);
        bool matches =
            options.matchCase
                ? part == findText
                : _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(part)),
                           reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(findText))) == 0;
        if (matches && options.wholeWord)
            matches =
                SpaceBefore(rowBytes, candidate) && SpaceAfter(rowBytes, rowLength, candidate + findLength);
        if (matches)
            return candidate;
        // The find length is not 0 here, so each refusal moves the search forward.
        position = candidate + findLength;
    }
    return -1;
}

const char* SeparatorOfFilter(int position)
{
    switch (position)
    {
    case 2:
    case 4:
        return ";";
    case 5:
        return "\t";
    default:
        return ",";
    }
}

bool IsOlderSystem(int osCode)
{
    return osCode >= 2 && osCode <= 4;
}
} // namespace MessageTextRules

#include "Scripts/ScriptTextSearch.h"

#include <windows.h>

#include <mbctype.h>
#include <mbstring.h>

#include "Contracts/DialogLibrary/SearchTextRecord.h"

namespace
{
CString UpperCase(const CString& text)
{
    CString upper = text;
    if (!upper.IsEmpty())
    {
        LPSTR buffer = upper.GetBuffer(upper.GetLength());
        ::CharUpperBuffA(buffer, static_cast<DWORD>(upper.GetLength()));
        upper.ReleaseBuffer(text.GetLength());
    }
    return upper;
}

// The start of the character that ends just before position (a double-byte character counts whole).
int CharacterBefore(const CString& text, int position)
{
    int at = 0;
    int previous = -1;
    while (at < position)
    {
        previous = at;
        at += (_ismbblead(static_cast<unsigned char>(text[at])) != 0 && at + 1 < text.GetLength()) ? 2 : 1;
    }
    return previous;
}

bool IsSpaceAt(const CString& text, int at)
{
    const auto first = static_cast<unsigned char>(text[at]);
    if (_ismbblead(first) != 0 && at + 1 < text.GetLength())
        return _ismbcspace(static_cast<unsigned int>(first << 8 | static_cast<unsigned char>(text[at + 1]))) != 0;
    return first == ' ' || first == '\t' || first == '\r' || first == '\n' || first == '\v' || first == '\f';
}
} // namespace

namespace ScriptTextSearch
{
int ModeOf(const SearchTextRecord& request)
{
    return (request.m_SecondOption != 0 ? kMatchCase : 0) | (request.m_FirstOption != 0 ? kWholeWord : 0);
}

Candidate NextCandidate(const CString& text, int from, const CString& find, int mode)
{
    if (find.IsEmpty() || from < 0 || from >= text.GetLength())
        return {-1, false};
    const CString upperText = UpperCase(text);
    const CString upperFind = UpperCase(find);
    const auto* base = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(upperText));
    const unsigned char* hit = _mbsstr(base + from, reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(upperFind)));
    if (hit == nullptr)
        return {-1, false};
    const int position = static_cast<int>(hit - base);
    const CString candidate = text.Mid(position, find.GetLength());
    if ((mode & kWholeWord) != 0)
    {
        const int before = CharacterBefore(text, position);
        const int after = position + find.GetLength();
        if ((before >= 0 && !IsSpaceAt(text, before)) || (after < text.GetLength() && !IsSpaceAt(text, after)))
            return {position, false};
    }
    const bool equal = (mode & kMatchCase) != 0 ? candidate == find : candidate.CompareNoCase(find) == 0;
    return {position, equal};
}

std::vector<CString> SelectionPieces(const CString& selected)
{
    std::vector<CString> pieces;
    int start = 0;
    while (start < selected.GetLength())
    {
        const int feed = selected.Find('\n', start);
        if (feed < 0)
        {
            pieces.push_back(selected.Mid(start));
            break;
        }
        pieces.push_back(selected.Mid(start, feed - start));
        start = feed + 1;
    }
    return pieces;
}

long WholeTextPosition(const std::vector<CString>& lines, int index, int position)
{
    long at = 0;
    for (int i = 0; i < index && i < static_cast<int>(lines.size()); ++i)
        at += lines[static_cast<size_t>(i)].GetLength() + 2;
    return at + position;
}

long SelectionPosition(long selectionStart, const std::vector<CString>& pieces, int index, int position)
{
    long at = selectionStart;
    for (int i = 0; i < index && i < static_cast<int>(pieces.size()); ++i)
        at += pieces[static_cast<size_t>(i)].GetLength() + 1;
    return at + position;
}
} // namespace ScriptTextSearch

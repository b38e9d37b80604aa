#include "MessageMarkers.h"

#include <windows.h>

namespace
{
constexpr char kEscape = '\\';
constexpr char kValue = '@';
constexpr char kPlaceholder = '0';
} // namespace

bool MessageMarkers::IsLead(int codePage, unsigned char byte)
{
    return IsDBCSLeadByteEx(codePage > 0 ? static_cast<UINT>(codePage) : CP_ACP, byte) != FALSE;
}

bool MessageMarkers::Scan(const CString& text, int codePage, int* markerCount)
{
    const int length = text.GetLength();
    int markers = 0;
    for (int i = 0; i < length;)
    {
        const char byte = text[i];
        if (IsLead(codePage, static_cast<unsigned char>(byte)))
        {
            i += 2;
            continue;
        }
        if (byte != kEscape)
        {
            ++i;
            continue;
        }
        if (i + 1 >= length)
            return false;
        const char next = text[i + 1];
        if (next == kValue)
            ++markers;
        else if (next != kEscape)
            return false;
        i += 2;
    }
    if (markerCount != nullptr)
        *markerCount = markers;
    return true;
}

CString MessageMarkers::Reduce(const CString& text, int codePage)
{
    return Measured(text, codePage, {-1});
}

// A word count of -1 (the whole list being {-1}) keeps the markers as they stand.
CString MessageMarkers::Measured(const CString& text, int codePage, const std::vector<int>& wordCounts)
{
    const bool keepMarkers = wordCounts.size() == 1 && wordCounts[0] < 0;
    const int length = text.GetLength();
    CString out;
    size_t nextValue = 0;
    for (int i = 0; i < length;)
    {
        const char byte = text[i];
        const bool lead = IsLead(codePage, static_cast<unsigned char>(byte)) && i + 1 < length;
        if (lead || byte != kEscape || i + 1 >= length)
        {
            out += text.Mid(i, lead ? 2 : 1);
            i += lead ? 2 : 1;
            continue;
        }
        const char next = text[i + 1];
        if (next == kValue && !keepMarkers)
        {
            const int words = nextValue < wordCounts.size() ? wordCounts[nextValue] : 1;
            ++nextValue;
            for (int k = 0; k < 2 * words; ++k)
                out += kPlaceholder;
        }
        else if (next == kValue)
            out += text.Mid(i, 2);
        else
            out += next;
        i += 2;
    }
    return out;
}

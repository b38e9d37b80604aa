#include "BracketReferences.h"

std::vector<CString> BracketReferences::Groups(const CString& source)
{
    std::vector<CString> groups;
    for (int open = source.Find('['); open >= 0; open = source.Find('[', open + 1))
    {
        const int close = source.Find(']', open + 1);
        if (close < 0)
            break;
        CString group = source.Mid(open + 1, close - open - 1);
        group.Remove('[');
        groups.push_back(group);
        open = close;
    }
    return groups;
}

int BracketReferences::Replace(CString& source, const CString& from, const CString& to)
{
    if (from.IsEmpty())
        return 0;
    int replaced = 0;
    for (int open = source.Find('['); open >= 0; open = source.Find('[', open + 1))
    {
        const int close = source.Find(']', open + 1);
        if (close < 0)
            break;
        // The group's content: everything after its last "[" (a "[[" opens one group).
        int start = open + 1;
        while (start < close && source[start] == '[')
            ++start;
        if (source.Mid(start, close - start) == from)
        {
            source = source.Left(start) + to + source.Mid(close);
            ++replaced;
            open = start + to.GetLength();
        }
        else
            open = close;
    }
    return replaced;
}

CString BracketReferences::Bare(const CString& text)
{
    int first = 0;
    int last = text.GetLength();
    while (first < last && text[first] == '[')
        ++first;
    while (last > first && text[last - 1] == ']')
        --last;
    return text.Mid(first, last - first);
}

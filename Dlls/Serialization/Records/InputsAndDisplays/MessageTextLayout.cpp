/*
 * Cuts a message text at its placeholders, measures its lines and places the resulting box in an
 * area. The scans step over a double-byte character as a unit, so a trail byte equal to a
 * backslash starts no placeholder. PlaceText never sees the text: it needs width and height
 * already worked out in the units of the area.
 */
#include "Records/InputsAndDisplays/MessageTextLayout.h"

#include <algorithm>

#include "Records/InputsAndDisplays/MessageDisplayBlocks.h"

namespace
{
bool IsLeadByte(const CString& text, int index, int codePage)
{
    // Code page 0 would make Windows use the system's ANSI code page, so it is ruled out here.
    if (codePage <= 0)
        return false;
    return IsDBCSLeadByteEx(static_cast<UINT>(codePage), static_cast<BYTE>(text[index])) != FALSE;
}

bool IsPlaceholderAt(const CString& text, int index)
{
    return text[index] == '\\' && index + 1 < text.GetLength() && text[index + 1] == '@';
}

// Counts the placeholders of one line, its lead bytes skipped.
int32_t PlaceholdersIn(const CString& line, int codePage)
{
    int32_t count = 0;
    for (int i = 0; i < line.GetLength();)
    {
        if (IsLeadByte(line, i, codePage))
            i += 2;
        else if (IsPlaceholderAt(line, i))
        {
            ++count;
            i += 2;
        }
        else
            ++i;
    }
    return count;
}
} // namespace

namespace MessageTextLayout
{
CString WithDoubledBackslashes(const CString& text)
{
    CString doubled;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        doubled += text[i];
        if (text[i] == '\\')
            doubled += '\\';
    }
    return doubled;
}

void CutAtPlaceholders(const CString& text, int codePage, CStringArray& pieces)
{
    pieces.RemoveAll();
    const int length = text.GetLength();
    int start = 0;
    for (int i = 0; i < length;)
    {
        if (IsLeadByte(text, i, codePage))
            i += 2;
        else if (IsPlaceholderAt(text, i))
        {
            // A placeholder always closes a piece, even an empty one, so piece n stands before
            // placeholder n. "A\@B" gives "A" and "B", "\@B" gives an empty piece and "B", and
            // "A\@" gives only "A".
            pieces.Add(text.Mid(start, i - start));
            i += 2;
            start = i;
        }
        else
            i += text[i] == '\\' ? 2 : 1; // an escaped character is never a placeholder
    }
    if (start < length)
        pieces.Add(text.Mid(start));
}

int32_t WidestLine(const CStringArray& lines, const std::vector<uint8_t>& wordCounts, int codePage)
{
    int32_t widest = 0;
    size_t placeholder = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString line = lines[i];
        line.Replace("\\\\", "\\");
        const int32_t count = PlaceholdersIn(line, codePage);
        // The two characters of each placeholder are replaced by two for each word of its value:
        // "T=\@" with 3 words is 4 - 2 + 6 = 8 wide.
        int32_t width = line.GetLength() - 2 * count;
        // The placeholder number advances even past the end of wordCounts and is not reset between
        // lines, which keeps later values matched to their placeholders.
        for (int32_t n = 0; n < count; ++n, ++placeholder)
            if (placeholder < wordCounts.size())
                width += 2 * wordCounts[placeholder];
        widest = std::max(widest, width);
    }
    return widest;
}

int32_t LineCount(const CStringArray& lines)
{
    int32_t count = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
        if (!lines[i].IsEmpty())
            ++count;
    return count;
}

bool IsWideCodePage(int codePage)
{
    for (int wide : {874, 932, 936, 949, 950, 1361})
        if (codePage == wide)
            return true;
    return false;
}

void PlaceText(int32_t horizontal, int32_t vertical, const RECT& area, int32_t width, int32_t height,
               MessageDisplayBody& body)
{
    const int32_t l = area.left, t = area.top, r = area.right, b = area.bottom;
    const auto set = [](int16_t& anchor, int16_t& start, int16_t& end, int32_t a, int32_t s, int32_t e)
    {
        anchor = static_cast<int16_t>(a);
        start = static_cast<int16_t>(s);
        end = static_cast<int16_t>(e);
    };
    // With left 0, right 100 and width 20, code 1 anchors at 50 and runs from 40 to 60. Code 5 has
    // the same extent but anchors at its start, 40; code 7 starts and anchors at 80, where code 2
    // anchors at 99.
    switch (horizontal)
    {
    case 0:
        set(body.m_AnchorX, body.m_StartX, body.m_EndX, l + 1, l + 1, l + width);
        break;
    case 1:
        set(body.m_AnchorX, body.m_StartX, body.m_EndX, (l + r) / 2, (l + r - (width - 1)) / 2, (l + r + width) / 2);
        break;
    case 2:
        set(body.m_AnchorX, body.m_StartX, body.m_EndX, r - 1, r - (width - 1), r - 1);
        break;
    case 5:
        set(body.m_AnchorX, body.m_StartX, body.m_EndX, (l + r - width) / 2, (l + r - width) / 2, (l + r + width) / 2);
        break;
    case 7:
        set(body.m_AnchorX, body.m_StartX, body.m_EndX, r - width, r - width, r - 1);
        break;
    default:
        break;
    }
    // Horizontal 5 or 6 turns vertical 1 into block centring, which anchors at the top of the
    // text. With top 0, bottom 50 and height 16 the anchor is 17 instead of 25.
    const bool blockCentred = vertical == 8 || (vertical == 1 && (horizontal == 5 || horizontal == 6));
    if (vertical == 3)
        set(body.m_AnchorY, body.m_StartY, body.m_EndY, t + 1, t + 1, t + height);
    else if (blockCentred)
        set(body.m_AnchorY, body.m_StartY, body.m_EndY, (t + b - height) / 2, (t + b - height) / 2, (t + b + height) / 2);
    else if (vertical == 1)
        set(body.m_AnchorY, body.m_StartY, body.m_EndY, (t + b) / 2, (t + b - (height - 1)) / 2, (t + b + height) / 2);
    else if (vertical == 4)
        set(body.m_AnchorY, body.m_StartY, body.m_EndY, b - 1, b - height, b - 1);
}
} // namespace MessageTextLayout

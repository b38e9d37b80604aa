#include "ControllerTagText.h"

namespace
{
constexpr int kLongestNumber = 9; // every value of nine digits fits a signed 32-bit field

int CountOf(const CString& text, char wanted)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == wanted ? 1 : 0;
    return count;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

ControllerTagText ControllerTagText::Split(const CString& text)
{
    ControllerTagText parts;
    const int colon = text.Find(':');
    parts.m_HostText = colon < 0 ? CString() : text.Left(colon);
    const int bracketsInText = CountOf(text, '[');
    CString tag = colon < 0 ? text : text.Mid(colon + 1);
    parts.m_Scope = "Controller";
    const int programColon = tag.Find(':');
    if (programColon >= 0)
    {
        tag = tag.Mid(programColon + 1);
        const int dot = tag.Find('.');
        parts.m_Scope = dot < 0 ? CString() : tag.Left(dot);
        if (dot >= 0)
            tag = tag.Mid(dot + 1);
    }
    if (parts.m_HostText.Find('[') >= 0)
    {
        parts.m_HostText.Remove('[');
        const int enclosing = bracketsInText - CountOf(tag, '[');
        for (int i = 0; i < enclosing; ++i)
        {
            const int close = tag.ReverseFind(']');
            if (close >= 0)
                tag = tag.Left(close);
        }
    }
    parts.m_Tag = tag;
    parts.m_Host = LeadingNumber(parts.m_HostText);
    return parts;
}

int32_t ControllerTagText::LeadingNumber(const CString& text)
{
    int32_t value = 0;
    for (int i = 0; i < text.GetLength() && IsDigit(text[i]); ++i)
    {
        if (i == kLongestNumber)
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int32_t ControllerTagText::BitSuffix(const CString& text)
{
    const int dot = text.ReverseFind('.');
    if (dot < 0)
        return -1;
    CString number = text.Mid(dot + 1);
    number.Remove(']');
    if (number.IsEmpty())
        return -1;
    for (int i = 0; i < number.GetLength(); ++i)
    {
        if (!IsDigit(number[i]))
            return -1;
    }
    return number.GetLength() > kLongestNumber ? kOverlongNumber : LeadingNumber(number);
}

int ControllerTagText::ArrayDimensions(const CString& text, std::array<int32_t, 3>& dimensions)
{
    const int open = text.Find('[');
    const int close = open < 0 ? -1 : text.Find(']', open + 1);
    if (close < 0)
        return 0;
    CString inside = text.Mid(open + 1, close - open - 1);
    int count = 0;
    while (count < 3)
    {
        const int comma = inside.Find(',');
        const int32_t value = LeadingNumber(comma < 0 ? inside : inside.Left(comma));
        if (value < 0)
            return -1;
        dimensions[count++] = value;
        if (comma < 0)
            break;
        inside = inside.Mid(comma + 1);
    }
    return count;
}

bool ControllerTagText::BitLimit(const CString& wordType, int32_t& limit)
{
    if (wordType == "INT" || wordType == "SINT(STRING)")
        limit = 15;
    else if (wordType == "DINT")
        limit = 31;
    else if (wordType == "SINT")
        limit = 7;
    else
        return false;
    return true;
}

// A compact notation for screen lists in tests: "A [ C D ] | P" is section 0 = A, a group of C
// and D, section 1 = P. Letters are objects (reference 200 + letter), "[" and "]" the begin and
// end markers with group id 0, "[3" and "]3" markers of the linked group 3, "|" the next section,
// "{name" a begin marker named "name".
#pragma once

#include <sstream>
#include <string>

#include "Records/ScreenObjects/CObjectGroupList.h"

namespace grouplist
{
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;

inline const ObjectGroupLayout& ScreenLayout()
{
    static const ObjectGroupLayout layout = {2, 0, 100, 1, kBegin, kEnd};
    return layout;
}

inline uint32_t Ref(char letter)
{
    return 200u + static_cast<uint32_t>(letter - 'A');
}

inline void Fill(CObjectGroupList& list, const std::string& notation)
{
    list.SetLayout(ScreenLayout());
    std::istringstream tokens(notation);
    std::string token;
    uint32_t section = 0;
    while (tokens >> token)
    {
        if (token == "|")
        {
            ++section;
            continue;
        }
        int32_t id = token.size() > 1 && token[0] != '{' ? std::stoi(token.substr(1)) : 0;
        CObjectGroupItem* item = nullptr;
        if (token[0] == '[' || token[0] == '{')
            item = new CObjectGroupItem(kBegin, id, token[0] == '{' ? token.substr(1).c_str() : "");
        else if (token[0] == ']')
            item = new CObjectGroupItem(kEnd, id, "");
        else
            item = new CObjectGroupItem(Ref(token[0]), 0, "");
        list.InsertAt(item, section, -1);
    }
}

inline CObjectGroupList Make(const std::string& notation)
{
    CObjectGroupList list;
    Fill(list, notation);
    return list;
}

// The notation of a list; begin markers with a name show it as "{name".
inline std::string Describe(const CObjectGroupList& list)
{
    std::string text;
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        if (section > 0)
            text += text.empty() ? "|" : " |";
        for (int i = list.GetSectionStart(section); i < list.GetSectionStart(section) + list.GetSectionSize(section);
             ++i)
        {
            CObjectGroupItem item;
            list.GetAt(i, item);
            std::string token;
            if (item.GetReference() == kBegin)
                token = item.GetName().IsEmpty() ? "[" : "{" + std::string(item.GetName());
            else if (item.GetReference() == kEnd)
                token = "]";
            else
                token = std::string(1, static_cast<char>('A' + item.GetReference() - 200));
            if ((item.GetReference() == kBegin || item.GetReference() == kEnd) && item.GetValue() != 0)
                token += std::to_string(item.GetValue());
            text += (text.empty() ? "" : " ") + token;
        }
    }
    return text;
}

inline CDWordArray& Indices(CDWordArray& array, std::initializer_list<int> values)
{
    array.RemoveAll();
    for (int value : values)
        array.Add(static_cast<DWORD>(value));
    return array;
}

inline std::string DescribeIndices(const CDWordArray& array)
{
    std::string text;
    for (int n = 0; n < array.GetSize(); ++n)
        text += (n ? " " : "") + std::to_string(array[n]);
    return text;
}
} // namespace grouplist

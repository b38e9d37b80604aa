#include "Scripts/ScriptUsedInText.h"

#include <algorithm>
#include <vector>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kPopupScreen = 1;
constexpr int32_t kOutsideScreens = -1;
constexpr uint32_t kOwnerSix = 6;
constexpr uint32_t kOwnerEight = 8;

// One row of the table: the condition (which of K0, K1, S6, S8 hold) and its text.
struct Row
{
    bool base, popup, six, eight;
    int text;
};
constexpr Row kRows[] = {
    {true, true, true, true, TXT_MSG_SCRIPT_USED_BASE_POPUP_6_8},
    {true, false, true, true, TXT_MSG_SCRIPT_USED_BASE_6_8},
    {false, true, true, true, TXT_MSG_SCRIPT_USED_POPUP_6_8},
    {true, true, true, false, TXT_MSG_SCRIPT_USED_BASE_POPUP_6},
    {false, true, true, false, TXT_MSG_SCRIPT_USED_POPUP_6},
    {true, false, true, false, TXT_MSG_SCRIPT_USED_BASE_6},
    {true, true, false, true, TXT_MSG_SCRIPT_USED_BASE_POPUP_8},
    {false, true, false, true, TXT_MSG_SCRIPT_USED_POPUP_8},
    {true, false, false, true, TXT_MSG_SCRIPT_USED_BASE_8},
    {false, false, true, true, TXT_MSG_SCRIPT_USED_6_8},
    {false, false, false, true, TXT_MSG_SCRIPT_USED_8},
    {false, false, true, false, TXT_MSG_SCRIPT_USED_6},
    {true, true, false, false, TXT_MSG_SCRIPT_USED_BASE_POPUP},
    {false, true, false, false, TXT_MSG_SCRIPT_USED_POPUP},
    {true, false, false, false, TXT_MSG_SCRIPT_USED_BASE},
};

CString ListOf(std::vector<uint32_t> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    CString text;
    for (uint32_t number : numbers)
    {
        CString item;
        item.Format(text.IsEmpty() ? " %d" : ",%d", static_cast<int>(number));
        text += item;
    }
    return text;
}
} // namespace

namespace ScriptUsedInText
{
Description Describe(const ScriptUseList& uses)
{
    if (uses.GetSize() == 0)
        return {TXT_MSG_SCRIPT_USED_NOWHERE, 0, CString(), CString()};
    std::vector<uint32_t> base;
    std::vector<uint32_t> popup;
    bool six = false;
    bool eight = false;
    for (int i = 0; i < uses.GetSize(); ++i)
    {
        const auto* use = static_cast<const IndexedTextRecord*>(uses[i]);
        if (use == nullptr)
            continue;
        if (use->m_Index == kBaseScreen)
            base.push_back(use->m_ScreenNumber);
        else if (use->m_Index == kPopupScreen)
            popup.push_back(use->m_ScreenNumber);
        else if (use->m_Index == kOutsideScreens && use->m_ObjectNumber == kOwnerSix)
            six = true;
        else if (use->m_Index == kOutsideScreens && use->m_ObjectNumber == kOwnerEight)
            eight = true;
    }
    const bool anyBase = !base.empty();
    const bool anyPopup = !popup.empty();
    for (const Row& row : kRows)
    {
        if (row.base != anyBase || row.popup != anyPopup || row.six != six || row.eight != eight)
            continue;
        if (anyBase && anyPopup)
            return {row.text, 2, ListOf(base), ListOf(popup)};
        if (anyBase || anyPopup)
            return {row.text, 1, ListOf(anyBase ? base : popup), CString()};
        return {row.text, 0, CString(), CString()};
    }
    return {0, 0, CString(), CString()};
}

CString Of(const ScriptUseList& uses)
{
    const Description description = Describe(uses);
    if (description.text == 0)
        return CString();
    CString text;
    const CString format = MessageText(description.text);
    if (description.lists == 2)
        text.Format(format, static_cast<LPCSTR>(description.first), static_cast<LPCSTR>(description.second));
    else if (description.lists == 1)
        text.Format(format, static_cast<LPCSTR>(description.first));
    else
        text = format;
    return text;
}
} // namespace ScriptUsedInText

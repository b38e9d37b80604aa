#include "UiText.h"

#include <unordered_map>
#include <utility>

#include "SlotTable.h"
#include "ThreadPointer.h"
#include "Contracts/StringResources/StringResourceMessages.h"

namespace
{
void FetchText(UINT request, UINT textNumber, CString& text)
{
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings == nullptr)
        return;
    SendMessageA(strings, request, textNumber, reinterpret_cast<LPARAM>(&text));
}
} // namespace

namespace
{
// The memo a request holds on its thread, and how many memos the thread opened. A table asks for the
// same few label texts in every row: each text's place is kept in a small table by its number's low
// bits in front of the map (its entries never move).
struct ThreadMemo
{
    std::unordered_map<UINT, CString> texts;
    int depth = 0;
    static constexpr UINT kRecentSlots = 64;
    std::pair<UINT, const CString*> recent[kRecentSlots] = {};

    const CString* Recent(UINT textNumber) const
    {
        const auto& slot = recent[textNumber % kRecentSlots];
        return slot.second != nullptr && slot.first == textNumber ? slot.second : nullptr;
    }
    const CString* Remember(UINT textNumber, const CString& text)
    {
        recent[textNumber % kRecentSlots] = {textNumber, &text};
        return &text;
    }
};

ThreadPointer<ThreadMemo>& HeldMemo()
{
    static ThreadPointer<ThreadMemo> held;
    return held;
}

bool MemoHeld()
{
    return HeldMemo().Get() != nullptr;
}
} // namespace

UiTextMemo::UiTextMemo()
{
    ThreadMemo* memo = HeldMemo().Get();
    if (memo == nullptr)
    {
        memo = new ThreadMemo;
        if (!HeldMemo().Set(memo))
        {
            delete memo;
            return;
        }
    }
    ++memo->depth;
}

UiTextMemo::~UiTextMemo()
{
    ThreadMemo* memo = HeldMemo().Get();
    if (memo == nullptr || --memo->depth > 0)
        return;
    HeldMemo().Set(nullptr);
    delete memo;
}

const CString* MemoizedUiText(UINT textNumber)
{
    ThreadMemo* memo = HeldMemo().Get();
    if (memo == nullptr)
        return nullptr;
    if (const CString* recent = memo->Recent(textNumber))
        return recent;
    const auto found = memo->texts.find(textNumber);
    if (found != memo->texts.end())
        return memo->Remember(textNumber, found->second);
    // Only a text the component filled in is kept: one it left alone stays as the caller had it.
    CString fetched;
    FetchText(WM_STR_GET_UI_TEXT, textNumber, fetched);
    if (fetched.IsEmpty())
        return nullptr;
    return memo->Remember(textNumber, memo->texts.emplace(textNumber, std::move(fetched)).first->second);
}

void FetchUiText(UINT textNumber, CString& text)
{
    if (const CString* held = MemoizedUiText(textNumber))
        text = *held;
    else
        FetchText(WM_STR_GET_UI_TEXT, textNumber, text);
}

bool IsUiText(UINT textNumber, const CString& text)
{
    if (MemoHeld())
    {
        const CString* held = MemoizedUiText(textNumber);
        return held != nullptr ? *held == text : text.IsEmpty(); // asked already, and not given
    }
    CString fetched;
    FetchText(WM_STR_GET_UI_TEXT, textNumber, fetched);
    return fetched == text;
}

void FetchMessageText(UINT textNumber, CString& text)
{
    FetchText(WM_STR_GET_MESSAGE_TEXT, textNumber, text);
}

CString MessageBoxText(UINT textNumber, const CString* subject)
{
    CString text;
    FetchMessageText(textNumber, text);
    return MessageBoxTextOf(textNumber, text, subject);
}

CString MessageBoxTextOf(UINT textNumber, const CString& fetched, const CString* subject)
{
    CString shown;
    if (fetched.IsEmpty())
    {
        shown.Format("Error %u", textNumber);
        if (subject != nullptr && !subject->IsEmpty())
            shown += ": " + *subject;
    }
    else if (subject != nullptr && fetched.Find("%s") >= 0)
        shown.Format(fetched, static_cast<LPCSTR>(*subject));
    else
        shown = fetched;
    return shown;
}

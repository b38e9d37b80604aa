#include "UiText.h"

#include <unordered_map>
#include <unordered_set>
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
// The memo a request holds on its thread, and how many memos the thread opened. The numbers the
// component gave no text for are remembered too: a table of ten thousand rows would otherwise ask
// for each of them again row by row. A table asks for the same few label texts in every row: each
// text's place is kept in a small table by its number's low bits in front of the map (its entries
// never move).
struct ThreadMemo
{
    std::unordered_map<UINT, CString> texts;
    std::unordered_set<UINT> notGiven;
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

ThreadMemo* CurrentMemo()
{
    return HeldMemo().Get();
}

// Whether the memo held knows that the component gives no text for the number.
bool KnownNotGiven(UINT textNumber)
{
    const ThreadMemo* memo = CurrentMemo();
    return memo != nullptr && memo->notGiven.count(textNumber) != 0;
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
    ThreadMemo* memo = CurrentMemo();
    if (memo == nullptr)
        return nullptr;
    if (const CString* recent = memo->Recent(textNumber))
        return recent;
    const auto found = memo->texts.find(textNumber);
    if (found != memo->texts.end())
        return memo->Remember(textNumber, found->second);
    if (memo->notGiven.count(textNumber) != 0)
        return nullptr;
    // Only a text the component filled in is kept: one it left alone stays as the caller had it.
    CString fetched;
    FetchText(WM_STR_GET_UI_TEXT, textNumber, fetched);
    if (fetched.IsEmpty())
    {
        memo->notGiven.insert(textNumber);
        return nullptr;
    }
    return memo->Remember(textNumber, memo->texts.emplace(textNumber, std::move(fetched)).first->second);
}

void FetchUiText(UINT textNumber, CString& text)
{
    if (const CString* held = MemoizedUiText(textNumber))
        text = *held;
    // An empty text stays empty whatever the component does with a number it gives nothing for; a
    // text of the caller's own is handed to the component as before.
    else if (!text.IsEmpty() || !KnownNotGiven(textNumber))
        FetchText(WM_STR_GET_UI_TEXT, textNumber, text);
}

bool IsUiText(UINT textNumber, const CString& text)
{
    if (CurrentMemo() != nullptr)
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

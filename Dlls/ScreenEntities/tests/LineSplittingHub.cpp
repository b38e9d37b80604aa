/*
 * Answers slot registrations through the real table, formats a kind's text from its number, and
 * cuts a request's text at each CR LF into the caller's string array. A null request, an empty
 * text or another message answers 0.
 */
#include "LineSplittingHub.h"

#include <cstdint>
#include <cstring>

#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

LineSplittingHub::LineSplittingHub(ComponentSlotTable& table)
    : SlotDouble(table, SLOT_HUB, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); }),
      m_slots(table)
{
}

LRESULT LineSplittingHub::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HUB_REGISTER_SLOT)
        return m_slots.RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
    if (message == WM_HUB_UNREGISTER_SLOT)
        return m_slots.UnregisterSlot(reinterpret_cast<HWND>(lParam));
    if (message == WM_HUB_GET_KIND_TEXT && lParam != 0)
    {
        reinterpret_cast<CString*>(lParam)->Format("Kind %d", static_cast<int>(wParam));
        return 1;
    }
    auto* request = reinterpret_cast<TextSplitRequest*>(lParam);
    if (message != WM_HUB_SPLIT_LINES || request == nullptr || request->m_Text.IsEmpty())
        return 0;
    // The request carries the array's address as an integer; lines are appended to what it already
    // holds.
    auto* lines = reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request->m_Value));
    const char* rest = request->m_Text;
    for (const char* end = std::strstr(rest, "\r\n"); end != nullptr; end = std::strstr(rest, "\r\n"))
    {
        lines->Add(CString(rest, static_cast<int>(end - rest)));
        rest = end + 2;
    }
    // The rest is added even when empty: "a\r\n" gives "a" and "".
    lines->Add(rest);
    return 1;
}

/*
 * Sets up a component slot table in a temporary folder and a message-only hub window that serves
 * it. Requests reach HubProc, which finds the object through the window's user data and passes
 * registrations on to m_table; splitting a text needs no object. The set-up stops when the table
 * or the window cannot be made and leaves m_hub null.
 */
#include "SlotTableProcess.h"

#include "Contracts/Hub/HubMessages.h"
#include "TextSplitter.h"

namespace
{
const char kHubClassName[] = "SlotTableProcessHub";
}

// m_folder is declared before m_table, so its path exists here and the folder is removed only
// after the table has gone.
SlotTableProcess::SlotTableProcess() : m_table(m_folder.Path().c_str())
{
    if (!m_table.CreateSlotTable())
        return;
    WNDCLASSA hubClass = {};
    hubClass.lpfnWndProc = &SlotTableProcess::HubProc;
    hubClass.hInstance = GetModuleHandleA(nullptr);
    hubClass.lpszClassName = kHubClassName;
    RegisterClassA(&hubClass); // fails harmlessly when an earlier instance registered it
    m_hub =
        CreateWindowA(kHubClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, hubClass.hInstance, nullptr);
    if (m_hub == nullptr)
        return;
    // Must come before RegisterSlot: HubProc cannot serve registrations without this pointer.
    SetWindowLongPtrA(m_hub, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_table.RegisterSlot(SLOT_HUB, m_hub);
}

SlotTableProcess::~SlotTableProcess()
{
    if (m_hub != nullptr)
    {
        // The hub leaves its slot while its window and the table still exist; the table is closed
        // last.
        m_table.UnregisterSlot(m_hub);
        DestroyWindow(m_hub);
    }
    m_table.CloseSlotTable();
}

LRESULT CALLBACK SlotTableProcess::HubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<SlotTableProcess*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_HUB_REGISTER_SLOT)
    {
        ++self->m_registerRequests;
        return self->m_table.RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
    }
    if (self != nullptr && message == WM_HUB_UNREGISTER_SLOT)
        return self->m_table.UnregisterSlot(reinterpret_cast<HWND>(lParam));
    if (message == WM_HUB_SPLIT_TEXT)
        return SplitText(lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// The program hub's rule without a project: no bracketed index is kept together.
LRESULT SlotTableProcess::SplitText(LPARAM lParam)
{
    auto* request = reinterpret_cast<TextSplitRequest*>(lParam);
    // m_Value carries the address of the sender's CStringArray as a number. Without an array, a
    // text or delimiters the answer is 0 and nothing is split.
    auto* parts = request != nullptr
                      ? reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request->m_Value))
                      : nullptr;
    if (parts == nullptr || request->m_Text.IsEmpty() || request->m_Delimiters.IsEmpty())
        return 0;
    TextSplitter::Split(request->m_Text, request->m_Delimiters, request->m_TrimFlag == 1, FALSE, *parts);
    return 1;
}

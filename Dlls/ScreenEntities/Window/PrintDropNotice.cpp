#include "Window/PrintDropNotice.h"

#include <utility>
#include <vector>

#include "CString.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBox.h"
#include "SlotTable.h"

namespace
{
// The timer of the waiting warnings and what they tell: each message with its number of drops, in
// the order of their first drop. The timer is taken back when the library goes, so that no callback
// can reach unloaded code.
struct PendingTimer
{
    UINT_PTR id = 0;
    std::vector<std::pair<UINT, int>> drops;
    ~PendingTimer()
    {
        if (id != 0)
            KillTimer(nullptr, id);
    }
};

PendingTimer& Pending()
{
    static PendingTimer timer;
    return timer;
}

void Count(std::vector<std::pair<UINT, int>>& drops, UINT messageNumber)
{
    for (std::pair<UINT, int>& drop : drops)
        if (drop.first == messageNumber)
        {
            ++drop.second;
            return;
        }
    drops.emplace_back(messageNumber, 1);
}
} // namespace

void PrintDropNotice::Report(UINT messageNumber)
{
    Count(Pending().drops, messageNumber);
    if (Pending().id != 0)
        return;
    Pending().id = SetTimer(nullptr, 0, 0, &PrintDropNotice::OnTimer);
    // Without a timer the user is told at once rather than not at all.
    if (Pending().id == 0)
        ShowWarnings();
}

bool PrintDropNotice::IsPending()
{
    return Pending().id != 0;
}

void CALLBACK PrintDropNotice::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    Pending().id = 0;
    ShowWarnings();
}

void PrintDropNotice::ShowWarnings()
{
    // Taken first: a drop while a box is open belongs to the next operation.
    const std::vector<std::pair<UINT, int>> drops = std::move(Pending().drops);
    Pending().drops.clear();
    for (const std::pair<UINT, int>& drop : drops)
    {
        CString text, count;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, drop.first, reinterpret_cast<LPARAM>(&text));
        // The text is the string library's: only its one number marker is filled, nothing else is
        // read as a format.
        count.Format("%d", drop.second);
        text.Replace("%d", count);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
}

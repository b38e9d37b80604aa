#include "PrintDropNotice.h"

#include "CString.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "SlotTable.h"

namespace
{
// The timer of the waiting warning; taken back when the library goes, so that no callback can
// reach unloaded code.
struct PendingTimer
{
    UINT_PTR id = 0;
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
} // namespace

void PrintDropNotice::Report()
{
    if (Pending().id != 0)
        return;
    Pending().id = SetTimer(nullptr, 0, 0, &PrintDropNotice::OnTimer);
    // Without a timer the user is told at once rather than not at all.
    if (Pending().id == 0)
        ShowWarning();
}

bool PrintDropNotice::IsPending()
{
    return Pending().id != 0;
}

void CALLBACK PrintDropNotice::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    Pending().id = 0;
    ShowWarning();
}

void PrintDropNotice::ShowWarning()
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_PRINT_ACTIONS_DROPPED,
               reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

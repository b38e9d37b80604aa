#include "Frame/HelpRequest.h"

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

static_assert(sizeof(HELPINFO) == 28, "the hub reads a 28-byte HELPINFO");

void ShowHelpForWindow(HWND window)
{
    ShowHelpForWindow(window, window != nullptr ? ::GetWindowContextHelpId(window) : 0);
}

void ShowHelpForWindow(HWND window, DWORD contextId)
{
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = window != nullptr ? ::GetDlgCtrlID(window) : 0;
    info.hItemHandle = window;
    info.dwContextId = contextId;
    info.MousePos.x = 0;
    info.MousePos.y = 0;
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, reinterpret_cast<LPARAM>(&info));
}

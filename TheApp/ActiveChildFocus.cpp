/*
 * Asks the main window for its active child's handle, then sends WM_SETFOCUS straight to that
 * child instead of calling SetFocus.
 */
#include "ActiveChildFocus.h"

#include "CWnd.h"
#include "Contracts/MainFrame/MainFrameMessages.h"

void RestoreFocusToActiveChild(CWnd* mainWindow)
{
    if (mainWindow == nullptr || mainWindow->GetSafeHwnd() == nullptr)
        return;
    HWND child = nullptr;
    mainWindow->SendMessage(WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, reinterpret_cast<LPARAM>(&child));
    if (child != nullptr)
        ::SendMessageA(child, WM_SETFOCUS, 0, 0);
}

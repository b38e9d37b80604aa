#include "OpenDialogs.h"

#include <commctrl.h>

namespace
{
// The tab control every property sheet holds.
constexpr int kSheetTabControl = 0x3020;

BOOL CALLBACK TakeOpenDialog(HWND window, LPARAM found)
{
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, "#32770") == 0 && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

bool IsPropertySheet(HWND dialog)
{
    HWND tab = ::GetDlgItem(dialog, kSheetTabControl);
    char className[32] = {};
    if (tab != nullptr)
        ::GetClassNameA(tab, className, sizeof className);
    return lstrcmpiA(className, WC_TABCONTROLA) == 0;
}
} // namespace

std::vector<HWND> OpenDialogs::OfThisThread()
{
    std::vector<HWND> dialogs;
    ::EnumThreadWindows(::GetCurrentThreadId(), TakeOpenDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

int OpenDialogs::CancelAll()
{
    const std::vector<HWND> dialogs = OfThisThread();
    for (HWND dialog : dialogs)
    {
        if (IsPropertySheet(dialog))
            ::PostMessageA(dialog, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        else
            ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
    }
    return static_cast<int>(dialogs.size());
}

// The main window's caption: the project's file name and the product title, from the project manager
// and the project database, set on the window the hub names.
#include "CSevaWorkspace.h"

#include "WindowText.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
constexpr char kReadOnlyMark[] = "(Read-Only)";

} // namespace

CString CSevaWorkspace::BuildMainWindowCaption()
{
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(name));
    CString title;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_APP_TITLE, 0, Ptr(title));
    CString caption = name + "." + ProjectExtension(CurrentModel()) + " - " + title;
    int32_t readOnly = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_B, static_cast<WPARAM>(Ptr(readOnly)), 0);
    if (readOnly != 0)
        caption += kReadOnlyMark;
    return caption;
}

LRESULT CSevaWorkspace::OnUpdateTitle(WPARAM, LPARAM)
{
    CString caption = BuildMainWindowCaption();
    HWND mainWindow = GetMainWindow();
    if (mainWindow != nullptr)
        AfxSetWindowText(mainWindow, caption);
    return 1;
}

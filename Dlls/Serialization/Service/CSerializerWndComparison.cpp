// The object file comparison: the open project's folder beside the compare folder the hub keeps, its
// object files and its screen files.
#include "Service/CSerializerWnd.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "SideFiles/ObjectFileComparer.h"
#include "SlotTable.h"

// lParam the comparison record to fill; the hub's answer, 0 (nothing compared) without a compare folder.
LRESULT CSerializerWnd::OnListObjectFiles(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<ObjectFileComparison*>(lParam);
    ProjectSettingsBundle project;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&project));
    CString compareFolder;
    const LRESULT answer =
        SendToSlot(SLOT_HUB, WM_HUB_GET_COMPARE_FOLDER, 0, reinterpret_cast<LPARAM>(&compareFolder));
    if (answer == 0 || list == nullptr)
        return 0;
    ObjectFileComparer comparer(project.m_Settings.m_ProjectFolder, compareFolder, *list);
    comparer.Compare();
    // The screens as the project keeps them: the project database names their files.
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    // The project database numbers the screen kinds as the list does: 0 base, 1 popup.
    for (int32_t kind : {ObjectFileCompareEntry::kBaseScreen, ObjectFileCompareEntry::kPopupScreen})
    {
        CString prefix;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind),
                   reinterpret_cast<LPARAM>(&prefix));
        comparer.CompareScreenFiles(prefix, extension, kind);
    }
    return answer;
}

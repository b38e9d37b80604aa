// The object file comparison: the open project's folder beside the compare folder the hub keeps.
#include "Service/CSerializerWnd.h"

#include "Contracts/Hub/HubMessages.h"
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
    ObjectFileComparer(project.m_Settings.m_ProjectFolder, compareFolder, *list).Compare();
    return answer;
}

// The Seva workspace's settings dialogs: the edited settings become the workspace's, and the panes
// that show them learn what changed.
#include "CSevaWorkspace.h"

#include "Frame/CSevaMainFrame.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
} // namespace

uint32_t CSevaWorkspace::LayoutWord(const OrderedIndexSetting& part)
{
    return part.m_SeparatePartsList;
}

uint32_t CSevaWorkspace::ScreenListWord(const OrderedIndexSetting& part)
{
    return part.m_ShowImageName;
}

void CSevaWorkspace::ApplyEditedSettings(ProjectFlagsSetting& edited, const OrderedIndexSetting& layoutBefore)
{
    BOOL screenListChanged = ScreenListWord(layoutBefore) != ScreenListWord(edited.m_OrderedIndex);
    BOOL layoutChanged = edited.m_OrderedIndex.IsDifferent(layoutBefore);
    ProjectFlagsSetting& settings = UserSettingsRecord();
    settings.CopyFrom(edited);
    HWND mainWindow = GetMainWindow();
    if (layoutChanged && mainWindow != nullptr)
    {
        ::SendMessageA(mainWindow, WM_CORE_MAIN_NOTIFY_PART_PANE, LayoutWord(settings.m_OrderedIndex), 0);
        ::SendMessageA(mainWindow, WM_CORE_MAIN_NOTIFY_TEXT_VIEW, 0,
                       reinterpret_cast<LPARAM>(&settings.m_OrderedIndex));
    }
    SendToSlot(SLOT_ONLINE, WM_ONLINE_SETTINGS_CHANGED, 0, 0);
    if (screenListChanged)
    {
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REFRESH_SCREEN_LIST, 0, 0);
        if (mainWindow != nullptr)
            ::SendMessageA(mainWindow, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
    }
}

LRESULT CSevaWorkspace::OnEditWorkspaceSettings(WPARAM, LPARAM)
{
    ProjectFlagsSetting settings(UserSettingsRecord());
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
    {
        frame->CollectTextViewSettings(settings);
        frame->CollectPartViewSettings(settings);
    }
    OrderedIndexSetting layoutBefore(settings.m_OrderedIndex);
    if (RunLibraryDialog(DLG_WORKSPACE_SETTINGS_PSHEET, &settings.m_OrderedIndex) == IDOK)
        ApplyEditedSettings(settings, layoutBefore);
    return 1;
}

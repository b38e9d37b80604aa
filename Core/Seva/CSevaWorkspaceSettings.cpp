// The Seva workspace's settings dialogs: the edited settings become the workspace's, and the panes
// that show them learn what changed.
#include "CSevaWorkspace.h"

#include "CSevaMainFrame.h"
#include "CoreMessages.h"
#include "EditorCommandMessages.h"
#include "MainFrameMessages.h"
#include "ScreenDocumentMessages.h"
#include "SlotTable.h"
#include "UserSettings.h"

namespace
{
// Lets the user edit a copy of the workspace's settings and, on OK, makes the copy the workspace's
// own record. A snapshot taken before the dialog opens shows afterwards whether the view layout or
// the thumbnail word changed, and the messages for each go out only then. The online slot hears of
// every OK.
constexpr int kWorkspaceSettingsDialog = 103;
} // namespace

SettingsSnapshot CSevaWorkspace::TakeSettingsSnapshot(ProjectFlagsSetting& settings)
{
    // The frame writes into the settings before the snapshot copies them, so whatever it fills in
    // counts as the state before the edit and not as a change the user made.
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->FillViewLayout(settings);
    SettingsSnapshot snapshot;
    snapshot.m_layout.CopyFrom(settings.m_OrderedIndex);
    snapshot.m_screenListWord = UserSettings::Word(settings, UserSetting::ThumbNail);
    return snapshot;
}

// The view layout is the ordered-index part; the screen list shows thumbnails by its own word.
void CSevaWorkspace::ApplyEditedSettings(ProjectFlagsSetting& edited, const SettingsSnapshot& before)
{
    // The record is replaced before the first message, because SendMessage runs the receiver at
    // once and a receiver that reads the workspace's settings must find the new ones.
    UserSettingsRecord().CopyFrom(edited);
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    HWND mainWindow = frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    if (mainWindow != nullptr && edited.m_OrderedIndex.IsDifferent(before.m_layout))
    {
        ::SendMessageA(mainWindow, WM_CORE_MAIN_NOTIFY_PART_PANE,
                       static_cast<WPARAM>(UserSettings::OrderedIndexWord(edited)), 0);
        ::SendMessageA(mainWindow, WM_CORE_MAIN_NOTIFY_SCREEN_LIST, 0,
                       reinterpret_cast<LPARAM>(&edited.m_OrderedIndex));
    }
    SendToSlot(SLOT_ONLINE, WM_ONLINE_SETTINGS_CHANGED, 0, 0);
    if (UserSettings::Word(edited, UserSetting::ThumbNail) != before.m_screenListWord)
    {
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REFRESH_SCREEN_LIST, 0, 0);
        if (mainWindow != nullptr)
            ::SendMessageA(mainWindow, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
    }
}

LRESULT CSevaWorkspace::OnEditWorkspaceSettings(WPARAM, LPARAM)
{
    // The dialog works on this copy, so cancelling leaves the workspace's record as it was; the
    // answer is 1 either way.
    ProjectFlagsSetting settings(UserSettingsRecord());
    SettingsSnapshot before = TakeSettingsSnapshot(settings);
    if (RunLibraryDialog(kWorkspaceSettingsDialog, &settings.m_OrderedIndex) == IDOK)
        ApplyEditedSettings(settings, before);
    return 1;
}

// Security groups of screens: the security component counts the screens that use each group, and the
// engineer gives chosen screens a group through the security dialog.
#include "CScreenListWnd.h"

#include "CDWordArray.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/UserManager/SecurityGroupUse.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Stands in the group field when the chosen screens have different groups. If the dialog hands it
// back unchanged, no screen is touched.
constexpr uint32_t kMixedGroups = static_cast<uint32_t>(-1);

// Group 0 has no use count, so it succeeds without a message. MoveSecurityGroup relies on this at
// both ends: a move from 0 to 5 only adds a use, one from 5 to 0 only gives one back.
LRESULT SendGroupUse(UINT message, uint32_t group, uint32_t key)
{
    if (group == 0)
        return 1;
    SecurityGroupUse use;
    use.m_ScreenKey = key;
    return SendToSlot(SLOT_USER_MANAGER, message, group, Ptr(&use));
}
} // namespace

LRESULT CScreenListWnd::AddGroupUse(uint32_t group, uint32_t key) const
{
    return SendGroupUse(WM_UM_ADD_LIST_USE, group, key);
}

LRESULT CScreenListWnd::RemoveGroupUse(uint32_t group, uint32_t key) const
{
    return SendGroupUse(WM_UM_RELEASE_LIST_USE, group, key);
}

// The new group's use is counted only when the old one could be given back.
LRESULT CScreenListWnd::MoveSecurityGroup(uint32_t oldGroup, uint32_t key, uint32_t newGroup) const
{
    if (oldGroup == newGroup)
        return 1;
    if (RemoveGroupUse(oldGroup, key) == 0)
        return 0;
    return AddGroupUse(newGroup, key);
}

// An open screen's group is in its record; a closed one is read through the preview cache.
BOOL CScreenListWnd::ReadSecurityGroup(uint32_t key, uint32_t& group)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    if (record->m_Window == 0)
    {
        record->m_FilePath = GetScreenFilePath(*record);
        // The load is handed the listed record itself, and the group is taken from that record
        // afterwards. The objects are not needed, so the release follows at once.
        if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) != 1)
            return FALSE;
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
    }
    group = record->m_SecurityGroup;
    return TRUE;
}

LRESULT CScreenListWnd::GiveSecurityGroup(uint32_t key, uint32_t group)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return 0;
    m_currentScreen = record;
    // The use is moved while the record still names the old group; the next line overwrites it.
    MoveSecurityGroup(record->m_SecurityGroup, key, group);
    record->m_SecurityGroup = group;
    // An open screen is only marked modified here; a closed one is loaded, written and released
    // below.
    if (record->m_Window != 0)
        return ::SendMessageA(reinterpret_cast<HWND>(static_cast<uintptr_t>(record->m_Window)),
                              WM_CORE_FRAME_SET_MODIFIED, 0, 1);
    record->m_FilePath = GetScreenFilePath(*record);
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) != 1)
        return 0;
    // The load was given this same record, so the chosen group is set again before the record is
    // written.
    record->m_SecurityGroup = group;
    LRESULT stored = SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(record));
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
    m_modified = 1;
    return stored;
}

LRESULT CScreenListWnd::OnSetScreenSecurityGroup(WPARAM, LPARAM lParam)
{
    auto* keys = reinterpret_cast<const CDWordArray*>(lParam);
    if (keys == nullptr || keys->GetSize() == 0)
        return 0;
    uint32_t common = 0;
    bool first = true;
    for (int i = 0; i < keys->GetSize(); ++i)
    {
        uint32_t group = 0;
        if (!ReadSecurityGroup(keys->GetAt(i), group))
            continue;
        // Groups 3, 3, 5 give 3, 3 and then the mixed value, which ends the loop. Screens that
        // cannot be read are skipped without using up the first turn; if none can be read, the
        // dialog starts with 0.
        common = first || group == common ? group : kMixedGroups;
        if (common == kMixedGroups)
            break;
        first = false;
    }
    ScreenFileRequest dialog;
    dialog.m_SecurityGroup = common;
    LRESULT answer =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SOUND_SELECT_FOR_SCREENS, Ptr(&dialog));
    if (answer != 1 || dialog.m_SecurityGroup == kMixedGroups)
        return answer;
    LRESULT result = 1;
    for (int i = 0; i < keys->GetSize(); ++i)
        result = GiveSecurityGroup(keys->GetAt(i), dialog.m_SecurityGroup);
    // GiveSecurityGroup leaves its screen as the current one. Clearing it keeps a later
    // OnSetOpeningFrame from writing a frame into that record.
    m_currentScreen = nullptr;
    return result;
}

#include "CUserManagerWnd.h"

#include "AccountAddressUses.h"
#include "AccountOptionsFile.h"

#include "CStringArray.h"

#include <set>

#include "CDWordArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/ListNumberExchange.h"
#include "Contracts/UserManager/SecurityGroupUse.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CUserManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_UM_ADD_LIST_USE, OnAddListUse)
    ON_MESSAGE(WM_UM_RELEASE_LIST_USE, OnReleaseListUse)
    ON_MESSAGE(WM_UM_IS_LIST_VISIBLE, OnIsListVisible)
    ON_MESSAGE(WM_UM_GET_LIST_TEXT, OnGetListText)
    ON_MESSAGE(WM_UM_BEGIN_LIBRARY_SCREEN, OnBeginLibraryScreen)
    ON_MESSAGE(WM_UM_END_LIBRARY_SCREEN, OnEndLibraryScreen)
    ON_MESSAGE(WM_SEC_IS_ACTIVE, OnIsActive)
    ON_MESSAGE(WM_SEC_GET_LIST_NUMBERS, OnGetListNumbers)
    ON_MESSAGE(WM_SEC_GET_GROUP_NAMES, OnGetGroupNames)
    ON_MESSAGE(WM_SEC_GET_GROUP_NUMBER, OnGetGroupNumber)
    ON_MESSAGE(WM_UM_SCREEN_SAVED, OnScreenSaved)
    ON_MESSAGE(WM_SEC_GET_GROUP_TABLE, OnGetGroupTable)
    ON_MESSAGE(WM_SEC_SET_GROUP_TABLE, OnSetGroupTable)
    ON_MESSAGE(WM_SEC_GET_SCREEN_GROUPS, OnGetScreenGroups)
    ON_MESSAGE(WM_SEC_TAKE_SCREEN_GROUPS, OnTakeScreenGroups)
    ON_MESSAGE(WM_UM_EXCHANGE_LIST_NUMBERS, OnExchangeListNumbers)
    ON_MESSAGE(WM_SEC_GET_SECURITY_DATA, OnGetSecurityData)
    ON_MESSAGE(WM_SEC_REGISTER_USES, OnRegisterUses)
    ON_MESSAGE(WM_SEC_REMAP_ADDRESSES, OnRemapAddresses)
    ON_MESSAGE(WM_SEC_CHECK_ADDRESSES, OnCheckAddresses)
    ON_MESSAGE(WM_SEC_GET_SECURITY_RECORD, OnGetSecurityRecord)
    ON_MESSAGE(WM_SEC_SET_SECURITY_RECORD, OnSetSecurityRecord)
    ON_MESSAGE(WM_SEC_LOAD_PROJECT, OnLoadProject)
    ON_MESSAGE(WM_SEC_GET_MODIFIED, OnGetModified)
    ON_MESSAGE(WM_SEC_SET_MODIFIED, OnSetModified)
    ON_MESSAGE(WM_UM_EDIT_GROUPS, OnEditGroups)
    ON_MESSAGE(WM_SEC_EDIT, OnEditSecurity)
    ON_MESSAGE(WM_SEC_SETTINGS, OnSecuritySettings)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The text mode with no text: the project manager's start then shows no security dialog and goes on.
constexpr uint32_t kSecurityTextMode = 1;
} // namespace

CUserManagerWnd::CUserManagerWnd()
{
    m_securityRecord.m_ListFlag5 = kSecurityTextMode;
}

int CUserManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_USER_MANAGER);
}

namespace
{
constexpr uint32_t kScreenGroupUse = 5;

// The owner of a use: a whole screen (a SecurityGroupUse, whose first word is its use kind 5, a value
// the table address that starts every ScreenObjectRecord can never have) by its key with reference 0,
// or a part by the record's screen key and its first object reference.
bool UseOwner(LPARAM lParam, uint32_t& screenKey, uint32_t& reference)
{
    if (lParam == 0)
        return false;
    const auto* screen = reinterpret_cast<const SecurityGroupUse*>(lParam);
    if (screen->m_Kind == kScreenGroupUse)
    {
        screenKey = screen->m_ScreenKey;
        reference = 0;
        return true;
    }
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    screenKey = record->m_OwnerKey;
    reference = record->m_Objects.GetObjectReference(0);
    return true;
}
} // namespace

LRESULT CUserManagerWnd::OnAddListUse(WPARAM wParam, LPARAM lParam)
{
    uint32_t key = 0;
    uint32_t reference = 0;
    return UseOwner(lParam, key, reference) && m_lists.AddUse(static_cast<int32_t>(wParam), key, reference);
}

LRESULT CUserManagerWnd::OnReleaseListUse(WPARAM wParam, LPARAM lParam)
{
    uint32_t key = 0;
    uint32_t reference = 0;
    return UseOwner(lParam, key, reference) && m_lists.ReleaseUse(static_cast<int32_t>(wParam), key, reference);
}

LRESULT CUserManagerWnd::OnIsListVisible(WPARAM wParam, LPARAM lParam)
{
    const auto* filter = reinterpret_cast<const int16_t*>(wParam);
    if (filter == nullptr)
        return 0;
    return m_lists.IsVisible(*filter, static_cast<int32_t>(lParam)) ? 1 : 0;
}

// Inside a library-screen bracket the number travels in the high 16 bits.
LRESULT CUserManagerWnd::OnGetListText(WPARAM wParam, LPARAM lParam)
{
    auto* text = reinterpret_cast<CString*>(lParam);
    if (text == nullptr)
        return 0;
    const int32_t list = m_libraryBrackets > 0 ? static_cast<int32_t>(wParam >> 16) : static_cast<int32_t>(wParam);
    return m_lists.GetText(list, *text) ? 1 : 0;
}

LRESULT CUserManagerWnd::OnBeginLibraryScreen(WPARAM, LPARAM)
{
    ++m_libraryBrackets;
    return 1;
}

LRESULT CUserManagerWnd::OnEndLibraryScreen(WPARAM, LPARAM)
{
    if (m_libraryBrackets == 0)
        return 0;
    --m_libraryBrackets;
    return 1;
}

// lParam int32_t* or null: receives the answer too. Parts and screens can be given groups once the
// project names one (the accounts sheet's OK gives a new project its built-in groups), and while any
// still uses one.
LRESULT CUserManagerWnd::OnIsActive(WPARAM, LPARAM lParam)
{
    const int32_t inUse = m_lists.AnyInUse() || HasNamedGroup() ? 1 : 0;
    if (auto* active = reinterpret_cast<int32_t*>(lParam))
        *active = inUse;
    return inUse;
}

// The text of every list, list 1 first: the security groups 0 onwards as the editor offers them.
LRESULT CUserManagerWnd::OnGetGroupNames(WPARAM, LPARAM lParam)
{
    auto* names = reinterpret_cast<CStringArray*>(lParam);
    if (names == nullptr)
        return 0;
    names->RemoveAll();
    CString text;
    for (int32_t list = 1; list <= NumberedLists::kListCount; ++list)
        if (m_lists.GetText(list, text))
            names->Add(text);
    return 1;
}

// Every defined list by its number, ascending; the array is emptied first.
LRESULT CUserManagerWnd::OnGetListNumbers(WPARAM, LPARAM lParam)
{
    auto* numbers = reinterpret_cast<CDWordArray*>(lParam);
    if (numbers == nullptr)
        return 0;
    numbers->RemoveAll();
    for (int32_t list = 1; list <= NumberedLists::kListCount; ++list)
        if (m_lists.Exists(list))
            numbers->Add(static_cast<DWORD>(list));
    return 1;
}

LRESULT CUserManagerWnd::OnScreenSaved(WPARAM, LPARAM lParam)
{
    const auto* saved = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    if (saved == nullptr)
        return 0;
    std::set<uint32_t> references;
    for (int i = 0; i < saved->m_Objects.GetItemCount(); ++i)
        if (uint32_t reference = saved->m_Objects.GetObjectReference(i))
            references.insert(reference);
    m_lists.KeepPartUses(saved->m_OwnerKey, references);
    return 1;
}

// Every list as a slot of its number and text; the table is emptied first.
LRESULT CUserManagerWnd::OnGetGroupTable(WPARAM, LPARAM lParam)
{
    auto* table = reinterpret_cast<SecurityGroupTable*>(lParam);
    if (table == nullptr)
        return 0;
    table->m_Slots.RemoveAll();
    for (int32_t list = 1; list <= NumberedLists::kListCount; ++list)
    {
        SecurityGroupSlot slot;
        slot.m_Group = static_cast<uint32_t>(list);
        m_lists.GetText(list, slot.m_Name);
        table->m_Slots.Add(slot);
    }
    return 1;
}

// The texts of the table's groups; nothing changes when a slot names no list.
LRESULT CUserManagerWnd::OnSetGroupTable(WPARAM, LPARAM lParam)
{
    const auto* table = reinterpret_cast<const SecurityGroupTable*>(lParam);
    if (table == nullptr)
        return 0;
    for (int i = 0; i < table->m_Slots.GetSize(); ++i)
        if (!m_lists.Exists(static_cast<int32_t>(table->m_Slots[i].m_Group)))
            return 0;
    for (int i = 0; i < table->m_Slots.GetSize(); ++i)
        m_lists.SetText(static_cast<int32_t>(table->m_Slots[i].m_Group), table->m_Slots[i].m_Name);
    return 1;
}

// The groups the screen uses, by number and text, then those its file named that are not among them;
// the table is emptied first.
LRESULT CUserManagerWnd::OnGetScreenGroups(WPARAM wParam, LPARAM lParam)
{
    auto* table = reinterpret_cast<SecurityGroupTable*>(lParam);
    if (table == nullptr)
        return 0;
    const uint32_t screenKey = static_cast<uint32_t>(wParam);
    table->m_Slots.RemoveAll();
    std::set<CString> names;
    for (int32_t list : m_lists.ListsUsedOn(screenKey))
    {
        SecurityGroupSlot slot;
        slot.m_Group = static_cast<uint32_t>(list);
        m_lists.GetText(list, slot.m_Name);
        names.insert(slot.m_Name);
        table->m_Slots.Add(slot);
    }
    auto named = m_screenGroups.find(screenKey);
    if (named != m_screenGroups.end())
        for (int i = 0; i < named->second.m_Slots.GetSize(); ++i)
            if (names.insert(named->second.m_Slots[i].m_Name).second)
                table->m_Slots.Add(named->second.m_Slots[i]);
    return 1;
}

// The groups a screen's file named, kept for the screen in place of earlier ones.
LRESULT CUserManagerWnd::OnTakeScreenGroups(WPARAM wParam, LPARAM lParam)
{
    const auto* table = reinterpret_cast<const SecurityGroupTable*>(lParam);
    if (table == nullptr)
        return 0;
    SecurityGroupTable& kept = m_screenGroups[static_cast<uint32_t>(wParam)];
    kept.m_Slots.RemoveAll();
    for (int i = 0; i < table->m_Slots.GetSize(); ++i)
        kept.m_Slots.Add(table->m_Slots[i]);
    return 1;
}

// A library screen's parts may name lists the project does not define; on their new screen such a
// number becomes 0 (no list), so that no part points into a list that is not there.
LRESULT CUserManagerWnd::OnExchangeListNumbers(WPARAM, LPARAM lParam)
{
    auto* exchange = reinterpret_cast<ObjectTextRecord*>(lParam);
    if (exchange == nullptr)
        return 0;
    for (int32_t* number : {&ListNumberExchange::ListNumber1(*exchange), &ListNumberExchange::ListNumber2(*exchange)})
        if (*number != 0 && !m_lists.Exists(*number))
            *number = 0;
    return 1;
}

// Every group with its text and its uses; a use names its screen by the kind and number the project
// manager gives for the screen key (kind -1 and number 0 when it gives none) and its object by reference.
LRESULT CUserManagerWnd::OnGetSecurityData(WPARAM, LPARAM lParam)
{
    auto* data = reinterpret_cast<SecurityDataRecord*>(lParam);
    if (data == nullptr)
        return 0;
    for (int32_t list = 1; list <= NumberedLists::kListCount; ++list)
    {
        auto* group = new SecurityGroupRecord;
        group->m_Head.m_Index = static_cast<int16_t>(list);
        m_lists.GetText(list, group->m_Head.m_Name);
        for (const auto& [screenKey, reference] : m_lists.UsesOf(list))
        {
            auto* use = new IndexedTextRecord;
            int32_t packed = 0;
            if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, screenKey,
                           reinterpret_cast<LPARAM>(&packed)) == 1)
            {
                use->m_Index = packed & 0xFFFF;
                use->m_ScreenNumber = static_cast<uint32_t>(packed) >> 16;
            }
            use->m_ObjectNumber = reference;
            group->m_Uses.Add(TakeOwnership(use));
        }
        data->m_Groups.Add(TakeOwnership(group));
    }
    return 1;
}

// The accounts' login and logout addresses: a use each, after the project manager dropped every use.
LRESULT CUserManagerWnd::OnRegisterUses(WPARAM, LPARAM)
{
    AccountAddressUses::Take(m_securityRecord);
    return 1;
}

// The accounts' addresses take the handles that replace theirs; the groups and lists hold none.
LRESULT CUserManagerWnd::OnRemapAddresses(WPARAM, LPARAM lParam)
{
    const auto* notice = reinterpret_cast<const DeviceReplacementNotice*>(lParam);
    if (notice == nullptr)
        return 0;
    AccountAddressUses::Remap(m_securityRecord, notice->m_Handles);
    return 1;
}

// Only the accounts' addresses can be faulty: switched on and not set, or listed as faulty.
LRESULT CUserManagerWnd::OnCheckAddresses(WPARAM, LPARAM lParam)
{
    auto* answer = reinterpret_cast<int32_t*>(lParam);
    if (answer == nullptr)
        return 0;
    *answer = AccountAddressUses::AllSet(m_securityRecord) ? 1 : 0;
    return 1;
}

LRESULT CUserManagerWnd::OnGetSecurityRecord(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<AddressListSetting*>(lParam);
    if (record == nullptr)
        return 0;
    *record = m_securityRecord;
    return 1;
}

// The record handed over (a project's security data read, or a text table's import) replaces the
// project's at once. Its group names, read from the project file, name their lists: the security
// data written for the project then keeps them.
LRESULT CUserManagerWnd::OnSetSecurityRecord(WPARAM, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const AddressListSetting*>(lParam);
    if (record == nullptr)
        return 0;
    AccountAddressUses::Move(m_securityRecord, *record);
    m_securityRecord = *record;
    for (int i = 0; i < record->m_Names.GetSize(); ++i)
    {
        const auto* name = static_cast<const IndexedNameSetting*>(record->m_Names[i]);
        if (name != nullptr && !name->m_Name.IsEmpty())
            m_lists.SetText(name->m_Index, name->m_Name);
    }
    m_recordHandedOver = true;
    return 1;
}

// Loading the project's security data: 0 when none was handed over since the last load, so the
// project keeps what it had. The account sheets' settings that the project file cannot hold come from
// the project folder's own file.
LRESULT CUserManagerWnd::OnLoadProject(WPARAM, LPARAM)
{
    const bool handedOver = m_recordHandedOver;
    m_recordHandedOver = false;
    if (handedOver)
        AccountOptionsFile::Load(ProjectFolder(), m_securityRecord);
    return handedOver ? 1 : 0;
}

// An edit taken by OK is a change of the project until it is saved: the project manager asks before
// its save and its close questions, and writes the project files only when someone holds a change.
LRESULT CUserManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    auto* flag = reinterpret_cast<int32_t*>(lParam);
    if (flag == nullptr)
        return 0;
    if (m_modified)
        *flag = 1;
    return 1;
}

// Marked unmodified once the project was saved or loaded: what is held is then the project's, and the
// settings the project file cannot hold go into the project folder beside it. A folder that did not
// take them leaves the change standing. Marked modified, nothing is written.
LRESULT CUserManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    const auto* flag = reinterpret_cast<const int32_t*>(lParam);
    if (flag == nullptr)
        return 0;
    if (*flag != 0)
    {
        m_modified = true;
        return 0;
    }
    if (!AccountOptionsFile::Save(ProjectFolder(), m_securityRecord))
        return 0;
    m_modified = false;
    return 1;
}

CString CUserManagerWnd::ProjectFolder()
{
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}

bool CUserManagerWnd::HasNamedGroup() const
{
    for (int i = 0; i < m_securityRecord.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(m_securityRecord.m_Names[i]);
        if (entry != nullptr && entry->m_Index > 0 && !entry->m_Name.IsEmpty())
            return true;
    }
    return false;
}

// The named groups' texts become their lists' texts, so that a part's list shows the group's name.
void CUserManagerWnd::TakeGroupNames()
{
    for (int i = 0; i < m_securityRecord.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(m_securityRecord.m_Names[i]);
        if (entry != nullptr && !entry->m_Name.IsEmpty())
            m_lists.SetText(entry->m_Index, entry->m_Name);
    }
}

bool CUserManagerWnd::FindGroup(const CString& name, int32_t& number) const
{
    if (name.IsEmpty())
        return false;
    for (int32_t list = 1; list <= NumberedLists::kListCount; ++list)
    {
        CString text;
        if (m_lists.GetText(list, text) && text == name)
        {
            number = list;
            return true;
        }
    }
    for (int i = 0; i < m_securityRecord.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(m_securityRecord.m_Names[i]);
        if (entry != nullptr && entry->m_Index >= 0 && entry->m_Name == name)
        {
            number = entry->m_Index;
            return true;
        }
    }
    return false;
}

// The group dialog of this stand-in chooses the group the request names: 1 with its number, 0 for a
// request of another kind or a name no group has (nothing chosen).
// The group dialog of the series' dialog library (code 106) runs on a copy of the project's groups;
// on OK the groups it added, renamed or deleted, with the users' group sets and the usage lists, are
// the project's, and its chosen group answers. Without a dialog loader the named group answers.
LRESULT CUserManagerWnd::OnEditGroups(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<AddressListSetting*>(lParam);
    if (request == nullptr || request->m_ListFlag5 != UM_EDIT_GROUPS_REQUEST)
        return 0;
    if (GetSlotWindow(SLOT_DIALOG_LOADER) == nullptr)
    {
        int32_t number = 0;
        if (!FindGroup(request->m_GroupChoiceName, number))
            return 0;
        request->m_GroupChoiceNumber = static_cast<uint32_t>(number);
        return 1;
    }
    AddressListSetting edited(m_securityRecord);
    edited.m_GroupChoiceName = request->m_GroupChoiceName;
    if (!RunGroupDialog(UM_EDIT_GROUPS_REQUEST, edited))
        return 0;
    request->m_GroupChoiceName = edited.m_GroupChoiceName;
    request->m_GroupChoiceNumber = edited.m_GroupChoiceNumber;
    return 1;
}

// The group dialog of the dialog library on the copy with the request code; on OK the groups, the users'
// group sets and the usage lists it edited are the project's.
bool CUserManagerWnd::RunGroupDialog(uint32_t requestCode, AddressListSetting& edited)
{
    edited.m_ListFlag5 = requestCode;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SECURITY_GROUP, reinterpret_cast<LPARAM>(&edited)) != IDOK)
        return false;
    m_securityRecord.m_Names = edited.m_Names;
    m_securityRecord.m_PortAddresses = edited.m_PortAddresses;
    m_securityRecord.m_TextArrays = edited.m_TextArrays;
    TakeGroupNames();
    m_modified = true;
    return true;
}

// The editor's security settings (the project tree's "Security Options"): the project's groups to add,
// rename or delete in the group dialog; 1 when it ended with OK.
LRESULT CUserManagerWnd::OnSecuritySettings(WPARAM, LPARAM)
{
    AddressListSetting edited(m_securityRecord);
    return RunGroupDialog(UM_MANAGE_GROUPS_REQUEST, edited) ? 1 : 0;
}

// A library screen shares the project's groups here: the name's number whatever the screen key.
LRESULT CUserManagerWnd::OnGetGroupNumber(WPARAM wParam, LPARAM lParam)
{
    const auto* name = reinterpret_cast<const CString*>(wParam);
    auto* number = reinterpret_cast<int32_t*>(lParam);
    if (name == nullptr || number == nullptr)
        return 0;
    return FindGroup(*name, *number) ? 1 : 0;
}

// The sheet works on fifteen group slots whose first three hold the built-in groups, named by their
// texts; a record without them (a new project) gets them before the sheet opens. Nothing changes
// unless the sheet answers OK; then the uses of the addresses it set move with the record.
LRESULT CUserManagerWnd::OnEditSecurity(WPARAM, LPARAM)
{
    AddressListSetting edited(m_securityRecord);
    while (edited.m_Names.GetSize() < 15)
        edited.m_Names.Add(std::make_unique<IndexedNameSetting>());
    const int builtIn[3] = {TXT_UI_GROUP_ADMINISTRATORS, TXT_UI_GROUP_MAINTENANCE, TXT_UI_GROUP_OPERATORS};
    for (int slot = 0; slot < 3; ++slot)
    {
        auto* group = static_cast<IndexedNameSetting*>(edited.m_Names[slot]);
        if (group == nullptr || !group->m_Name.IsEmpty())
            continue;
        CString name;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, static_cast<WPARAM>(builtIn[slot]), reinterpret_cast<LPARAM>(&name));
        if (name.IsEmpty())
            continue;
        group->m_Index = static_cast<int16_t>(slot + 1);
        group->m_Name = name;
    }
    edited.m_ListFlag5 = 0;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_USER_PASSWORD_PSHEET, reinterpret_cast<LPARAM>(&edited)) != IDOK)
        return 0;
    AccountAddressUses::Move(m_securityRecord, edited);
    m_securityRecord = edited;
    TakeGroupNames();
    m_modified = true;
    return 1;
}

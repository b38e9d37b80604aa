/*
 * Fills group lists from the user manager's records and turns a selection back into a group
 * number, with messages to the manager's slot for the data. Fill adds the entries and selects one,
 * and ShowLibraryName may then lay a library's own name over the list. EditGroups runs the group
 * dialog, and AppliedGroup reads the number for the record. The owner screen, library flag and
 * rule given to the constructor steer these steps and stay unchanged. EditGroups opens the library
 * bracket itself, whereas the other methods leave that to the caller.
 */
#include "CommonPages/SecurityGroupLists.h"

#include "CustomControls/CDisabledItemComboBox.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr WPARAM kLibraryBracket = 1;
constexpr WPARAM kWholeSecurityRecord = 1;
} // namespace

// The destructor sends the matching end message under the same flag, so begin and end stay paired
// on every way out of the scope.
SecurityGroupLists::LibraryScope::LibraryScope(bool libraryScreen) : m_open(libraryScreen)
{
    if (m_open)
        SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, kLibraryBracket, 0);
}

SecurityGroupLists::LibraryScope::~LibraryScope()
{
    if (m_open)
        SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, kLibraryBracket, 0);
}

SecurityGroupLists::SecurityGroupLists(uint32_t ownerScreen, bool libraryScreen, const Rule& rule)
    : m_ownerScreen(ownerScreen), m_libraryScreen(libraryScreen), m_rule(rule)
{
}

bool SecurityGroupLists::IsLibraryScreen(uint32_t ownerScreen)
{
    return SendToProjectManager(WM_PM_IS_LIBRARY_SCREEN, ownerScreen, 0) != 0;
}

bool SecurityGroupLists::AreAvailable()
{
    // Starts at 0, so the answer is false unless the receiver writes something else.
    int32_t available = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&available));
    return available != 0;
}

int SecurityGroupLists::FindExact(const CComboBox& list, const CString& wanted)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text;
        list.GetLBText(i, text);
        if (text == wanted)
            return i;
    }
    return -1;
}

// Gives an empty text without a selection, since GetLBText needs a real index.
CString SecurityGroupLists::SelectedText(const CComboBox& list)
{
    CString text;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

// The selection is found by text after all entries are in, because an earlier position could shift
// if the list sorts its items.
void SecurityGroupLists::Fill(CDisabledItemComboBox& list, int32_t number) const
{
    list.ResetContent();
    const CString none = UiText(TXT_UI_NO_USER_GROUP);
    AddressListSetting groups;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, kWholeSecurityRecord, reinterpret_cast<LPARAM>(&groups));
    list.SetItemData(list.AddString(none), 0);
    CString wanted = number == 0 ? none : CString();
    for (int i = 0; i < groups.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(groups.m_Names[i]);
        if (entry == nullptr || entry->m_Name.IsEmpty())
            continue;
        // Only the low 16 bits count and are read as signed, so an index of 0xFFFF becomes -1,
        // which matches no requested number.
        const int32_t group = static_cast<int16_t>(entry->m_Index);
        list.SetItemData(list.AddString(entry->m_Name), static_cast<DWORD_PTR>(group));
        // No break here: a later entry with the same number replaces the name.
        if (number > 0 && group == number)
            wanted = entry->m_Name;
    }
    int selection = wanted.IsEmpty() ? -1 : FindExact(list, wanted);
    // With kCommonPages an unnamed group 2 selects position 0 and an unnamed group 5 selects
    // nothing; with kAlarmPages an unnamed group 2 selects nothing either.
    if (selection < 0 && number >= m_rule.noneFrom && number <= m_rule.noneTo)
        selection = 0;
    list.SetCurSel(selection);
}

void SecurityGroupLists::ShowLibraryName(CDisabledItemComboBox& list, int32_t number) const
{
    if (!m_libraryScreen || number <= m_rule.ownGroupsAbove || list.GetSafeHwnd() == nullptr)
        return;
    CString name;
    // The number goes into the high word and the screen into the low word: group 4 on screen 2
    // gives 0x00040002.
    const WPARAM request = (static_cast<WPARAM>(number) << 16) | (m_ownerScreen & 0xFFFF);
    SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, request, reinterpret_cast<LPARAM>(&name));
    list.SetDisplayText(name);
}

bool SecurityGroupLists::EditGroups(const CComboBox& list, int32_t& number) const
{
    AddressListSetting request;
    request.m_ListFlag5 = UM_EDIT_GROUPS_REQUEST;
    request.m_GroupChoiceName = SelectedText(list);
    LRESULT answer = 0;
    {
        // The inner block closes the bracket as soon as the dialog's answer is in, before the
        // answer is judged.
        LibraryScope scope(m_libraryScreen);
        answer = SendToSlot(SLOT_USER_MANAGER, WM_UM_EDIT_GROUPS, m_ownerScreen, reinterpret_cast<LPARAM>(&request));
    }
    // Any other answer leaves the caller's number untouched.
    if (answer != 1)
        return false;
    const int32_t chosen = static_cast<int32_t>(request.m_GroupChoiceNumber);
    // Negative choices become 0, no group.
    number = chosen > 0 ? chosen : 0;
    return true;
}

// Sends no bracket of its own, so for a library screen the caller must hold a LibraryScope around
// the call. The group is written only when the result is true.
bool SecurityGroupLists::AppliedGroup(const CComboBox& list, uint32_t& group) const
{
    if (list.GetSafeHwnd() == nullptr || list.GetCurSel() < 0 || list.GetCurSel() >= list.GetCount())
        return false;
    // A named copy is needed, because the request below passes its address.
    CString text = SelectedText(list);
    if (m_libraryScreen)
    {
        // The int carries the screen in and the group out: a name the user manager does not know
        // (the none entry among them) leaves the screen there, which is no group.
        int32_t number = static_cast<int32_t>(m_ownerScreen);
        const LRESULT found = SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&text),
                                         reinterpret_cast<LPARAM>(&number));
        // The number counts only with an answer of 1; otherwise it may still hold the screen.
        group = found == 1 ? static_cast<uint32_t>(number) : 0;
    }
    else
        group = text.IsEmpty() ? 0 : static_cast<uint32_t>(list.GetItemData(list.GetCurSel()));
    return true;
}

/*
 * Edits the timed value, the input option and the two user group numbers of a PartsRecord on a
 * property page. Group names come from the user manager through slot messages, and each list item
 * carries its group number as item data. A group choice goes to the record at once, while the
 * other settings are read from the controls by SaveOptions when the page is left, committed or
 * confirmed. For a part on a library screen, requests that read or edit groups are wrapped in a
 * LibraryAccess bracket. A group number without a list entry is kept by leaving its list
 * unselected.
 */
#include "CCommonOptionsPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CPartsObjectPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CCommonOptionsPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonOptionsPPage, CPartPropertyPage)
    ON_COMMAND(IDC_OPTIONS_TIMED, OnTimedOption)
    ON_COMMAND(IDC_OPTIONS_FIRST_GROUP_EDIT, OnEditFirstGroups)
    ON_COMMAND(IDC_OPTIONS_SECOND_GROUP_EDIT, OnEditSecondGroups)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr WPARAM kLibraryAccess = 1;
constexpr int kTimedValueDigits = 3;
// A user group number above this one is a group of its own; 1 to 3 fall back to the first entry.
constexpr int32_t kLastFixedGroup = 3;

// Every user-manager request for a part on a library screen lies inside this bracket.
class LibraryAccess
{
public:
    // The flag is kept so that the destructor ends just what was begun; for a part outside a
    // library screen the object sends nothing.
    explicit LibraryAccess(bool libraryScreen) : m_open(libraryScreen)
    {
        if (m_open)
            SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, kLibraryAccess, 0);
    }
    ~LibraryAccess()
    {
        if (m_open)
            SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, kLibraryAccess, 0);
    }
    // A copy would send a second end message for a single begin, so copying is ruled out.
    LibraryAccess(const LibraryAccess&) = delete;
    LibraryAccess& operator=(const LibraryAccess&) = delete;

private:
    bool m_open;
};

// Gives an empty text when nothing is selected, so it can be called without a test.
CString SelectedText(const CComboBox& list)
{
    CString text;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

// Needs a selection: without one GetItemData answers CB_ERR, which would come out as group number
// -1. The callers test GetCurSel first.
int32_t SelectedValue(const CComboBox& list)
{
    return static_cast<int32_t>(list.GetItemData(list.GetCurSel()));
}

// The input option lies in the figure part's first option word.
uint32_t& InputOption(PartsRecord& record)
{
    // A reference is returned so that SaveOptions can assign through it straight into the record.
    return record.m_field9[0];
}
} // namespace

// Dynamic creation needs a constructor without arguments. Such a page has no record, which is why
// the methods test Parts() before using it.
CCommonOptionsPPage::CCommonOptionsPPage() : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, nullptr) {}

CCommonOptionsPPage::CCommonOptionsPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, record)
{
    if (record == nullptr)
        return;
    m_timedValue = static_cast<int16_t>(record->m_Number);
    m_firstNumber = static_cast<int32_t>(record->FirstSecurityNumber());
    m_secondNumber = static_cast<int32_t>(record->SecondSecurityNumber());
    // Asked once for the record's owner and kept; the answer later decides between item data and
    // the user manager's own numbers.
    m_libraryScreen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, record->m_OwnerKey, 0) != 0;
}

CCommonOptionsPPage::~CCommonOptionsPPage() = default;

uint32_t CCommonOptionsPPage::OwnerScreen() const
{
    return Parts() != nullptr ? Parts()->m_OwnerKey : 0;
}

// Buttons and inputs (and a record without a kind) have the input option.
bool CCommonOptionsPPage::HasInputOption() const
{
    // A page without a record counts as type 0 and therefore shows the option, unchecked. Type 526
    // has it as well, while 509 does not and gets the box hidden.
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    return type == 0 || (type >= 501 && type <= 508) || type == 526 || type == 535;
}

BOOL CCommonOptionsPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The lists must be attached before they are filled, because FillGroupList works through these
    // two members.
    m_firstGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_FIRST_GROUP));
    m_secondGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_SECOND_GROUP));
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_SPIN, UDM_SETRANGE32, 0, kMaxTimedValue);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, EM_LIMITTEXT, kTimedValueDigits, 0);
    if (Parts() != nullptr)
    {
        m_timedValue = static_cast<int16_t>(Parts()->m_Number);
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_TIMED, Parts()->m_NumberEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_firstNumber = static_cast<int32_t>(Parts()->FirstSecurityNumber());
        m_secondNumber = static_cast<int32_t>(Parts()->SecondSecurityNumber());
    }
    FillFirstGroupList();
    FillSecondGroupList();
    if (HasInputOption())
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_INPUT,
                         Parts() != nullptr && InputOption(*Parts()) != 0 ? BST_CHECKED : BST_UNCHECKED);
    else
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_INPUT), SW_HIDE);
    return TRUE;
}

// The first entry (UI text 7, value 0), then every named group; the group of the number is selected
// by its name, the first entry for no group or a fixed group without a name of its own.
void CCommonOptionsPPage::FillGroupList(CDisabledItemComboBox& list, int32_t number)
{
    list.ResetContent();
    const CString noGroup = UiText(TXT_UI_NO_USER_GROUP);
    AddressListSetting groups;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, 1, reinterpret_cast<LPARAM>(&groups));
    list.SetItemData(list.AddString(noGroup), 0);
    // For a number above 0 this stays empty until an entry with that number turns up, and the
    // empty text later tells that none was found.
    CString wanted = number > 0 ? CString() : noGroup;
    for (int i = 0; i < groups.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(groups.m_Names[i]);
        // A slot without a name is not offered, so a number pointing to it counts as not found.
        if (entry == nullptr || entry->m_Name.IsEmpty())
            continue;
        list.SetItemData(list.AddString(entry->m_Name), static_cast<DWORD_PTR>(static_cast<int32_t>(entry->m_Index)));
        if (number > 0 && entry->m_Index == number)
            wanted = entry->m_Name;
    }
    int selection = 0;
    // The item is looked up by text, since a sorted list may place it elsewhere than it was added.
    // Of two groups with equal names the first one is selected.
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text;
        list.GetLBText(i, text);
        if (text == wanted)
        {
            selection = i;
            break;
        }
    }
    // Number 2 without a named entry keeps row 0, but number 7 without one gets no selection.
    // AppliedGroup then returns false and the 7 stays in the record instead of being replaced by
    // 0.
    if (wanted.IsEmpty() && number > kLastFixedGroup)
        selection = -1;
    list.SetCurSel(selection);
    if (m_libraryScreen)
        ShowLibraryGroupNames();
}

void CCommonOptionsPPage::FillFirstGroupList()
{
    FillGroupList(m_firstGroup, m_firstNumber);
}

void CCommonOptionsPPage::FillSecondGroupList()
{
    // Starts at 0, so the group controls of both lists are disabled unless the user manager
    // reports otherwise.
    int32_t enabled = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&enabled));
    for (int id : {IDC_OPTIONS_GROUPS_LABEL, IDC_OPTIONS_SECOND_GROUP_LABEL, IDC_OPTIONS_FIRST_GROUP,
                   IDC_OPTIONS_FIRST_GROUP_EDIT, IDC_OPTIONS_FIRST_GROUP_LABEL, IDC_OPTIONS_SECOND_GROUP,
                   IDC_OPTIONS_SECOND_GROUP_EDIT})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enabled != 0);
    FillGroupList(m_secondGroup, m_secondNumber);
}

// A library screen keeps its own names for its groups: a group of its own shows that name.
void CCommonOptionsPPage::ShowLibraryGroupNames()
{
    // The bracket is opened unconditionally because FillGroupList calls this for library screens
    // only.
    LibraryAccess access(true);
    const struct
    {
        CDisabledItemComboBox& list;
        int32_t number;
    } lists[] = {{m_firstGroup, m_firstNumber}, {m_secondGroup, m_secondNumber}};
    for (const auto& entry : lists)
    {
        // The first list is filled before the second, and both are visited each time, so a list
        // that is not attached yet is passed over.
        if (entry.number <= kLastFixedGroup || entry.list.GetSafeHwnd() == nullptr)
            continue;
        CString name;
        // The group number goes into the high word and the low 16 bits of the screen key into the
        // low word: group 5 on screen 0x12 gives 0x00050012.
        const WPARAM request = (static_cast<WPARAM>(entry.number) << 16) | (OwnerScreen() & 0xFFFF);
        SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, request, reinterpret_cast<LPARAM>(&name));
        entry.list.SetDisplayText(name);
    }
}

BOOL CCommonOptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_OPTIONS_FIRST_GROUP)
    {
        GroupChosen(m_firstGroup, m_firstNumber, true);
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_OPTIONS_SECOND_GROUP)
    {
        GroupChosen(m_secondGroup, m_secondNumber, false);
        return TRUE;
    }
    // The other notifications have to reach the base class, which leads to the message map; the
    // timed box and the two edit buttons are handled there.
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

void CCommonOptionsPPage::GroupChosen(CDisabledItemComboBox& list, int32_t& number, bool first)
{
    if (list.GetCurSel() < 0)
        return;
    // The number is a reference to the page's member, so the member and the record change together
    // and a later refill selects the same group.
    number = SelectedValue(list);
    if (Parts() != nullptr)
        (first ? Parts()->FirstSecurityNumber() : Parts()->SecondSecurityNumber()) = static_cast<uint32_t>(number);
}

void CCommonOptionsPPage::OnEditFirstGroups()
{
    EditGroups(m_firstGroup, m_firstNumber);
}

void CCommonOptionsPPage::OnEditSecondGroups()
{
    EditGroups(m_secondGroup, m_secondNumber);
}

// The user manager's group dialog, opened on the selected group; both lists are filled anew after it.
void CCommonOptionsPPage::EditGroups(CDisabledItemComboBox& list, int32_t& number)
{
    AddressListSetting request;
    request.m_ListFlag5 = UM_EDIT_GROUPS_REQUEST;
    request.m_GroupChoiceName = SelectedText(list);
    LRESULT answer = 0;
    {
        // The inner block closes the bracket before the lists are filled again, as
        // ShowLibraryGroupNames opens one of its own.
        LibraryAccess access(m_libraryScreen);
        answer = SendToSlot(SLOT_USER_MANAGER, WM_UM_EDIT_GROUPS, OwnerScreen(), reinterpret_cast<LPARAM>(&request));
    }
    // Any other answer leaves the number as it was. A chosen number of 0 or less becomes 0,
    // meaning no group. The record is not written here; it receives the number when the refilled
    // list is saved.
    if (answer == 1)
    {
        const int32_t chosen = static_cast<int32_t>(request.m_GroupChoiceNumber);
        number = chosen > 0 ? chosen : 0;
    }
    FillFirstGroupList();
    FillSecondGroupList();
}

// Enabling and value are refreshed from the record on each activation. Typed text survives a
// change of page because OnKillActive has saved it before.
BOOL CCommonOptionsPPage::OnSetActive()
{
    OnTimedOption();
    return TRUE;
}

void CCommonOptionsPPage::OnTimedOption()
{
    const bool timed = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TIMED) == BST_CHECKED;
    for (int id : {IDC_OPTIONS_TIMED_VALUE, IDC_OPTIONS_TIMED_SPIN, IDC_OPTIONS_TIMED_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), timed);
    // The edit shows the record's number and not the text typed before. Unchecking and rechecking
    // on the open page brings back the stored number; after leaving the page unchecked it is 0.
    if (timed && Parts() != nullptr)
        ::SetDlgItemInt(m_hWnd, IDC_OPTIONS_TIMED_VALUE, static_cast<int16_t>(Parts()->m_Number), TRUE);
}

// The number a list names for the record: on a library screen the user manager's number of the
// selected name (inside the caller's bracket), else the item's own; false with nothing selected.
bool CCommonOptionsPPage::AppliedGroup(CDisabledItemComboBox& list, uint32_t& group) const
{
    if (list.GetSafeHwnd() == nullptr || list.GetCurSel() < 0)
        return false;
    CString text = SelectedText(list);
    if (m_libraryScreen)
    {
        // One variable serves both ways: it carries the screen key into the request and is read
        // back as the group number.
        int32_t number = static_cast<int32_t>(OwnerScreen());
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&text),
                   reinterpret_cast<LPARAM>(&number));
        group = static_cast<uint32_t>(number);
    }
    else
        group = text.IsEmpty() ? 0 : static_cast<uint32_t>(SelectedValue(list));
    return true;
}

// A checked timed option needs a value of 0 to 600 (letters count as 0).
bool CCommonOptionsPPage::CheckTimedValue()
{
    if (::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TIMED) != BST_CHECKED)
        return true;
    HWND edit = ::GetDlgItem(m_hWnd, IDC_OPTIONS_TIMED_VALUE);
    char text[16] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    const long value = std::atol(text);
    // Empty text is refused although atol would read it as 0. "12a" counts as 12 and "-1" is
    // refused.
    if (text[0] != '\0' && value >= 0 && value <= kMaxTimedValue)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TIMED_VALUE_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    return false;
}

BOOL CCommonOptionsPPage::OnApply()
{
    if (Parts() != nullptr)
    {
        LibraryAccess access(m_libraryScreen);
        // The groups are stored before the timed value is checked, so they are already in the
        // record when that value is refused. Types 505 to 508 are then accepted without the value
        // check.
        AppliedGroup(m_firstGroup, Parts()->FirstSecurityNumber());
        AppliedGroup(m_secondGroup, Parts()->SecondSecurityNumber());
    }
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    if (type >= 505 && type <= 508)
        return TRUE;
    return CheckTimedValue() ? TRUE : FALSE;
}

// The page's settings into the record. A list with nothing selected (a group number that no entry
// holds) leaves the record's number as it is.
void CCommonOptionsPPage::SaveOptions()
{
    PartsRecord* record = Parts();
    // A page that was not opened has no window; reading its controls would store 0 over the
    // settings in the record.
    if (record == nullptr || m_hWnd == nullptr)
        return;
    const bool timed = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TIMED) == BST_CHECKED;
    char text[16] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, text, sizeof text);
    // An unchecked option stores 0 whatever the edit holds. The range is not tested here but in
    // OnApply.
    record->m_Number = static_cast<uint16_t>(timed ? static_cast<int16_t>(std::atol(text)) : 0);
    record->m_NumberEnabled = timed ? 1 : 0;
    InputOption(*record) = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_INPUT) == BST_CHECKED ? 1 : 0;
    // The bracket has to be open before both groups are read and stays open until the method ends.
    LibraryAccess access(m_libraryScreen);
    AppliedGroup(m_firstGroup, record->FirstSecurityNumber());
    AppliedGroup(m_secondGroup, record->SecondSecurityNumber());
}

void CCommonOptionsPPage::CommitToRecord()
{
    SaveOptions();
}

BOOL CCommonOptionsPPage::OnKillActive()
{
    SaveOptions();
    return TRUE;
}

// The checks are run again at this point, and a refusal leaves without saving and without calling
// the base class.
void CCommonOptionsPPage::OnOK()
{
    if (!OnApply())
        return;
    SaveOptions();
    CPartPropertyPage::OnOK();
}

// The pointer must be a PartsRecord or null, as the cast checks nothing. The page is created with
// new and passed to the caller.
CPropertyPage* __cdecl CreateCommonOptionPage(void* record)
{
    return new CCommonOptionsPPage(static_cast<PartsRecord*>(record));
}

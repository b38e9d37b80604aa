/*
 * Edits a part's timed option, its two user groups and, for buttons and inputs, the input option.
 * The two group numbers are held in the page beside the record and decide what each list selects
 * whenever it is refilled. A group chosen from a list goes into the record at once, while the
 * timed value and the input option are written by SaveOptions, on leaving the page, on commit and
 * on OK. SecurityGroupLists does the work on the lists, and OnApply checks the timed value.
 */
#include "CommonPages/CCommonOptionsPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "CommonPages/SecurityGroupLists.h"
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
constexpr int kTimedValueDigits = 3;

// Each entry's item data holds the group number, which need not equal its position. The list must
// have a selection, as GroupChosen makes sure.
int32_t SelectedValue(const CComboBox& list)
{
    return static_cast<int32_t>(list.GetItemData(list.GetCurSel()));
}
} // namespace

CCommonOptionsPPage::CCommonOptionsPPage() : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, nullptr) {}

CCommonOptionsPPage::CCommonOptionsPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, record)
{
    if (record == nullptr)
        return;
    // The record's 16-bit number is read as signed, so a stored 65535 becomes -1.
    m_timedValue = static_cast<int16_t>(record->m_Number);
    m_firstNumber = static_cast<int32_t>(record->m_FirstUserGroup);
    m_secondNumber = static_cast<int32_t>(record->m_SecondUserGroup);
    m_libraryScreen = SecurityGroupLists::IsLibraryScreen(record->m_OwnerKey);
}

CCommonOptionsPPage::~CCommonOptionsPPage() = default;

SecurityGroupLists CCommonOptionsPPage::Groups() const
{
    return SecurityGroupLists(OwnerScreen(), m_libraryScreen);
}

uint32_t CCommonOptionsPPage::OwnerScreen() const
{
    return Parts() != nullptr ? Parts()->m_OwnerKey : 0;
}

// Buttons and inputs (and a record without a kind) have the input option.
bool CCommonOptionsPPage::HasInputOption() const
{
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    return type == 0 || (type >= 501 && type <= 508) || type == 526 || type == 535;
}

BOOL CCommonOptionsPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_firstGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_FIRST_GROUP));
    m_secondGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_SECOND_GROUP));
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_SPIN, UDM_SETRANGE32, 0, kMaxTimedValue);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, EM_LIMITTEXT, kTimedValueDigits, 0);
    if (Parts() != nullptr)
    {
        m_timedValue = static_cast<int16_t>(Parts()->m_Number);
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_TIMED, Parts()->m_NumberEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
        // Both numbers must be set before the lists are filled, since they decide the selected
        // entries.
        m_firstNumber = static_cast<int32_t>(Parts()->m_FirstUserGroup);
        m_secondNumber = static_cast<int32_t>(Parts()->m_SecondUserGroup);
    }
    FillFirstGroupList();
    FillSecondGroupList();
    if (HasInputOption())
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_INPUT,
                         Parts() != nullptr && Parts()->OptionsCheckFlag() != 0 ? BST_CHECKED : BST_UNCHECKED);
    else
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_INPUT), SW_HIDE);
    return TRUE;
}

void CCommonOptionsPPage::FillGroupList(CDisabledItemComboBox& list, int32_t number)
{
    // The plain fill comes first; for a library screen the names are then replaced by the screen's
    // own. That step covers both lists, whichever one was filled.
    Groups().Fill(list, number);
    if (m_libraryScreen)
        ShowLibraryGroupNames();
}

void CCommonOptionsPPage::FillFirstGroupList()
{
    FillGroupList(m_firstGroup, m_firstNumber);
}

void CCommonOptionsPPage::FillSecondGroupList()
{
    // Without available groups all the group controls are disabled, those of the first list
    // included, but the lists are still filled and show the record's groups.
    const bool enabled = SecurityGroupLists::AreAvailable();
    for (int id : {IDC_OPTIONS_GROUPS_LABEL, IDC_OPTIONS_SECOND_GROUP_LABEL, IDC_OPTIONS_FIRST_GROUP,
                   IDC_OPTIONS_FIRST_GROUP_EDIT, IDC_OPTIONS_FIRST_GROUP_LABEL, IDC_OPTIONS_SECOND_GROUP,
                   IDC_OPTIONS_SECOND_GROUP_EDIT})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enabled);
    FillGroupList(m_secondGroup, m_secondNumber);
}

// A library screen keeps its own names for its groups: a group of its own shows that name.
void CCommonOptionsPPage::ShowLibraryGroupNames()
{
    // The scope object lives to the end of the function and so covers both calls.
    SecurityGroupLists::LibraryScope scope(true);
    Groups().ShowLibraryName(m_firstGroup, m_firstNumber);
    Groups().ShowLibraryName(m_secondGroup, m_secondNumber);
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
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

// The list, number and flag passed in must belong to the same group, since the flag picks the
// record field. Without a selection both the number and the record stay as they are.
void CCommonOptionsPPage::GroupChosen(CDisabledItemComboBox& list, int32_t& number, bool first)
{
    if (list.GetCurSel() < 0)
        return;
    number = SelectedValue(list);
    if (Parts() != nullptr)
        (first ? Parts()->m_FirstUserGroup : Parts()->m_SecondUserGroup) = static_cast<uint32_t>(number);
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
    Groups().EditGroups(list, number);
    // Both lists show the same groups, so an edit begun from one can change the other as well.
    FillFirstGroupList();
    FillSecondGroupList();
}

BOOL CCommonOptionsPPage::OnSetActive()
{
    // Sets the enabled state from the check box, which OnInitDialog has filled without sending a
    // click.
    OnTimedOption();
    return TRUE;
}

void CCommonOptionsPPage::OnTimedOption()
{
    const bool timed = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TIMED) == BST_CHECKED;
    for (int id : {IDC_OPTIONS_TIMED_VALUE, IDC_OPTIONS_TIMED_SPIN, IDC_OPTIONS_TIMED_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), timed);
    // Ticking the box shows the record's number, not the last one typed: type 7, untick and tick
    // again, and the record's value returns. After leaving the page with the box off that value is
    // 0, because SaveOptions stores 0 then.
    if (timed && Parts() != nullptr)
        ::SetDlgItemInt(m_hWnd, IDC_OPTIONS_TIMED_VALUE, static_cast<int16_t>(Parts()->m_Number), TRUE);
}

bool CCommonOptionsPPage::AppliedGroup(CDisabledItemComboBox& list, uint32_t& group) const
{
    return Groups().AppliedGroup(list, group);
}

bool CCommonOptionsPPage::CheckTimedValue(HWND page)
{
    if (::IsDlgButtonChecked(page, IDC_OPTIONS_TIMED) != BST_CHECKED)
        return true;
    HWND edit = ::GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE);
    char text[16] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    const long value = std::atol(text);
    // The empty text is tested on its own because atol turns it into 0, which lies within the
    // range.
    if (text[0] != '\0' && value >= 0 && value <= kMaxTimedValue)
        return true;
    AfxShowMessageBox(page, MessageText(TXT_MSG_TIMED_VALUE_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    return false;
}

BOOL CCommonOptionsPPage::OnApply()
{
    if (Parts() != nullptr)
    {
        // The scope lasts for both group calls and ends before the timed value is checked. The
        // groups are stored first, so a refused value does not take them back.
        SecurityGroupLists::LibraryScope scope(m_libraryScreen);
        AppliedGroup(m_firstGroup, Parts()->m_FirstUserGroup);
        AppliedGroup(m_secondGroup, Parts()->m_SecondUserGroup);
    }
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    // Types 505 to 508 are accepted without a check of the timed value.
    if (type >= 505 && type <= 508)
        return TRUE;
    return CheckTimedValue(m_hWnd) ? TRUE : FALSE;
}

// The page's settings into the record. A list with nothing selected (a group number that no entry
// holds) leaves the record's number as it is.
void CCommonOptionsPPage::SaveOptions()
{
    PartsRecord* record = Parts();
    // A page that was never shown has no window to read from, and its record must stay unchanged.
    if (record == nullptr || m_hWnd == nullptr)
        return;
    const bool timed = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TIMED) == BST_CHECKED;
    char text[16] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, text, sizeof text);
    // With the option off the number is stored as 0, whatever the edit still shows.
    record->m_Number = static_cast<uint16_t>(timed ? static_cast<int16_t>(std::atol(text)) : 0);
    record->m_NumberEnabled = timed ? 1 : 0;
    record->OptionsCheckFlag() = ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_INPUT) == BST_CHECKED ? 1 : 0;
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    AppliedGroup(m_firstGroup, record->m_FirstUserGroup);
    AppliedGroup(m_secondGroup, record->m_SecondUserGroup);
}

void CCommonOptionsPPage::CommitToRecord()
{
    SaveOptions();
}

BOOL CCommonOptionsPPage::OnKillActive()
{
    // Leaving the page stores the settings without the range check, which belongs to OnApply.
    SaveOptions();
    return TRUE;
}

void CCommonOptionsPPage::OnOK()
{
    // A refused value stops here: the options are not saved and the base class does not get the
    // OK.
    if (!OnApply())
        return;
    SaveOptions();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonOptionPage(void* record)
{
    // The pointer is taken unchecked, so it must be a PartsRecord or null.
    return new CCommonOptionsPPage(static_cast<PartsRecord*>(record));
}

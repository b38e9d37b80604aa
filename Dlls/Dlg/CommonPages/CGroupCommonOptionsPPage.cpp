#include "CommonPages/CGroupCommonOptionsPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CommonPages/CCommonOptionsPPage.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "CommonPages/GroupFieldRules.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "CommonPages/SecurityGroupLists.h"

IMPLEMENT_DYNCREATE(CGroupCommonOptionsPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CGroupCommonOptionsPPage, CPartPropertyPage)
    ON_COMMAND(IDC_OPTIONS_TIMED, OnTimedOption)
    ON_COMMAND(IDC_OPTIONS_FIRST_GROUP_EDIT, OnEditFirstGroups)
    ON_COMMAND(IDC_OPTIONS_SECOND_GROUP_EDIT, OnEditSecondGroups)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kTimedValueDigits = 3;

// A group page has no library screen: the groups are the user manager's list.
SecurityGroupLists Groups()
{
    return SecurityGroupLists(0, false);
}
} // namespace

CGroupCommonOptionsPPage::CGroupCommonOptionsPPage() : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, nullptr) {}

CGroupCommonOptionsPPage::CGroupCommonOptionsPPage(PartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_OPTIONS_PAGE, record)
{
    if (record == nullptr)
        return;
    m_timedValue = static_cast<int16_t>(record->m_Number);
    m_firstNumber = static_cast<int32_t>(record->m_FirstUserGroup);
    m_secondNumber = static_cast<int32_t>(record->m_SecondUserGroup);
}

CGroupCommonOptionsPPage::~CGroupCommonOptionsPPage() = default;

WPARAM CGroupCommonOptionsPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

bool CGroupCommonOptionsPPage::HasInputOption() const
{
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    return type == 0 || (type >= 501 && type <= 508) || type == 526 || type == 535;
}

bool CGroupCommonOptionsPPage::IsChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL CGroupCommonOptionsPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_firstGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_FIRST_GROUP));
    m_secondGroup.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_SECOND_GROUP));
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_SPIN, UDM_SETRANGE32, 0, CCommonOptionsPPage::kMaxTimedValue);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, EM_LIMITTEXT, kTimedValueDigits, 0);
    if (Parts() != nullptr)
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_TIMED, GroupFieldRules::IsSet(Parts()->m_NumberEnabled) ? BST_CHECKED : BST_UNCHECKED);
    FillBothLists();
    if (HasInputOption())
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_INPUT,
                         Parts() != nullptr && GroupFieldRules::IsSet(Parts()->OptionsCheckFlag()) ? BST_CHECKED
                                                                                                   : BST_UNCHECKED);
    else
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_OPTIONS_INPUT), SW_HIDE);
    if (Parts() != nullptr && GroupFieldRules::IsSet(Parts()->m_NumberEnabled))
        ::SetDlgItemInt(m_hWnd, IDC_OPTIONS_TIMED_VALUE, m_timedValue, TRUE);
    return TRUE;
}

// A group the parts do not share shows no choice, as does a number no named entry holds.
void CGroupCommonOptionsPPage::FillGroupList(CDisabledItemComboBox& list, int32_t number)
{
    Groups().Fill(list, number);
    if (GroupFieldRules::Differs(number))
        list.SetCurSel(-1);
}

void CGroupCommonOptionsPPage::FillBothLists()
{
    const bool enabled = SecurityGroupLists::AreAvailable();
    for (int id : {IDC_OPTIONS_GROUPS_LABEL, IDC_OPTIONS_SECOND_GROUP_LABEL, IDC_OPTIONS_FIRST_GROUP,
                   IDC_OPTIONS_FIRST_GROUP_EDIT, IDC_OPTIONS_FIRST_GROUP_LABEL, IDC_OPTIONS_SECOND_GROUP,
                   IDC_OPTIONS_SECOND_GROUP_EDIT})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enabled);
    FillGroupList(m_firstGroup, m_firstNumber);
    FillGroupList(m_secondGroup, m_secondNumber);
}

// A chosen group becomes the page's number only; Apply writes it.
BOOL CGroupCommonOptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE &&
        (LOWORD(wParam) == IDC_OPTIONS_FIRST_GROUP || LOWORD(wParam) == IDC_OPTIONS_SECOND_GROUP))
    {
        const bool first = LOWORD(wParam) == IDC_OPTIONS_FIRST_GROUP;
        CDisabledItemComboBox& list = first ? m_firstGroup : m_secondGroup;
        if (list.GetCurSel() >= 0)
            (first ? m_firstNumber : m_secondNumber) = static_cast<int32_t>(list.GetItemData(list.GetCurSel()));
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

void CGroupCommonOptionsPPage::OnEditFirstGroups()
{
    EditGroups(m_firstGroup, m_firstNumber);
}

void CGroupCommonOptionsPPage::OnEditSecondGroups()
{
    EditGroups(m_secondGroup, m_secondNumber);
}

void CGroupCommonOptionsPPage::EditGroups(CDisabledItemComboBox& list, int32_t& number)
{
    Groups().EditGroups(list, number);
    FillBothLists();
}

BOOL CGroupCommonOptionsPPage::OnSetActive()
{
    OnTimedOption();
    return TRUE;
}

void CGroupCommonOptionsPPage::OnTimedOption()
{
    const bool timed = IsChecked(IDC_OPTIONS_TIMED);
    for (int id : {IDC_OPTIONS_TIMED_VALUE, IDC_OPTIONS_TIMED_SPIN, IDC_OPTIONS_TIMED_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), timed);
}

// The user groups reach the record here; a list without a choice leaves the group as it is.
BOOL CGroupCommonOptionsPPage::OnApply()
{
    if (Parts() != nullptr && m_hWnd != nullptr)
    {
        Groups().AppliedGroup(m_firstGroup, Parts()->m_FirstUserGroup);
        Groups().AppliedGroup(m_secondGroup, Parts()->m_SecondUserGroup);
    }
    const int32_t type = Parts() != nullptr ? Parts()->m_TypeCode : 0;
    if (type >= 505 && type <= 508)
        return TRUE;
    return CCommonOptionsPPage::CheckTimedValue(m_hWnd) ? TRUE : FALSE;
}

// The timed option and the input option. An unchecked box turns only a 1 into 0, so that a group
// whose parts differ (-1) keeps its parts' own values; the timed value goes with the option.
void CGroupCommonOptionsPPage::SaveOptions()
{
    PartsRecord* record = Parts();
    if (record == nullptr || m_hWnd == nullptr)
        return;
    if (IsChecked(IDC_OPTIONS_TIMED))
    {
        char text[16] = {};
        ::GetDlgItemTextA(m_hWnd, IDC_OPTIONS_TIMED_VALUE, text, sizeof text);
        record->m_Number = static_cast<uint16_t>(static_cast<int16_t>(std::atol(text)));
    }
    else if (record->m_NumberEnabled == 1)
        record->m_Number = 0;
    GroupFieldRules::SaveCheck(record->m_NumberEnabled, IsChecked(IDC_OPTIONS_TIMED));
    if (HasInputOption())
        GroupFieldRules::SaveCheck(record->OptionsCheckFlag(), IsChecked(IDC_OPTIONS_INPUT));
}

void CGroupCommonOptionsPPage::CommitToRecord()
{
    SaveOptions();
}

BOOL CGroupCommonOptionsPPage::OnKillActive()
{
    return TRUE;
}

void CGroupCommonOptionsPPage::OnOK()
{
    if (!OnApply())
        return;
    SaveOptions();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateGroupCommonOptionsPage(void* record)
{
    return new CGroupCommonOptionsPPage(static_cast<PartsRecord*>(record));
}

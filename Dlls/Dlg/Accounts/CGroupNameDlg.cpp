#include "Accounts/CGroupNameDlg.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Accounts/GroupNameRules.h"
#include "MessageBox.h"

namespace
{
constexpr DWORD kGroupNameHelp = 204647;
} // namespace

CGroupNameDlg::CGroupNameDlg(AddressListSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_GROUP_NAME, pParentWnd), m_record(record)
{
}

IndexedNameSetting* CGroupNameDlg::EditedGroup() const
{
    const int index = m_record->m_CurrentGroupIndex;
    if (index < 0 || index >= m_record->m_Names.GetSize())
        return nullptr;
    return static_cast<IndexedNameSetting*>(m_record->m_Names[index]);
}

BOOL CGroupNameDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kGroupNameHelp);
    // A current index outside the list names no group: there is nothing to rename.
    if (EditedGroup() == nullptr)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_GROUP_NAME_TEXT, EM_LIMITTEXT, kNameLength, 0);
    SetDlgItemText(IDC_GROUP_NAME_TEXT, EditedGroup()->m_Name);
    GeneralPageSteps::Enable(*this, {IDOK}, !EditedGroup()->m_Name.IsEmpty());
    GeneralPageSteps::FocusAndSelect(*this, IDC_GROUP_NAME_TEXT);
    return FALSE;
}

BOOL CGroupNameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_GROUP_NAME_TEXT && HIWORD(wParam) == EN_CHANGE)
    {
        GeneralPageSteps::Enable(*this, {IDOK},
                                 !GeneralPageSteps::TextOf(*this, IDC_GROUP_NAME_TEXT).IsEmpty());
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CGroupNameDlg::Refuse(int message)
{
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_GROUP_NAME_TEXT);
}

void CGroupNameDlg::OnOK()
{
    CString name = GeneralPageSteps::TextOf(*this, IDC_GROUP_NAME_TEXT);
    name.Trim(' ');
    SetDlgItemText(IDC_GROUP_NAME_TEXT, name);
    if (name.IsEmpty())
    {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_GROUP_NAME_TEXT));
        return;
    }
    if (GroupNameRules::IsReserved(name))
    {
        Refuse(TXT_MSG_SECGROUP_NAME_RESERVED);
        return;
    }
    for (int i = 0; i < m_record->m_Names.GetSize(); ++i)
    {
        const auto* group = static_cast<const IndexedNameSetting*>(m_record->m_Names[i]);
        if (group != nullptr && group->m_Name == name)
        {
            Refuse(TXT_MSG_SECGROUP_NAME_TAKEN);
            return;
        }
    }
    EditedGroup()->m_Name = name;
    EndDialog(IDOK);
}

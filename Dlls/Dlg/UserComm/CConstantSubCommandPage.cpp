#include "UserComm/CConstantSubCommandPage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"

CConstantSubCommandPage::CConstantSubCommandPage(UINT templateId, int editId, CSubPageHostDlg* host)
    : CSubCommandPage(templateId, host), m_editId(editId)
{
}

BOOL CConstantSubCommandPage::OnInitDialog()
{
    CSubCommandPage::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, m_editId, EM_LIMITTEXT, MostCharacters(), 0);
    return FALSE;
}

CString* CConstantSubCommandPage::Value() const
{
    return m_record != nullptr ? ConstantTextOf(*m_record) : nullptr;
}

CString CConstantSubCommandPage::EditText()
{
    return GeneralPageSteps::TextOf(*this, m_editId);
}

void CConstantSubCommandPage::LoadRecord(SubCommand* record)
{
    CSubCommandPage::LoadRecord(record);
    const CString* value = Value();
    SetDlgItemText(m_editId, value != nullptr ? static_cast<LPCSTR>(*value) : "");
    EnableHostOk(value != nullptr && !value->IsEmpty());
}

void CConstantSubCommandPage::StoreRecord()
{
    if (CString* value = Value())
        *value = EditText();
}

BOOL CConstantSubCommandPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_editId && HIWORD(wParam) == EN_CHANGE)
    {
        EnableHostOk(!EditText().IsEmpty());
        return TRUE;
    }
    return CSubCommandPage::OnCommand(wParam, lParam);
}

int CConstantSubCommandPage::MostCharacters()
{
    return DialogLibraryState::Series().userCommMostCharacters;
}

/*
 * Edits one script operation by copying the record's name and number into the controls and letting
 * the script steps object keep the number, the script's name and its text in line. Control, spin
 * and mouse messages reach that object through OnControl, OnNotify and PreTranslateMessage, and
 * OnOK reads the controls back into the record. A dialog opened without a record fills no controls
 * and leaves its messages to the base class.
 */
#include "Commands/CScriptCommandOperationDlg.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace
{
constexpr DWORD kHelpContext = 204674;
constexpr int kNameLength = 20;
constexpr ScriptFieldIds kScriptFields = {IDC_SCRIPTOP_NUMBER, IDC_SCRIPTOP_NUMBER_SPIN, IDC_SCRIPTOP_SCRIPT_NAME,
                                          IDC_SCRIPTOP_TEXT};
} // namespace

CScriptCommandOperationDlg::CScriptCommandOperationDlg(ScriptCommandRecord* record, CWnd*)
    : COperationDlg(IDD_SEVA_SCRIPT_COMMAND_OPERATION, kHelpContext, TXT_UI_SCRIPT_OPERATION_TITLE,
                    IDC_OPERATION_NOTE),
      m_record(record), m_script(*this, kScriptFields, SCRIPT_STATE_EDIT_9)
{
}

BOOL CScriptCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NAME, m_record->m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRIPTOP_NAME, EM_LIMITTEXT, kNameLength, 0);
    ShowButtons();
    m_script.Open(m_record->m_ScriptNumber);
    return TRUE;
}

bool CScriptCommandOperationDlg::OnControl(int id, int code)
{
    if (m_record == nullptr)
        return false;
    if (id == IDC_SCRIPTOP_NUMBER && code == EN_CHANGE)
        m_script.OnNumberChange();
    else if (id == IDC_SCRIPTOP_CHOOSE && code == BN_CLICKED)
        ChooseScript();
    else
        return false;
    return true;
}

// The spin's own move is suppressed.
BOOL CScriptCommandOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr || header->idFrom != IDC_SCRIPTOP_NUMBER_SPIN ||
        header->code != UDN_DELTAPOS)
        return COperationDlg::OnNotify(wParam, lParam, pResult);
    m_script.OnSpin(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    // UDN_DELTAPOS takes a nonzero result as a refusal, which leaves the number to the steps
    // object alone.
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

void CScriptCommandOperationDlg::ChooseScript()
{
    // When Choose answers false the record keeps its number; otherwise it takes the chosen one at
    // once, ahead of OK.
    int chosen = 0;
    if (m_script.Choose(m_script.TypedNumber(), chosen))
        m_record->m_ScriptNumber = chosen;
}

BOOL CScriptCommandOperationDlg::PreTranslateMessage(MSG* pMsg)
{
    // The click is caught before dispatch, so the text control never acts on it; TRUE ends the
    // message's processing.
    if (m_record != nullptr && m_script.IsEditorClick(*pMsg))
    {
        m_script.Edit();
        return TRUE;
    }
    return COperationDlg::PreTranslateMessage(pMsg);
}

void CScriptCommandOperationDlg::OnOK()
{
    if (m_record == nullptr)
        return COperationDlg::OnOK();
    m_record->m_KindName = GeneralPageSteps::TextOf(*this, IDC_SCRIPTOP_NAME);
    int number = 0;
    // Returning before the base OnOK keeps the dialog open when the number is refused; number is
    // used only after Check has accepted it.
    if (!m_script.Check(MB_OK, number))
        return;
    m_record->m_ScriptNumber = number;
    COperationDlg::OnOK();
}

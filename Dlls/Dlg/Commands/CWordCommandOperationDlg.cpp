/*
 * Connects the word command steps to a dialog: the steps load, check and store the settings, while
 * the dialog attaches the edits and forwards control, spin and extra-button events. Initialisation
 * must subclass the edits before the steps open with them, and OnOK commits only after the check
 * has passed.
 */
#include "Commands/CWordCommandOperationDlg.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

IMPLEMENT_DYNAMIC(CWordCommandOperationDlg, COperationDlg)

namespace
{
// The edits whose input method follows the user setting.
constexpr int kImeEdits[] = {IDC_WORDCMD_VALUE,  IDC_WORDCMD_DESTINATION, IDC_WORDCMD_SECOND,
                             IDC_WORDCMD_EXTRA2, IDC_WORDCMD_VALUE2,      IDC_WORDCMD_EXTRA1};
} // namespace

// The callback lets the steps ask the dialog for its current extended state instead of holding a
// copy.
CWordCommandOperationDlg::CWordCommandOperationDlg(WordCommandRecord* record)
    : COperationDlg(IDD_SEVA_WORD_COMMAND, kHelpContext, TXT_UI_WORD_OPERATION_TITLE, IDC_WORDCMD_NOTE),
      m_record(*record), m_steps(*this, *record, [this] { return IsExtended(); })
{
}

CWordCommandOperationDlg::~CWordCommandOperationDlg() = default;

BOOL CWordCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    BeginInit(m_record.m_CommentFlag == 1);
    // m_edits follows the order of kImeEdits, so m_edits[1] is the destination edit; reordering
    // the table alone would hand Open the wrong controls.
    for (size_t i = 0; i < sizeof(kImeEdits) / sizeof(kImeEdits[0]); ++i)
        m_edits[i].SubclassWindow(::GetDlgItem(m_hWnd, kImeEdits[i]));
    m_steps.Open({&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4], &m_edits[5]});
    ::SendDlgItemMessageA(m_hWnd, IDC_WORDCMD_VALUE, EM_LIMITTEXT,
                          static_cast<WPARAM>(DialogLibraryState::Series().wordActionValueLength), 0);
    // A record opened in the extended state gets the same pass as a press of the extra button.
    if (IsExtended())
        m_steps.OnExtendedToggled();
    ShowButtons();
    return TRUE;
}

bool CWordCommandOperationDlg::OnControl(int id, int code)
{
    return m_steps.OnControl(id, code);
}

void CWordCommandOperationDlg::OnExtendedToggled()
{
    m_steps.OnExtendedToggled();
}

BOOL CWordCommandOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        m_steps.OnSpin(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta))
    {
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return COperationDlg::OnNotify(wParam, lParam, pResult);
}

void CWordCommandOperationDlg::OnOK()
{
    // Returning here leaves the dialog open and Commit uncalled.
    if (!m_steps.Check())
        return;
    m_steps.Commit();
    EndDialog(IDOK);
}

/*
 * Sets up the common frame of a dialog and sorts its commands: Help is answered here, OK and
 * Cancel go straight to CBaseDlg, and any other command is offered to the derived class's
 * OnControl before it falls through to the base.
 */
#include "COperationDlg.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "HelpRequest.h"

namespace
{
constexpr int kHelpButton = 9;
}

COperationDlg::COperationDlg(UINT templateId, DWORD helpContext, int titleText, int noteControl)
    : CBaseDlg(templateId), m_helpContext(helpContext), m_titleText(titleText), m_noteControl(noteControl)
{
}

BOOL COperationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, m_helpContext);
    ::SetWindowTextA(m_hWnd, UiText(m_titleText));
    ::SetDlgItemTextA(m_hWnd, m_noteControl, UiText(TXT_UI_OPERATION_NOTE));
    return TRUE;
}

// OnInitDialog does not call this; a derived dialog calls it once its own controls are filled.
void COperationDlg::ShowButtons()
{
    for (int id : {IDOK, IDCANCEL, kHelpButton})
    {
        HWND button = ::GetDlgItem(m_hWnd, id);
        ::ShowWindow(button, SW_SHOW);
        ::EnableWindow(button, TRUE);
    }
}

BOOL COperationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_hWnd != nullptr && id == kHelpButton && code == BN_CLICKED)
    {
        ShowHelpForWindow(::GetDlgItem(m_hWnd, kHelpButton), m_helpContext);
        return TRUE;
    }
    // OnControl never sees IDOK or IDCANCEL, so a derived dialog acts on those by overriding OnOK,
    // not in its switch.
    if (m_hWnd != nullptr && id != IDOK && id != IDCANCEL && OnControl(id, code))
        return TRUE;
    return CBaseDlg::OnCommand(wParam, lParam);
}

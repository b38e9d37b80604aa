/*
 * Reports the edit's text to m_owner: with TRUE on Return, with FALSE on Escape and on losing the
 * focus, whether or not the text has changed.
 */
#include "CBCGPRibbonEditCtrl.h"

#include "CBCGPRibbonEdit.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonEditCtrl, CEdit)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonEditCtrl, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()
// clang-format on

BOOL CBCGPRibbonEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(pMsg);
    if (pMsg->wParam == VK_RETURN)
    {
        CString text;
        GetWindowText(text);
        m_owner.OnEditApplied(text, TRUE);
        // The applied text becomes the one Escape restores: focus on 10, type 12, Return, type 15,
        // and Escape gives 12.
        m_focusText = text;
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE)
    {
        SetWindowText(m_focusText);
        m_owner.OnEditApplied(m_focusText, FALSE);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CBCGPRibbonEditCtrl::OnSetFocus(CWnd* oldWindow)
{
    GetWindowText(m_focusText);
    CEdit::OnSetFocus(oldWindow);
}

void CBCGPRibbonEditCtrl::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    CString text;
    GetWindowText(text);
    m_owner.OnEditApplied(text, FALSE);
}

#include "Controls/CInPlaceEdit.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/InPlaceEditorSupport.h"

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CInPlaceEdit::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    return CEdit::PreCreateWindow(cs);
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hWndNotify = InPlaceEditor::NotifyWindowOf(lpCreateStruct);
    return 0;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(pMsg);
    UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey == VK_ESCAPE || nKey == VK_RETURN)
    {
        // Swallowed whatever the answer: a Return never becomes a line break.
        if (InPlaceEditor::Notify(m_hWndNotify, m_hWnd, IPN_KEY, static_cast<int>(nKey), pMsg->pt) != 0)
            Hide();
        return TRUE;
    }
    if (::GetKeyState(VK_CONTROL) < 0)
        return HandleControlKey(nKey);
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CInPlaceEdit::HandleControlKey(UINT nKey)
{
    MSG* pCurrent = nullptr; // the receiver does not read the address
    if (::SendMessageA(m_hWndNotify, WM_IPC_KEYCTRLMSG, 0, reinterpret_cast<LPARAM>(&pCurrent)) == 0)
        return FALSE;
    switch (nKey)
    {
    case 'C':
        Copy();
        break;
    case 'V':
        Paste();
        break;
    case 'X':
        Cut();
        break;
    default:
        break; // every other Ctrl combination does nothing in the edit
    }
    return TRUE;
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (InPlaceEditor::NotifyFocusLost(*this, m_hWndNotify, pNewWnd))
        Hide();
    CEdit::OnKillFocus(pNewWnd);
}

void CInPlaceEdit::Show(const RECT& rect)
{
    if (!InPlaceEditor::ShowOver(*this, rect))
        return;
    ::SendMessageA(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN, MAKELONG(2, 0));
    SetSel(0, -1);
    SetFocus();
}

void CInPlaceEdit::Hide()
{
    InPlaceEditor::HideAndReturnFocus(*this, m_hWndNotify);
}

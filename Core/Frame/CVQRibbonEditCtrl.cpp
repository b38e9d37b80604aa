#include "Frame/CVQRibbonEditCtrl.h"

#include "CBCGPRibbonElementHost.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/CVQRibbonEdit.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CVQRibbonEditCtrl, CRichEditCtrl)

// clang-format off
BEGIN_MESSAGE_MAP(CVQRibbonEditCtrl, CRichEditCtrl)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
    ON_WM_CHAR()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()
// clang-format on

BOOL CVQRibbonEditCtrl::IsAcceptedText(const CString& text)
{
    if (text.GetLength() > CVQRibbonEdit::kMaxCharacters)
        return FALSE;
    CString copy = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&copy), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

void CVQRibbonEditCtrl::OnSetFocus(CWnd* oldWindow)
{
    CRichEditCtrl::OnSetFocus(oldWindow);
    m_owner.OnEditFocus(TRUE);
    GetWindowText(m_strFocusText);
}

void CVQRibbonEditCtrl::OnKillFocus(CWnd* newWindow)
{
    CRichEditCtrl::OnKillFocus(newWindow);
    m_owner.OnEditFocus(FALSE);
    SetSel(-1, 0);
    Invalidate();
    CString text;
    GetWindowText(text);
    m_owner.OnEditTextChanged(text);
    if (m_owner.IsNotifyOnLeaving())
        m_owner.NotifyCommand(TRUE);
}

BOOL CVQRibbonEditCtrl::OnChange()
{
    CString text;
    GetWindowText(text);
    m_owner.OnEditTextChanged(text);
    return FALSE;
}

// A key that would leave a text the field cannot hold is undone.
void CVQRibbonEditCtrl::OnChar(UINT character, UINT repeats, UINT flags)
{
    CString before;
    GetWindowText(before);
    long start = 0;
    long end = 0;
    GetSel(start, end);
    CRichEditCtrl::OnChar(character, repeats, flags);
    CString after;
    GetWindowText(after);
    if (after != before && !IsAcceptedText(after))
    {
        SetWindowText(before);
        SetSel(start, end);
    }
}

LRESULT CVQRibbonEditCtrl::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    m_bTracking = FALSE;
    m_bHighlighted = FALSE;
    if (CBCGPRibbonElementHost* host = m_owner.GetHost())
        host->SendMessage(WM_MOUSELEAVE, wParam, lParam);
    Invalidate();
    return 0;
}

BOOL CVQRibbonEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_ERASEBKGND)
        return TRUE;
    if (m_bContextMenu || m_owner.IsDisabled())
        return CRichEditCtrl::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_MOUSEMOVE && !m_bTracking)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTracking = ::TrackMouseEvent(&track);
        m_bHighlighted = TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && HandleKey(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

// TRUE when the key was consumed.
BOOL CVQRibbonEditCtrl::HandleKey(UINT key)
{
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if ((control && (key == 'C' || key == VK_INSERT)))
        return SendMessage(WM_COPY), TRUE;
    if ((control && key == 'V') || (shift && key == VK_INSERT))
        return SendMessage(WM_PASTE), TRUE;
    if ((control && key == 'X') || (shift && key == VK_DELETE))
        return SendMessage(WM_CUT), TRUE;
    if (key == VK_TAB)
        return TRUE;
    HWND frame = ::GetAncestor(m_hWnd, GA_ROOT);
    if (key == VK_RETURN)
    {
        CString text;
        GetWindowText(text);
        m_owner.ApplyText(text);
        m_strFocusText = text;
        if (frame != nullptr)
        {
            m_owner.SetNotifyOnLeaving(FALSE);
            ::SetFocus(frame);
        }
        return TRUE;
    }
    if (key == VK_ESCAPE)
    {
        if (frame == nullptr)
            return FALSE;
        SetWindowText(m_strFocusText);
        m_owner.SetEditText(m_strFocusText);
        m_owner.SetNotifyOnLeaving(FALSE);
        ::SetFocus(frame);
        return TRUE;
    }
    return FALSE;
}

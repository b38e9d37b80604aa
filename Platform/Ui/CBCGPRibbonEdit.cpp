/*
 * Pairs a ribbon element with a real edit window placed over its box. The element's own text is
 * the lasting copy: SetEditText pushes it to the window, and OnEditApplied takes it back. Layout
 * through OnAfterChangeRect creates, moves or hides the window, and DestroyCtrl removes it, after
 * which a later layout can create it again. GetRegularSize must run before OnDraw, as it measures
 * the label width that drawing uses.
 */
#include "CBCGPRibbonEdit.h"
#include <algorithm>

#include "CBCGPRibbonEditCtrl.h"
#include "CBCGPRibbonElementHost.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonEdit, CBCGPRibbonButton)

CBCGPRibbonEdit::CBCGPRibbonEdit(UINT id, int width, LPCSTR label, int imageIndex)
    : CBCGPRibbonButton(id, label, imageIndex, -1), m_nWidth(width), m_nWidthFloaty(width)
{
}

CBCGPRibbonEdit::~CBCGPRibbonEdit()
{
    DestroyCtrl();
}

CWnd* CBCGPRibbonEdit::GetEditWindow() const
{
    return m_pEdit;
}

void CBCGPRibbonEdit::SetEditText(LPCSTR text)
{
    CString value = text != nullptr ? text : "";
    // An unchanged text returns early, which spares the window a reset of its content and caret as
    // well as a redraw.
    if (value == m_strEdit)
        return;
    m_strEdit = value;
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->SetWindowText(m_strEdit);
    Redraw();
}

void CBCGPRibbonEdit::OnEditApplied(LPCSTR text, BOOL notify)
{
    // The text is not written to the window. It is stored before the command is notified, so that
    // a handler calling GetEditText sees the new value.
    m_strEdit = text != nullptr ? text : "";
    if (notify)
        NotifyCommand();
}

CSize CBCGPRibbonEdit::GetRegularSize(CDC* dc)
{
    // The label part is rebuilt from zero at each measurement, and an absent image or empty label
    // takes no room. With neither, the element is just the box, for example 108 by 22 for a width
    // of 108.
    m_nLabelWidth = 0;
    if (m_nSmallImageIndex >= 0)
        m_nLabelWidth += 16 + 2 * m_marginX;
    CSize label = TextExtent(dc, m_strText);
    if (label.cx > 0)
        m_nLabelWidth += label.cx + 2 * m_marginX;
    return CSize(m_nLabelWidth + m_nWidth, 22);
}

CRect CBCGPRibbonEdit::EditRect() const
{
    CRect box = m_rect;
    // The box sits at the right end and is cut at the element's left edge: a rectangle from 10 to
    // 100 with a width of 108 starts at 10, not at -8.
    box.left = std::max<LONG>(m_rect.left, m_rect.right - m_nWidth);
    return box;
}

void CBCGPRibbonEdit::OnAfterChangeRect(CDC*)
{
    CBCGPRibbonElementHost* host = GetHost();
    // An empty rectangle is how a layout marks the element as not shown. The window is then hidden
    // rather than destroyed, so it keeps its state.
    if (m_rect.IsRectEmpty() || host == nullptr || host->GetSafeHwnd() == nullptr || !WantsEditWindow())
    {
        if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
            m_pEdit->ShowWindow(SW_HIDE);
        return;
    }
    CRect box = EditRect();
    // The window is inset so that the frame painted by OnDraw stays visible around it; an element
    // 22 high gets a window 16 high.
    box.InflateRect(-1, -3);
    if (m_pEdit == nullptr)
    {
        m_pEdit = new CBCGPRibbonEditCtrl(*this);
        if (!m_pEdit->Create(WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, box, host, m_nID))
        {
            // With the pointer back at null, OnDraw paints the text itself and the next layout
            // tries again.
            delete m_pEdit;
            m_pEdit = nullptr;
            return;
        }
        m_pEdit->SetFont(CBCGPVisualManager::Font(), FALSE);
        m_pEdit->SetWindowText(m_strEdit);
    }
    m_pEdit->SetWindowPos(nullptr, box.left, box.top, box.Width(), box.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The element may have been disabled before the window existed, when OnEnable had nothing to
    // act on, so the state is applied at each layout.
    m_pEdit->EnableWindow(!m_bIsDisabled);
}

void CBCGPRibbonEdit::OnDraw(CDC* dc)
{
    CRect label(m_rect.left, m_rect.top, m_rect.left + m_nLabelWidth, m_rect.bottom);
    if (m_nSmallImageIndex >= 0)
    {
        DrawImage(dc, FALSE, label.left + m_marginX, m_rect.top + 3);
        label.left += 16 + 2 * m_marginX;
    }
    label.left += m_marginX;
    DrawTextIn(dc, m_strText, label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    CRect box = EditRect();
    box.InflateRect(-0, -2);
    CBCGPVisualManager::FillFramed(dc, box, CBCGPVisualManager::EditFace());
    // Once an edit window exists it shows the text itself, so the text is painted here only
    // without one, as for a combo box that has no edit box.
    if (m_pEdit == nullptr)
    {
        box.InflateRect(-3, -0);
        DrawTextIn(dc, m_strEdit, box, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
}

void CBCGPRibbonEdit::OnShow(BOOL show)
{
    CBCGPRibbonButton::OnShow(show);
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CBCGPRibbonEdit::OnLButtonUp(CPoint)
{
    m_bIsPressed = FALSE;
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->SetFocus();
}

void CBCGPRibbonEdit::DestroyCtrl()
{
    // Repeated calls do nothing, so the destructor can follow an earlier explicit call. The window
    // goes before its object, and the null pointer tells the other methods there is no window.
    if (m_pEdit == nullptr)
        return;
    if (m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->DestroyWindow();
    delete m_pEdit;
    m_pEdit = nullptr;
}

void CBCGPRibbonEdit::OnEnable(BOOL enable)
{
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->EnableWindow(enable);
}

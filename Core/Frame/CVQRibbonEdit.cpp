#include "Frame/CVQRibbonEdit.h"

#include <algorithm>

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonElementHost.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"
#include "Frame/CPenSelector.h"
#include "Frame/CRibbonEditSpinButton.h"
#include "Frame/CVQRibbonEditCtrl.h"

IMPLEMENT_DYNCREATE(CVQRibbonEdit, CBCGPRibbonButton)

namespace
{
constexpr int kMarginX = 2;
constexpr int kMarginY = 3;
constexpr int kSmallImage = 16;
constexpr int kSpinWidth = 14;
} // namespace

CVQRibbonEdit::CVQRibbonEdit()
{
    SetMargins(kMarginX, kMarginY);
}

CVQRibbonEdit::CVQRibbonEdit(UINT id, int width, LPCSTR label, int smallImageIndex)
    : CBCGPRibbonButton(id, label, smallImageIndex, -1), m_nWidth(width), m_nWidthFloaty(width)
{
    SetMargins(kMarginX, kMarginY);
}

CVQRibbonEdit::~CVQRibbonEdit()
{
    DestroyCtrl();
}

void CVQRibbonEdit::SetEditText(LPCSTR text)
{
    CString value = text != nullptr ? text : "";
    if (value != m_strEdit)
    {
        m_strEdit = value;
        if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
            m_pEdit->SetWindowText(m_strEdit);
        Redraw();
    }
    if (m_bUpdatedBySister)
        return;
    CBCGPRibbonBar* bar = GetTopLevelRibbonBar();
    if (bar == nullptr)
        return;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> sisters;
    bar->GetElementsByID(m_nID, sisters);
    for (int index = 0; index < sisters.GetSize(); ++index)
    {
        auto* sister = dynamic_cast<CVQRibbonEdit*>(sisters[index]);
        if (sister == nullptr || sister == this)
            continue;
        sister->m_bUpdatedBySister = TRUE;
        sister->SetEditText(m_strEdit);
        sister->m_bUpdatedBySister = FALSE;
    }
}

void CVQRibbonEdit::EnableSpinButtons(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
    m_bHasSpinButtons = TRUE;
    if (m_pSpin != nullptr && m_pSpin->GetSafeHwnd() != nullptr)
        m_pSpin->SetRange32(minimum, maximum);
}

void CVQRibbonEdit::SetWidth(int width, BOOL floating)
{
    if (m_pEdit != nullptr)
        return;
    (floating ? m_nWidthFloaty : m_nWidth) = width;
}

BOOL CVQRibbonEdit::PreLMouseDown(CPoint point)
{
    if (m_bEditing && !m_rect.PtInRect(point))
    {
        OnSetFocus(FALSE);
        return TRUE;
    }
    return FALSE;
}

CSize CVQRibbonEdit::GetIntermediateSize(CDC* dc)
{
    TEXTMETRICA metrics = {};
    if (dc != nullptr)
        ::GetTextMetricsA(dc->GetSafeHdc(), &metrics);
    int textHeight = metrics.tmHeight + (metrics.tmHeight % 2);
    const int marginY = std::max(2, (kSmallImage - textHeight + 6) / 2);
    m_nLabelImageWidth = 0;
    if (!m_bFloatyMode)
    {
        if (m_nSmallImageIndex >= 0)
            m_nLabelImageWidth += kSmallImage + 2 * kMarginX;
        CSize label = TextExtent(dc, m_strText);
        if (label.cx > 0)
            m_nLabelImageWidth += label.cx + 2 * kMarginX;
    }
    const int height = std::max(textHeight + 2 * marginY, kSmallImage + 2);
    return CSize(m_nLabelImageWidth + (m_bFloatyMode ? m_nWidthFloaty : m_nWidth), std::max(height, 22));
}

CSize CVQRibbonEdit::GetCompactSize(CDC* dc)
{
    CSize size = GetIntermediateSize(dc);
    size.cx -= m_nLabelImageWidth;
    return size;
}

CRect CVQRibbonEdit::EditBoxRect() const
{
    const int width = m_bFloatyMode ? m_nWidthFloaty : m_nWidth;
    return CRect(std::max<LONG>(m_rect.left, m_rect.right - width), m_rect.top, m_rect.right, m_rect.bottom);
}

CVQRibbonEditCtrl* CVQRibbonEdit::CreateEdit(CWnd* parent, DWORD style)
{
    auto* edit = new CVQRibbonEditCtrl(*this);
    if (!edit->Create(style, CRect(0, 0, 0, 0), parent, m_nID))
    {
        delete edit;
        return nullptr;
    }
    if (m_bHasSpinButtons)
        CreateSpinButton(parent);
    return edit;
}

void CVQRibbonEdit::CreateSpinButton(CWnd* parent)
{
    m_pSpin = new CRibbonEditSpinButton(*this);
    if (!m_pSpin->Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, CRect(0, 0, 0, 0),
                         parent, m_nID))
    {
        delete m_pSpin;
        m_pSpin = nullptr;
        return;
    }
    m_pSpin->SetRange32(m_nMin, m_nMax);
}

void CVQRibbonEdit::OnAfterChangeRect(CDC*)
{
    CBCGPRibbonElementHost* host = GetHost();
    if (m_rect.IsRectEmpty())
    {
        if (m_pEdit != nullptr)
            m_pEdit->ShowWindow(SW_HIDE);
        if (m_pSpin != nullptr)
            m_pSpin->ShowWindow(SW_HIDE);
        return;
    }
    const CRect previous = m_rectCommand;
    m_rectCommand = m_rect;
    if (m_pEdit == nullptr && host != nullptr && host->GetSafeHwnd() != nullptr)
    {
        static const DWORD kAlignment[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
        DWORD style = WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL | kAlignment[std::clamp(m_nAlign, 0, 2)];
        m_pEdit = CreateEdit(host, style);
        if (m_pEdit == nullptr)
            return;
        m_pEdit->SetTextMode(TM_PLAINTEXT);
        m_pEdit->SetEventMask(m_pEdit->GetEventMask() | ENM_CHANGE);
        m_pEdit->SetFont(CBCGPVisualManager::Font(), FALSE);
        m_pEdit->SetWindowText(m_strEdit);
    }
    if (m_pEdit == nullptr || (previous == m_rectCommand && m_pEdit->IsWindowVisible()))
        return;
    CRect box = EditBoxRect();
    box.left += kMarginX;
    box.right -= m_pSpin != nullptr ? 2 : kMarginX;
    box.top += kMarginY;
    box.bottom -= kMarginY;
    m_pEdit->SetWindowPos(nullptr, box.left, box.top, box.Width(), box.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (m_pSpin != nullptr)
    {
        m_pSpin->SetGlass(m_bQuickAccessMode);
        m_pSpin->SetBuddy(m_pEdit);
        m_pSpin->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

void CVQRibbonEdit::OnShow(BOOL show)
{
    CBCGPRibbonButton::OnShow(show);
    for (CWnd* window : {static_cast<CWnd*>(m_pEdit), static_cast<CWnd*>(m_pSpin)})
        if (window != nullptr && window->GetSafeHwnd() != nullptr)
            window->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CVQRibbonEdit::CopyFrom(const CBCGPBaseRibbonElement& source)
{
    CBCGPRibbonButton::CopyFrom(source);
    const auto* edit = dynamic_cast<const CVQRibbonEdit*>(&source);
    if (edit == nullptr)
        return;
    DestroyCtrl();
    m_strEdit = edit->m_strEdit;
    m_nWidth = edit->m_nWidth;
    m_nWidthFloaty = edit->m_nWidthFloaty;
    m_bHasDropDownList = edit->m_bHasDropDownList;
    m_bHasSpinButtons = edit->m_bHasSpinButtons;
    m_nMin = edit->m_nMin;
    m_nMax = edit->m_nMax;
    m_nAlign = edit->m_nAlign;
    m_nLabelImageWidth = edit->m_nLabelImageWidth;
}

void CVQRibbonEdit::OnDrawLabelAndImage(CDC* dc)
{
    int left = m_rect.left + kMarginX;
    if (m_nSmallImageIndex >= 0)
    {
        DrawImage(dc, FALSE, left, m_rect.top + (m_rect.Height() - kSmallImage) / 2);
        left += kSmallImage + kMarginX;
    }
    CRect label(left, m_rect.top, EditBoxRect().left, m_rect.bottom);
    DrawTextIn(dc, m_strText, label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

void CVQRibbonEdit::OnDraw(CDC* dc)
{
    OnDrawLabelAndImage(dc);
    CRect box = EditBoxRect();
    box.InflateRect(0, -2);
    COLORREF face = m_bIsDisabled ? CBCGPVisualManager::BarFace()
                                  : (IsHighlighted() ? CBCGPVisualManager::Highlight() : CBCGPVisualManager::EditFace());
    CBCGPVisualManager::FillFramed(dc, box, face);
    if (m_pEdit != nullptr)
        return;
    static const UINT kFormat[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    box.InflateRect(-kMarginX, -kMarginY);
    DrawTextIn(dc, m_strEdit, box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | kFormat[std::clamp(m_nAlign, 0, 2)]);
}

void CVQRibbonEdit::OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL selected, BOOL highlighted)
{
    CBCGPRibbonButton::OnDrawOnList(dc, text, textOffset, rect, selected, highlighted);
    const int boxWidth = 2 * rect.Height();
    CRect box(rect.right - boxWidth, rect.top + 1, rect.right - 1, rect.bottom - 1);
    CBCGPVisualManager::FillFramed(dc, box, CBCGPVisualManager::EditFace());
    HDC hdc = dc->GetSafeHdc();
    CPenSelector pen(*dc, RGB(0, 0, 0));
    const int x = box.left + box.Width() / 2;
    ::MoveToEx(hdc, x - 3, box.top + 3, nullptr);
    ::LineTo(hdc, x + 4, box.top + 3);
    ::MoveToEx(hdc, x, box.top + 3, nullptr);
    ::LineTo(hdc, x, box.bottom - 3);
    ::MoveToEx(hdc, x - 3, box.bottom - 3, nullptr);
    ::LineTo(hdc, x + 4, box.bottom - 3);
}

void CVQRibbonEdit::Redraw()
{
    CBCGPRibbonButton::Redraw();
    for (CWnd* window : {static_cast<CWnd*>(m_pEdit), static_cast<CWnd*>(m_pSpin)})
        if (window != nullptr && window->GetSafeHwnd() != nullptr && window->IsWindowVisible())
            window->Invalidate();
}

void CVQRibbonEdit::DestroyCtrl()
{
    for (CWnd** window : {reinterpret_cast<CWnd**>(&m_pEdit), reinterpret_cast<CWnd**>(&m_pSpin)})
    {
        if (*window == nullptr)
            continue;
        if ((*window)->GetSafeHwnd() != nullptr)
            (*window)->DestroyWindow();
        delete *window;
        *window = nullptr;
    }
}

BOOL CVQRibbonEdit::OnKey(BOOL isMenuKey)
{
    if (m_bIsDisabled)
        return FALSE;
    if (m_rect.IsRectEmpty() || m_pEdit == nullptr)
        return CBCGPRibbonButton::OnKey(isMenuKey);
    m_pEdit->SetFocus();
    if (!m_strEdit.IsEmpty())
        m_pEdit->SetSel(0, -1);
    if (isMenuKey)
        DropDownList();
    return TRUE;
}

void CVQRibbonEdit::OnRTLChanged(BOOL)
{
    m_rectCommand = CRect();
    if (m_pEdit != nullptr && m_pEdit->IsWindowVisible())
        OnAfterChangeRect(nullptr);
}

void CVQRibbonEdit::OnLButtonDown(CPoint point)
{
    CBCGPBaseRibbonElement::OnLButtonDown(point);
    m_bIsPressed = FALSE;
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr && !m_bIsDisabled)
        m_pEdit->SetFocus();
}

void CVQRibbonEdit::OnHighlight(BOOL highlight)
{
    CBCGPRibbonButton::OnHighlight(highlight);
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != nullptr)
        m_pEdit->Invalidate();
}

void CVQRibbonEdit::OnSetFocus(BOOL set)
{
    if (m_pEdit == nullptr || !m_pEdit->IsWindowVisible())
        return;
    if (set)
    {
        m_pEdit->SetFocus();
        m_pEdit->SetSel(0, -1);
    }
    else
    {
        if (CBCGPRibbonElementHost* host = GetHost())
            host->SetFocus();
        m_bEditing = FALSE;
        m_pEdit->SetSel(-1, 0);
        Redraw();
    }
    m_pEdit->Invalidate();
}

void CVQRibbonEdit::OnEnable(BOOL enable)
{
    for (CWnd* window : {static_cast<CWnd*>(m_pEdit), static_cast<CWnd*>(m_pSpin)})
        if (window != nullptr && window->GetSafeHwnd() != nullptr)
            window->EnableWindow(enable);
}

void CVQRibbonEdit::OnEditFocus(BOOL got)
{
    m_bEditing = got;
    if (got)
        m_bNotifyOnLeaving = TRUE;
    Redraw();
}

void CVQRibbonEdit::ApplyText(const CString& text)
{
    SetEditText(text);
    NotifyCommand(TRUE);
}

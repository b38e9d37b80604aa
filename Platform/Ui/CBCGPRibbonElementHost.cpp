#include "CBCGPRibbonElementHost.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"
#include "CommonControls.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CBCGPRibbonElementHost, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonElementHost, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()
// clang-format on

HWND CBCGPRibbonElementHost::GetCommandWindow() const
{
    return m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
}

void CBCGPRibbonElementHost::UpdateElementStates(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (target == nullptr)
        return;
    std::vector<CBCGPBaseRibbonElement*> elements;
    GetUpdatedElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
        element->OnUpdateCmdUI(target, disableIfNoHandler);
}

CBCGPBaseRibbonElement* CBCGPRibbonElementHost::HitTest(CPoint point)
{
    std::vector<CBCGPBaseRibbonElement*> elements;
    GetShownElements(elements);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (CBCGPBaseRibbonElement* hit = (*it)->HitTest(point))
            return hit;
    return nullptr;
}

void CBCGPRibbonElementHost::InvalidateElement(const CBCGPBaseRibbonElement* element)
{
    if (m_hWnd == nullptr || element == nullptr)
        return;
    RECT rect = element->GetRect();
    if (m_joining > 0)
        ::UnionRect(&m_joined, &m_joined, &rect);
    else
        ::InvalidateRect(m_hWnd, &rect, TRUE);
}

void CBCGPRibbonElementHost::EndJoinedInvalidation()
{
    if (m_joining == 0 || --m_joining > 0)
        return;
    if (m_hWnd != nullptr && !::IsRectEmpty(&m_joined))
        ::InvalidateRect(m_hWnd, &m_joined, TRUE);
    ::SetRectEmpty(&m_joined);
}

void CBCGPRibbonElementHost::ForgetElement(const CBCGPBaseRibbonElement* element)
{
    if (m_pPressed == element)
        m_pPressed = nullptr;
    if (m_pHighlighted == element)
        m_pHighlighted = nullptr;
}

void CBCGPRibbonElementHost::OnDrawBackground(CDC* dc, const CRect& client)
{
    CBCGPVisualManager::Fill(dc, client, CBCGPVisualManager::BarFace());
}

void CBCGPRibbonElementHost::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hdc = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    GetClientRect(&client);
    // Drawn off screen, so that a repaint does not flicker.
    HDC memory = ::CreateCompatibleDC(hdc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(hdc, client.Width() > 0 ? client.Width() : 1,
                                              client.Height() > 0 ? client.Height() : 1);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    CDC dc;
    dc.Attach(memory);
    HGDIOBJ oldFont = ::SelectObject(memory, CBCGPVisualManager::Font());
    ::SetBkMode(memory, TRANSPARENT);
    OnDrawBackground(&dc, client);
    std::vector<CBCGPBaseRibbonElement*> elements;
    GetShownElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
        if (!element->GetRect().IsRectEmpty())
            element->OnDraw(&dc);
    ::BitBlt(hdc, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldFont);
    dc.Detach();
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}

BOOL CBCGPRibbonElementHost::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBCGPRibbonElementHost::OnSize(UINT, int, int)
{
    RecalcLayout();
    Invalidate(FALSE);
}

void CBCGPRibbonElementHost::OnLButtonDown(UINT, CPoint point)
{
    // A press answers the tip: the element acts now, and its menu or dialog would sit beneath it.
    ShowTip(nullptr);
    m_pPressed = HitTest(point);
    if (m_pPressed == nullptr)
    {
        OnClickOutsideElements(point);
        return;
    }
    ::SetCapture(m_hWnd);
    m_pPressed->OnLButtonDown(point);
    InvalidateElement(m_pPressed);
}

// The host's window class takes double clicks: the second press of a quick pair (a button pressed
// again straight after the window it opened closed) comes as one, and presses the element as the first.
void CBCGPRibbonElementHost::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
}

void CBCGPRibbonElementHost::OnLButtonUp(UINT, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CBCGPBaseRibbonElement* pressed = m_pPressed;
    m_pPressed = nullptr;
    if (pressed == nullptr)
        return;
    InvalidateElement(pressed);
    pressed->OnLButtonUp(point);
}

// A menu of an element runs its own loop: the pointer that left the bar for it brought no leave
// notice, so the highlight is dropped when the menu has closed with the pointer elsewhere.
void CBCGPRibbonElementHost::LeaveUnlessPointerInside()
{
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!::PtInRect(&client, cursor))
        OnMouseLeave(0, 0);
}

void CBCGPRibbonElementHost::OnMouseMove(UINT, CPoint point)
{
    CBCGPBaseRibbonElement* hit = HitTest(point);
    if (hit == m_pHighlighted)
        return;
    if (m_pHighlighted != nullptr)
    {
        m_pHighlighted->OnHighlight(FALSE);
        InvalidateElement(m_pHighlighted);
    }
    m_pHighlighted = hit;
    ShowTip(hit);
    if (hit != nullptr)
    {
        hit->OnHighlight(TRUE);
        InvalidateElement(hit);
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
}

LRESULT CBCGPRibbonElementHost::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_pHighlighted != nullptr)
    {
        m_pHighlighted->OnHighlight(FALSE);
        InvalidateElement(m_pHighlighted);
        m_pHighlighted = nullptr;
    }
    ShowTip(nullptr);
    return 0;
}

// A text of blanks alone (an edit's caption that only keeps its place) names nothing: the command's tip
// then, else no tip, never an empty box.
CString CBCGPRibbonElementHost::ToolTipOf(const CBCGPBaseRibbonElement& element) const
{
    const auto blank = [](CString text)
    {
        text.Trim();
        return text.IsEmpty();
    };
    CString tip = element.GetToolTipText();
    if (blank(tip))
        tip = element.GetText();
    if (blank(tip))
        tip = CommandTip(element.GetID());
    if (blank(tip))
        return CString();
    return WithoutMnemonic(tip);
}

// A command's string resource holds its prompt and, after a line break, its tip: an element shown by
// its image alone (a hidden command on the quick-access toolbar) is named by it.
CString CBCGPRibbonElementHost::CommandTip(UINT id)
{
    CString prompt;
    if (id == 0 || id > 0xFFFF || !prompt.LoadString(id))
        return CString();
    const int lineBreak = prompt.ReverseFind('\n');
    return lineBreak >= 0 ? prompt.Mid(lineBreak + 1) : prompt;
}

// Element texts are menu texts: a tip shows them as a menu draws them, without the mnemonic marker.
CString CBCGPRibbonElementHost::WithoutMnemonic(const CString& text)
{
    CString shown;
    const int length = text.GetLength();
    for (int index = 0; index < length; ++index)
    {
        if (text[index] == '&')
        {
            if (index + 1 >= length || text[index + 1] != '&')
                continue;
            ++index;
        }
        shown += text[index];
    }
    return shown;
}

// Below the element, or above it where the screen's work area ends below it (the status bar's): a tip
// the system pushed back onto the screen would lie over the element and take the click meant for it.
POINT CBCGPRibbonElementHost::TipPlace(const CRect& element, SIZE tip) const
{
    POINT below = {element.left, element.bottom + kTipGap};
    POINT above = {element.left, element.top - kTipGap - tip.cy};
    ::ClientToScreen(m_hWnd, &below);
    ::ClientToScreen(m_hWnd, &above);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!::GetMonitorInfoA(::MonitorFromPoint(below, MONITOR_DEFAULTTONEAREST), &monitor))
        return below;
    return below.y + tip.cy > monitor.rcWork.bottom ? above : below;
}

// One tracking tip for the host, placed clear of the highlighted element; the mouse passes through it.
void CBCGPRibbonElementHost::ShowTip(const CBCGPBaseRibbonElement* element)
{
    CString text = element != nullptr && AreToolTipsEnabled() ? ToolTipOf(*element) : CString();
    if (text.IsEmpty())
    {
        if (m_hToolTip != nullptr)
        {
            TOOLINFOA tool = {sizeof(tool), TTF_TRACK, m_hWnd, 1};
            ::SendMessageA(m_hToolTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
        }
        m_shownTip.Empty();
        return;
    }
    TOOLINFOA tool = {};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = m_hWnd;
    tool.uId = 1;
    tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    if (m_hToolTip == nullptr)
    {
        AfxEnsureCommonControls();
        m_hToolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                                       m_hWnd, nullptr, nullptr, nullptr);
        if (m_hToolTip == nullptr)
            return;
        ::SendMessageA(m_hToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageA(m_hToolTip, TTM_SETMAXTIPWIDTH, 0, 300);
    }
    ::SendMessageA(m_hToolTip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    // The tip's size is known once it shows with its text: it shows below, then moves where it fits.
    POINT place = TipPlace(element->GetRect(), {0, 0});
    ::SendMessageA(m_hToolTip, TTM_TRACKPOSITION, 0, MAKELPARAM(place.x, place.y));
    ::SendMessageA(m_hToolTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    RECT shown = {0, 0, 0, 0};
    ::GetWindowRect(m_hToolTip, &shown);
    const POINT fitting = TipPlace(element->GetRect(), {shown.right - shown.left, shown.bottom - shown.top});
    if (fitting.y != place.y)
        ::SendMessageA(m_hToolTip, TTM_TRACKPOSITION, 0, MAKELPARAM(fitting.x, fitting.y));
    m_shownTip = text;
}

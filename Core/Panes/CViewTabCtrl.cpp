/*
 * Draws and runs a strip of tabs with a settings button at its end, using the native tab control
 * only as a window. Tab records live in m_Tabs; RecalcLayout gives them and the button their left
 * edges and widths, and painting, hit testing and the page rectangle work from the same geometry.
 * Mouse clicks and accelerator commands both end in SelectTab, which notifies the parent before
 * and after the change. A change to the texts or the number of tabs must go through RefreshLayout,
 * or the stored positions no longer match what is drawn.
 */
#include "Panes/CViewTabCtrl.h"

#include <commctrl.h>

#include <algorithm>

#include "CDC.h"
#include "CWinApp.h"
#include "Module.h"

// clang-format off
BEGIN_MESSAGE_MAP(CViewTabCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDown)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_COMMAND_RANGE(CViewTabCtrl::kFirstCommand, CViewTabCtrl::kLastCommand, OnTabCommand)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kIconSize = 16;
constexpr int kButtonHeight = 24;

// The four one-pixel pens of a tab's outline, shared by every strip.
HPEN Pen(COLORREF colour)
{
    return ::CreatePen(PS_SOLID, 1, colour);
}
// This pen and the three below are created on first use and then kept, so drawing code must not
// delete them.
HPEN WhitePen()
{
    static HPEN pen = Pen(RGB(255, 255, 255));
    return pen;
}
HPEN LightGreyPen()
{
    static HPEN pen = Pen(RGB(192, 192, 192));
    return pen;
}
HPEN GreyPen()
{
    static HPEN pen = Pen(RGB(128, 128, 128));
    return pen;
}
HPEN BlackPen()
{
    static HPEN pen = Pen(RGB(0, 0, 0));
    return pen;
}

// LineTo leaves out the end point, so a line from x 0 to x 10 colours pixels 0 to 9. The previous
// pen is put back so that the shared one does not stay selected in a DC about to be deleted.
void Line(HDC dc, HPEN pen, int x1, int y1, int x2, int y2)
{
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::SelectObject(dc, old);
}

// Measures with the font currently selected in the DC, so callers need BeginDraw first.
int TextWidth(HDC dc, const CString& text)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    return size.cx;
}
} // namespace

CViewTabCtrl::CViewTabCtrl()
{
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(kAccelerators), MAKEINTRESOURCEA(9) /* RT_ACCELERATOR */);
    // If no table is loaded the handle is null, and PreTranslateMessage then skips accelerator
    // handling.
    m_hAccel = ::LoadAcceleratorsA(module, MAKEINTRESOURCEA(kAccelerators));
}

CViewTabCtrl::~CViewTabCtrl()
{
    while (GetItemCount() > 0)
        RemoveTab(0);
}

BOOL CViewTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // Bit 0 set means tabs along the top, clear means along the bottom. GetRect, GetPageRect,
    // DrawTab and OnPaint choose their geometry by it.
    m_styleFlags = (style & TCS_BOTTOM) != 0 ? 0 : 1;
    return CWnd::Create(WC_TABCONTROLA, "", style, rect, parent, id);
}

CTabItem* CViewTabCtrl::GetItem(int index) const
{
    return IsTabIndex(index) ? static_cast<CTabItem*>(m_Tabs.GetAt(index)) : nullptr;
}

CSize CViewTabCtrl::GetItemSize(int index) const
{
    const CTabItem* item = GetItem(index);
    return item != nullptr ? CSize(item->m_nWidth, GetTabHeight()) : CSize(0, 0);
}

void CViewTabCtrl::SetSettingsText(LPCSTR text)
{
    m_settingsItem.m_Text = text != nullptr ? text : "";
    // The width is measured from this copy, while DrawButton draws m_Text.
    m_settingsItem.m_WidthText = m_settingsItem.m_Text;
    RefreshLayout();
}

int CViewTabCtrl::AddTab(LPCSTR text, uint32_t value, HICON icon)
{
    auto* item = new CTabItem;
    item->m_Text = text != nullptr ? text : "";
    item->m_hIcon = icon;
    item->m_Value = value;
    int index = static_cast<int>(m_Tabs.Add(item));
    RefreshLayout();
    return index;
}

void CViewTabCtrl::SelectTab(int index)
{
    // An index outside the list, such as the -1 of a missed hit test, or the current index changes
    // nothing and only takes the focus.
    if (IsTabIndex(index) && index != m_CurTab)
    {
        NotifyParent(TCN_SELCHANGING); // the answer is not consulted
        OnSelectionChange(m_CurTab, index);
        // Set between the two notices, so a parent that asks for the current tab sees the old
        // index during the first and the new one during the second.
        m_CurTab = index;
        Invalidate();
        NotifyParent(TCN_SELCHANGE);
    }
    SetFocus();
}

BOOL CViewTabCtrl::RemoveTab(int index)
{
    if (!IsTabIndex(index))
        return FALSE;
    delete static_cast<CTabItem*>(m_Tabs.GetAt(index));
    m_Tabs.RemoveAt(index);
    // AddTab does not extend the window list, so it can be shorter than the tab list; the windows
    // themselves are not destroyed here.
    if (index < m_Windows.GetSize())
        m_Windows.RemoveAt(index);
    RefreshLayout();
    return TRUE;
}

void CViewTabCtrl::OnSelectionChange(int, int) {}

void CViewTabCtrl::NotifyParent(UINT code, WORD key)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!::IsWindow(parent))
        return;
    UINT id = static_cast<UINT>(::GetDlgCtrlID(m_hWnd));
    // NMTCKEYDOWN begins with an NMHDR, so one structure serves the plain notices as well as the
    // key notice. It can live on the stack because SendMessage returns only after the parent has
    // handled it.
    NMTCKEYDOWN notice = {{m_hWnd, id, code}, key, 0};
    ::SendMessageA(parent, WM_NOTIFY, id & 0xFFFF, reinterpret_cast<LPARAM>(&notice));
}

void CViewTabCtrl::RefreshLayout()
{
    if (!IsWindow())
        return;
    RecalcLayout();
    Invalidate();
}

// Mirrors the content layout in DrawTab: margin, optional icon and its margin, text, margin. A
// text 50 pixels wide with an icon needs 66 pixels plus three margins, and the result is never
// below kMinTabWidth.
int CViewTabCtrl::MeasureWidth(const CTabItem& item, HDC dc) const
{
    int width = TextWidth(dc, item.m_Text) + 2 * kTabMargin;
    if (item.m_hIcon != nullptr)
        width += kTabMargin + kIconSize;
    return std::max(width, kMinTabWidth);
}

void CViewTabCtrl::RecalcLayout()
{
    // With no tabs the button keeps its earlier position, which is why OnPaint and OnLButtonUp
    // check the item count before using it.
    if (GetItemCount() == 0 || m_hWnd == nullptr)
        return;
    HDC dc = ::GetDC(m_hWnd);
    // Selects the same font as painting does, so the measured widths hold for the drawn text.
    BeginDraw(dc);
    int left = 1;
    int needed = 0;
    for (int index = 0; index < GetItemCount(); ++index)
    {
        CTabItem& item = *GetItem(index);
        item.m_nWidth = MeasureWidth(item, dc);
        item.m_nLeft = left;
        left += item.m_nWidth;
        needed += item.m_nWidth;
    }
    CRect client;
    GetClientRect(&client);
    m_settingsItem.m_nWidth =
        std::max(TextWidth(dc, m_settingsItem.m_WidthText + "...") + 2 * kTabMargin, kMinTabWidth);
    // The button is set against the right edge. With tabs of 100 and 120 pixels and a button of 80
    // in a client 400 wide, the tabs start at 1 and 101, the button at 320, and 300 is needed, so
    // nothing shrinks.
    m_settingsItem.m_nLeft = client.right - m_settingsItem.m_nWidth;
    needed += m_settingsItem.m_nWidth;
    EndDraw(dc);
    ::ReleaseDC(m_hWnd, dc);
    DistributeWidths(needed, client.Width());
}

void CViewTabCtrl::DistributeWidths(int needed, int available)
{
    if (available >= needed)
        return;
    // The button counts as one more share. Two tabs needing 340 with their button in 300 pixels
    // get 100 each, starting at 1 and 101, and the button starts at 201. The share is not held to
    // kMinTabWidth; FittedText shortens what no longer fits.
    const int share = available / (GetItemCount() + 1);
    int left = 1;
    for (int index = 0; index < GetItemCount(); ++index)
    {
        GetItem(index)->m_nWidth = share;
        GetItem(index)->m_nLeft = left;
        left += share;
    }
    m_settingsItem.m_nWidth = share;
    m_settingsItem.m_nLeft = left;
}

CRect CViewTabCtrl::GetRect(const CTabItem& item) const
{
    CRect client;
    GetClientRect(&client);
    // A bottom tab starts one pixel higher than its height requires, to meet the page edge that
    // OnPaint draws. With a client 200 high and tabs of 20, it spans 179 to 199.
    const int top = (m_styleFlags & 1) != 0 ? client.top : client.bottom - GetTabHeight() - 1;
    return CRect(item.m_nLeft, top, item.m_nLeft + item.m_nWidth, top + GetTabHeight());
}

CRect CViewTabCtrl::GetButtonRect() const
{
    CRect client;
    GetClientRect(&client);
    // Only the horizontal position comes from the layout; vertically the button stays at the
    // bottom edge for both tab positions.
    return CRect(m_settingsItem.m_nLeft, client.bottom - kButtonHeight,
                 m_settingsItem.m_nLeft + m_settingsItem.m_nWidth, client.bottom);
}

CRect CViewTabCtrl::GetPageRect() const
{
    CRect client;
    GetClientRect(&client);
    // The negative amounts shrink the rectangle, leaving two pixels on each side for the raised
    // edge around the page.
    client.InflateRect(-2, -2);
    if ((m_styleFlags & 1) != 0)
        client.top += GetTabHeight();
    else
        client.bottom -= GetTabHeight();
    return client;
}

int CViewTabCtrl::HitTest(CPoint point) const
{
    // PtInRect excludes the right and bottom edges, so a point on the border of two neighbours
    // belongs to the right one.
    for (int index = 0; index < GetItemCount(); ++index)
        if (GetRect(*GetItem(index)).PtInRect(point))
            return index;
    return -1;
}

CString CViewTabCtrl::FittedText(HDC dc, const CString& text, int width)
{
    if (TextWidth(dc, text) <= width)
        return text;
    CString shortened = text;
    // Drops one character at a time until the text and its dots fit. If even the dots are too
    // wide, they are still returned alone.
    while (!shortened.IsEmpty() && TextWidth(dc, shortened + "...") > width)
        shortened = shortened.Left(shortened.GetLength() - 1);
    return shortened + "...";
}

void CViewTabCtrl::DrawTab(HDC dc, const CTabItem& item, BOOL selected, BOOL focus) const
{
    CRect rect = GetRect(item);
    const BOOL top = (m_styleFlags & 1) != 0;
    if (!selected)
    {
        // An unselected tab is drawn two pixels shorter on its outer side, so the current one
        // stands out; HitTest still uses the full height.
        if (top)
            rect.top += 2;
        else
            rect.bottom -= 2;
    }
    if (top)
    {
        Line(dc, WhitePen(), rect.left, rect.bottom, rect.left, rect.top + 2);
        Line(dc, WhitePen(), rect.left + 2, rect.top, rect.right - 2, rect.top);
        Line(dc, GreyPen(), rect.right - 2, rect.top + 1, rect.right - 2, rect.bottom);
        Line(dc, BlackPen(), rect.right - 1, rect.top + 2, rect.right - 1, rect.bottom);
        // The edge towards the page is light grey under the current tab and white under the
        // others, so the current tab seems to open into its page.
        Line(dc, selected ? LightGreyPen() : WhitePen(), rect.left, rect.bottom, rect.right, rect.bottom);
    }
    else
    {
        if (selected)
        {
            // Covers the part of the page's raised edge that OnPaint drew beneath this tab. With a
            // client 200 high and tabs of 20, the edge fills rows 179 and 180 and the tab starts
            // at 179.
            RECT face = rect;
            ::FillRect(dc, &face, ::GetSysColorBrush(COLOR_BTNFACE));
        }
        Line(dc, WhitePen(), rect.left, rect.top, rect.left, rect.bottom - 2);
        Line(dc, GreyPen(), rect.left + 2, rect.bottom - 2, rect.right - 2, rect.bottom - 2);
        Line(dc, BlackPen(), rect.left + 2, rect.bottom - 1, rect.right - 2, rect.bottom - 1);
        Line(dc, GreyPen(), rect.right - 2, rect.top, rect.right - 2, rect.bottom - 2);
        Line(dc, BlackPen(), rect.right - 1, rect.top, rect.right - 1, rect.bottom - 2);
    }
    CRect content(rect.left + kTabMargin, rect.top + (selected ? 0 : 2), rect.right - kTabMargin,
                  rect.bottom);
    // In a tab squeezed too narrow for the icon, the icon is left out and the text gets the whole
    // content width.
    if (item.m_hIcon != nullptr && content.Width() > kIconSize)
    {
        ::DrawIconEx(dc, content.left, content.top + (content.Height() - kIconSize) / 2, item.m_hIcon,
                     kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        content.left += kIconSize + kTabMargin;
    }
    CString text = FittedText(dc, item.m_Text, content.Width());
    ::DrawTextA(dc, text, -1, &content, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (focus && selected)
    {
        CRect box(content.left, content.top + 2, content.right, content.bottom - 2);
        ::DrawFocusRect(dc, &box);
    }
}

void CViewTabCtrl::DrawButton(HDC dc, BOOL focus)
{
    CRect rect = GetButtonRect();
    CRect frame = rect;
    frame.InflateRect(-2, -2);
    ::FrameRect(dc, &frame, ::GetSysColorBrush(COLOR_BTNSHADOW));
    CString text = m_settingsItem.m_Text;
    if (!m_settingsItem.m_bShowMnemonic)
    {
        const int amp = text.Find('&');
        if (amp >= 0)
            text = text.Left(amp) + text.Mid(amp + 1);
    }
    // The flag holds for one painting: OnSysKeyDown sets it, and the next drawing without it takes
    // the first '&' out again, turning "&Settings" into "Settings".
    m_settingsItem.m_bShowMnemonic = FALSE;
    text = FittedText(dc, text, frame.Width() - 2);
    ::DrawTextA(dc, text, -1, &frame, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    if (focus)
        ::DrawFocusRect(dc, &frame);
}

void CViewTabCtrl::BeginDraw(HDC dc)
{
    // The old font is kept in a member, so these calls cannot be nested; EndDraw must follow on
    // the same DC before that DC is released or deleted.
    m_oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
}

void CViewTabCtrl::EndDraw(HDC dc)
{
    if (m_oldFont != nullptr)
        ::SelectObject(dc, m_oldFont);
    m_oldFont = nullptr;
}

void CViewTabCtrl::OnPaint()
{
    // Destroys the scroll arrows that a native tab control can create as a child, since this strip
    // shrinks its tabs instead of scrolling them. The next sibling is fetched first because a
    // destroyed window can no longer lead to it.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;)
    {
        HWND next = ::GetWindow(child, GW_HWNDNEXT);
        char className[32] = "";
        ::GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "msctls_updown32") == 0)
            ::DestroyWindow(child);
        child = next;
    }
    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    GetClientRect(&client);
    // Everything is drawn into a memory bitmap and copied in one step, which avoids flicker. The
    // bitmap is at least one pixel in each direction, even for an empty client area.
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap =
        ::CreateCompatibleBitmap(screen, std::max(1, client.Width()), std::max(1, client.Height()));
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    BeginDraw(dc);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    // The page edge is drawn before the tabs and reaches one pixel into their row, so the tabs can
    // paint over it.
    CRect page = client;
    if ((m_styleFlags & 1) != 0)
        page.top += GetTabHeight() - 1;
    else
        page.bottom -= GetTabHeight() - 1;
    ::DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
    const BOOL focus = ::GetFocus() == m_hWnd;
    for (int index = 0; index < GetItemCount(); ++index)
        DrawTab(dc, *GetItem(index), index == m_CurTab, focus);
    if (GetItemCount() > 0)
        DrawButton(dc, FALSE);
    ::BitBlt(screen, 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    // The font and the old bitmap go back into the memory DC before anything is deleted, because a
    // bitmap cannot be deleted while it is selected.
    EndDraw(dc);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::EndPaint(m_hWnd, &paint);
}

BOOL CViewTabCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint fills the whole client area itself.
    return TRUE;
}

void CViewTabCtrl::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

// The native control holds no items of its own; its handling of the buttons would only add a
// click notice of its own, also for empty space of the row.
void CViewTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    // A miss gives -1, for which SelectTab only takes the focus. For a hit, the selection notices
    // reach the parent before NM_CLICK, which is also sent when the tab was already current.
    const int hit = HitTest(point);
    SelectTab(hit);
    if (hit >= 0)
        NotifyParent(static_cast<UINT>(NM_CLICK));
    if (GetButtonRect().PtInRect(point))
        Invalidate();
}

void CViewTabCtrl::OnLButtonUp(UINT, CPoint point)
{
    CRect button = GetButtonRect();
    // Shrinks the target to the frame that DrawButton draws, so the two pixels around it do not
    // react.
    button.InflateRect(-2, -2);
    if (GetItemCount() > 0 && button.PtInRect(point))
    {
        Invalidate();
        if (CWnd* main = AfxGetMainWnd())
            ::SendMessageA(main->GetSafeHwnd(), kEditWorkspaceSettings, 0, 0);
    }
    SetFocus();
}

LRESULT CViewTabCtrl::OnSysKeyDown(WPARAM key, LPARAM)
{
    // Pressing Alt arrives as a system key with VK_MENU; the repaint requested below then shows
    // the text with its mnemonic mark.
    if (key == VK_MENU)
        m_settingsItem.m_bShowMnemonic = TRUE;
    Invalidate();
    return Default();
}

LRESULT CViewTabCtrl::OnGetDlgCode(WPARAM, LPARAM)
{
    // Asks a dialog's keyboard handling to leave the arrow and Tab keys to this window.
    return DLGC_WANTARROWS | DLGC_WANTTAB;
}

void CViewTabCtrl::OnTabCommand(UINT id)
{
    const int count = GetItemCount();
    if (count == 0)
        return;
    // With no current tab the moves start from the first one, so "next" among three tabs selects
    // index 1.
    const int current = m_CurTab < 0 ? 0 : m_CurTab;
    switch (id)
    {
    case 32771:
    case 32774:
        // Both directions wrap around: with three tabs, going back from 0 selects 2, and going
        // forward from 2 selects 0.
        SelectTab(current == 0 ? count - 1 : current - 1);
        break;
    case 32772:
    case 32773:
        SelectTab(current + 1 >= count ? 0 : current + 1);
        break;
    case 32775:
        SelectTab(count - 1);
        break;
    case 32776:
        SelectTab(0);
        break;
    case 32779:
    case 32780:
        if (HWND child = ::GetWindow(m_hWnd, GW_CHILD))
            ::SetFocus(child);
        break;
    case 32777:
    case 32778:
        if (HWND parent = ::GetParent(m_hWnd))
            if (HWND next = ::GetNextDlgTabItem(parent, m_hWnd, ::GetKeyState(VK_SHIFT) < 0))
                ::SetFocus(next);
        break;
    default:
        break;
    }
}

BOOL CViewTabCtrl::PreTranslateMessage(MSG* msg)
{
    // TranslateAccelerator sends the command before it returns, so OnTabCommand has already run
    // when the parent gets TCN_KEYDOWN with the key. Without tabs the keys pass on to the base
    // class.
    if (GetItemCount() > 0 && m_hAccel != nullptr && ::TranslateAcceleratorA(m_hWnd, m_hAccel, msg))
    {
        NotifyParent(TCN_KEYDOWN, static_cast<WORD>(msg->wParam));
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

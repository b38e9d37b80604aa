/*
 * Supplies the shared part of the monitors: placement through the project database, text and
 * column lookups, and a caption whose two buttons the dialog paints and tracks itself. The button
 * rectangles are recomputed at each painting and press, and mouse points are converted to the same
 * window coordinates before they are tested. A press captures the mouse, hit tests during the
 * capture update the glyphs, and the release either toggles the minimised state or sends WM_CLOSE.
 * Toggling calls SuspendMonitor or ResumeMonitor, which derived monitors override. Closing ends in
 * OnCancel, which destroys the window before it reports the kind.
 */
#include "CMonitorDlg.h"

#include <algorithm>
#include <cstring>

#include "CHeaderCtrl.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

#include "MonitorDataTypes.h"
#include "MonitorValueFormat.h"

namespace
{
constexpr UINT kMonitorHelpCommand = 57671;
constexpr int kCaptionButtonWidth = 15;
constexpr int kCaptionButtonRightGap = 5; // the close button's distance from the right edge
// Counts the terminating zero, as cchTextMax does, so FindColumn compares at most 255 characters
// of a header text.
constexpr int kColumnTitleLimit = 256;

// The glyph of the minimise/restore button in a state.
UINT CaptionMinimizeGlyph(int buttonState)
{
    // States other than MONITOR_BUTTON_RESTORE show the minimise glyph.
    return buttonState == MONITOR_BUTTON_RESTORE ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
}

// The glyph the button shows while pressed: the state it leads to.
UINT CaptionPressedGlyph(int buttonState)
{
    return DFCS_PUSHED | (buttonState == MONITOR_BUTTON_MINIMIZE ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN);
}
} // namespace

BEGIN_MESSAGE_MAP(CMonitorDlg, CDialog)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCACTIVATE, OnNcActivate)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
    ON_COMMAND(kMonitorHelpCommand, OnHelpCommand)
    ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

CMonitorDlg::CMonitorDlg(int kind, UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_kind(static_cast<int16_t>(kind)), m_parent(parent)
{
}

CMonitorDlg::~CMonitorDlg() = default;

// ---- life cycle -----------------------------------------------------------------------------------

BOOL CMonitorDlg::CreateDialogWindow(UINT templateId, CWnd* parent)
{
    return Create(templateId, parent);
}

BOOL CMonitorDlg::ScreenData(int, OnlineScreenData*)
{
    return 0;
}

BOOL CMonitorDlg::PopupData(int, OnlineScreenData*)
{
    return 0;
}

int CMonitorDlg::ShowsPopup(int, const uint16_t*)
{
    return -1;
}

BOOL CMonitorDlg::Refresh()
{
    return 0;
}

BOOL CMonitorDlg::HostRequest(int, int)
{
    return 0;
}

// Does nothing here, so m_minimized is left alone too. VisibleRowCount reads that flag, so an
// overriding monitor has to set it here and clear it in ResumeMonitor.
void CMonitorDlg::SuspendMonitor()
{
}

void CMonitorDlg::ResumeMonitor()
{
}

BOOL CMonitorDlg::OnInitDialog()
{
    // The names are added in the order of the type numbers, because DataTypeFromName searches this
    // array for a type's index. Clearing first keeps the indexes right if the dialog is
    // initialised again.
    m_dataTypeNames.RemoveAll();
    for (int type = 0; type < kMonitorDataTypeCount; ++type)
        m_dataTypeNames.Add(UiText(MonitorDataType(type).m_NameText));
    return CDialog::OnInitDialog();
}

void CMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

void CMonitorDlg::OnCancel()
{
    // A monitor whose window was never created, or is already gone, skips this step but still
    // reports its closing.
    if (GetSafeHwnd() != nullptr)
    {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    // Must stay the last statement: the receiver deletes this object, so no member may be touched
    // afterwards.
    SendToSlot(SLOT_ONLINE, WM_ONLINE_CLOSE_MONITOR, static_cast<WPARAM>(m_kind), 0);
}

// ---- placement ----------------------------------------------------------------------------------

BOOL CMonitorDlg::RestoreWindowPlacement(MonitorPlacementRecord& placement)
{
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(placement)) != 1)
        return FALSE;
    // A record without a size would shrink the window to nothing, so the window then keeps its
    // present place while the call still succeeds.
    if (placement.HasSize())
        MoveWindow(placement.m_Left, placement.m_Top, placement.m_Width, placement.m_Height);
    return TRUE;
}

void CMonitorDlg::StoreWindowPlacement(MonitorPlacementRecord& placement)
{
    // Takes screen coordinates of the whole window, frame included, which is what MoveWindow
    // expects back for a dialog that is not a child.
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    placement.m_Left = window.left;
    placement.m_Top = window.top;
    placement.m_Width = window.right - window.left;
    placement.m_Height = window.bottom - window.top;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_STORE_MONITOR_PLACEMENT, 0, Ptr(placement));
}

// ---- texts and lookups ----------------------------------------------------------------------------

CString CMonitorDlg::UiText(UINT textId)
{
    CString text;
    FetchUiText(textId, text);
    return text;
}

CString CMonitorDlg::MessageText(UINT textId)
{
    CString text;
    FetchMessageText(textId, text);
    return text;
}

int CMonitorDlg::DataTypeFromName(LPCSTR name) const
{
    return MonitorValueFormat::DataTypeFromName(m_dataTypeNames, name);
}

int CMonitorDlg::FindColumn(LPCSTR title) const
{
    if (title == nullptr || m_list.GetSafeHwnd() == nullptr)
        return -1;
    // A list view has no message for its number of columns, so the count comes from its header
    // control; without a header it is 0 and the search finds nothing.
    HWND header = ListView_GetHeader(m_list.GetSafeHwnd());
    const int count = header != nullptr ? Header_GetItemCount(header) : 0;
    for (int column = 0; column < count; ++column)
    {
        char text[kColumnTitleLimit + 1] = {};
        LVCOLUMNA item = {};
        item.mask = LVCF_TEXT;
        item.pszText = text;
        item.cchTextMax = kColumnTitleLimit;
        if (::SendMessageA(m_list.GetSafeHwnd(), LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&item)) &&
            strcmp(text, title) == 0)
            return column;
    }
    return -1;
}

int CMonitorDlg::VisibleRowCount() const
{
    HWND list = m_list.GetSafeHwnd();
    if (list == nullptr || ListView_GetItemCount(list) == 0)
        return 0;
    RECT client = {};
    ::GetClientRect(list, &client);
    int height = client.bottom - client.top;
    // While minimised, the list's own client area says nothing about the normal view, so the
    // height of the dialog rectangle saved by ToggleMinimized is used.
    if (m_minimized)
        height = m_savedWindowRect.Height();
    RECT headerRect = {};
    HWND header = ListView_GetHeader(list);
    if (header != nullptr)
        Header_GetItemRect(header, 0, &headerRect);
    RECT rowRect = {};
    // Row 0 stands for the height of every row; it exists because an empty list has returned
    // above.
    ListView_GetItemRect(list, 0, &rowRect, LVIR_BOUNDS);
    const int rowHeight = rowRect.bottom - rowRect.top;
    // Guards the division below when the rectangle could not be read.
    if (rowHeight <= 0)
        return 0;
    // The header covers the top of the client area; the lower limit of 0 covers a list shorter
    // than its header.
    const int usable = std::max(0, height - static_cast<int>(headerRect.bottom - headerRect.top));
    // Rounds up so that a partly visible last row counts. With a height of 200, a header of 20 and
    // rows of 17, usable is 180 and (180 + 16) / 17 gives 11: ten full rows and part of another.
    return (usable + rowHeight - 1) / rowHeight;
}

int CMonitorDlg::ToBinaryText(int dataType, LPCSTR decimalText, CString& binaryText)
{
    return MonitorValueFormat::ToBinaryText(dataType, decimalText, binaryText);
}

int CMonitorDlg::ToHexText(int dataType, LPCSTR decimalText, CString& hexText)
{
    return MonitorValueFormat::ToHexText(dataType, decimalText, hexText);
}

int CMonitorDlg::ParseValueText(double& value, LPCSTR text, int dataType, int displayMode)
{
    return MonitorValueFormat::ParseValueText(value, text, dataType, displayMode);
}

BOOL CMonitorDlg::IsFloatText(LPCSTR text)
{
    return MonitorValueFormat::IsFloatText(text);
}

// ---- caption buttons ------------------------------------------------------------------------------

void CMonitorDlg::StoreButtonRects()
{
    // Computes both rectangles relative to the window's upper left corner, the origin GetWindowDC
    // draws with. For a window 300 wide the close button spans 280 to 295 and the minimise button
    // 265 to 280.
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int top = ::GetSystemMetrics(SM_CYFRAME);
    const int bottom = ::GetSystemMetrics(SM_CYSIZE);
    m_closeRect = CRect(width - kCaptionButtonRightGap - kCaptionButtonWidth, top, width - kCaptionButtonRightGap, bottom);
    m_minimizeRect = CRect(width - kCaptionButtonRightGap - 2 * kCaptionButtonWidth, top, width - kCaptionButtonRightGap - kCaptionButtonWidth, bottom);
}

void CMonitorDlg::PaintCaptionButtons(UINT closeState, UINT minimizeState)
{
    if (m_hWnd == nullptr)
        return;
    // The buttons hang on the right edge, so their rectangles are renewed in case the width has
    // changed since the last painting.
    StoreButtonRects();
    HDC dc = ::GetWindowDC(m_hWnd);
    if (dc == nullptr)
        return;
    // DrawFrameControl takes a non-const rectangle, so copies are passed and the stored ones stay
    // as hit-test data.
    RECT close = m_closeRect;
    RECT minimize = m_minimizeRect;
    ::DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE | closeState);
    ::DrawFrameControl(dc, &minimize, DFC_CAPTION, minimizeState);
    ::ReleaseDC(m_hWnd, dc);
}

int CMonitorDlg::CaptionHit(CPoint windowPoint) const
{
    // PtInRect leaves out the right and bottom edges, so the shared edge between the buttons
    // belongs to the close button alone.
    if (m_closeRect.PtInRect(windowPoint))
        return MONITOR_HIT_CLOSE;
    if (m_minimizeRect.PtInRect(windowPoint))
        return MONITOR_HIT_MINIMIZE;
    return MONITOR_HIT_NONE;
}

// A screen point in the coordinates of the button rectangles: client-relative, moved down by the
// caption and frame (unless iconic and not asked) and right by 5.
CPoint CMonitorDlg::CaptionPoint(CPoint screenPoint, bool addCaptionWhenIconic) const
{
    POINT point = {screenPoint.x, screenPoint.y};
    ::ScreenToClient(m_hWnd, &point);
    // A point over the caption has a negative client y. With a caption of 23 and a frame of 4, -20
    // becomes 7, measured from the window's top.
    if (addCaptionWhenIconic || !::IsIconic(m_hWnd))
        point.y += ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME);
    point.x += kCaptionButtonRightGap;
    return CPoint(point.x, point.y);
}

LRESULT CMonitorDlg::OnNcPaint(WPARAM, LPARAM)
{
    // The default painting draws the caption, so it has to run first or it would cover the
    // buttons.
    const LRESULT result = Default();
    PaintCaptionButtons(0, CaptionMinimizeGlyph(m_buttonState));
    return result;
}

LRESULT CMonitorDlg::OnNcActivate(WPARAM, LPARAM)
{
    // Default handling redraws the caption in its new colour and wipes the buttons, hence the
    // repainting. The TRUE answer lets the activation change go ahead.
    Default();
    PaintCaptionButtons(0, CaptionMinimizeGlyph(m_buttonState));
    return TRUE;
}

LRESULT CMonitorDlg::OnNcLButtonDown(WPARAM, LPARAM lParam)
{
    StoreButtonRects();
    // The coordinates are signed: on a monitor left of the primary one, x can arrive as 0xFFF6,
    // which means -10 and not 65526.
    const CPoint point = CaptionPoint(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))), false);
    const int hit = CaptionHit(point);
    if (hit == MONITOR_HIT_CLOSE)
        PaintCaptionButtons(DFCS_PUSHED, CaptionMinimizeGlyph(m_buttonState));
    else if (hit == MONITOR_HIT_MINIMIZE)
        PaintCaptionButtons(0, CaptionPressedGlyph(m_buttonState));
    else
        return Default();
    // Both start at the pressed button, so OnNcHitTest repaints only once the pointer leaves it.
    // The capture that follows brings the release to OnLButtonUp even outside the window, and
    // returning without Default() keeps Windows from starting its own caption handling.
    m_hoverHit = hit;
    m_pressedHit = hit;
    ::SetCapture(m_hWnd);
    return 0;
}

LRESULT CMonitorDlg::OnNcHitTest(WPARAM, LPARAM lParam)
{
    // Only a press on a caption button takes the capture here; otherwise the normal hit test
    // applies.
    if (::GetCapture() != m_hWnd)
        return Default();
    const CPoint point = CaptionPoint(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))), true);
    const int hit = CaptionHit(point);
    // Repaints only when the pointer changes area, which avoids flicker while it moves within one.
    if (hit != m_hoverHit)
    {
        m_hoverHit = hit;
        // The close button appears pushed again only if the press began on it.
        const bool pushed = hit == MONITOR_HIT_CLOSE && hit == m_pressedHit;
        PaintCaptionButtons(pushed ? DFCS_PUSHED : 0, CaptionMinimizeGlyph(m_buttonState));
    }
    // Windows receives the hit code as the hit-test result, where 1 is HTCLIENT, 2 is HTCAPTION
    // and 3 is HTSYSMENU.
    return hit;
}

void CMonitorDlg::OnLButtonUp(UINT, CPoint clientPoint)
{
    if (::GetCapture() != m_hWnd)
    {
        Default();
        return;
    }
    // The release arrives in client coordinates, while CaptionPoint expects a screen point.
    POINT screen = {clientPoint.x, clientPoint.y};
    ::ClientToScreen(m_hWnd, &screen);
    const int hit = CaptionHit(CaptionPoint(CPoint(screen.x, screen.y), false));
    // The press ends before any action runs, so neither minimising nor closing happens with the
    // mouse still captured. A release outside both buttons only restores the glyphs.
    m_pressedHit = 0;
    ::ReleaseCapture();
    if (hit == MONITOR_HIT_MINIMIZE)
        ToggleMinimized();
    else if (hit == MONITOR_HIT_CLOSE)
    {
        // Painted before WM_CLOSE is sent, because the dialog may no longer exist once that
        // message has been handled.
        PaintCaptionButtons(0, CaptionMinimizeGlyph(m_buttonState));
        ::SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
    }
    else
        PaintCaptionButtons(0, CaptionMinimizeGlyph(m_buttonState));
}

// The minimise/restore button released: minimised by placement (the rectangle saved) and the kind
// paused, or restored and continued.
void CMonitorDlg::ToggleMinimized()
{
    PaintCaptionButtons(0, CaptionPressedGlyph(m_buttonState));
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement requires the structure's length to be set beforehand.
    placement.length = sizeof(placement);
    ::GetWindowPlacement(m_hWnd, &placement);
    if (m_buttonState == MONITOR_BUTTON_MINIMIZE)
    {
        // Changed before the placement, so that a caption painting caused by SetWindowPlacement
        // already shows the new glyph.
        m_buttonState = MONITOR_BUTTON_RESTORE;
        RECT window = {};
        ::GetWindowRect(m_hWnd, &window);
        // Must be saved before the window is minimised; afterwards GetWindowRect would give the
        // iconic rectangle.
        m_savedWindowRect = CRect(window.left, window.top, window.right, window.bottom);
        placement.showCmd = SW_SHOWMINIMIZED;
        ::SetWindowPlacement(m_hWnd, &placement);
        SuspendMonitor();
    }
    else
    {
        m_buttonState = MONITOR_BUTTON_MINIMIZE;
        placement.showCmd = SW_SHOWNORMAL;
        ::SetWindowPlacement(m_hWnd, &placement);
        ResumeMonitor();
    }
}

// Windows uses the low four bits of the command itself, so they are masked off: 0xF122 also counts
// as SC_RESTORE, 0xF120. ToggleMinimized is not blocked by this, since SetWindowPlacement does not
// go through WM_SYSCOMMAND.
LRESULT CMonitorDlg::OnSysCommand(WPARAM wParam, LPARAM)
{
    // Only the caption button restores; the system menu's Restore would skip ResumeMonitor.
    if ((wParam & 0xFFF0) == SC_RESTORE)
        return 0;
    return Default();
}

void CMonitorDlg::OnHelpCommand()
{
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = static_cast<int>(::GetWindowLongA(m_hWnd, GWL_ID));
    info.hItemHandle = m_hWnd;
    // The context id is the one a monitor gave its window with SetWindowContextHelpId, as
    // CHostMonitorDlg does in OnInitDialog; a window without one yields 0.
    info.dwContextId = ::GetWindowContextHelpId(m_hWnd);
    info.MousePos = {0, 0};
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, Ptr(info));
}

LRESULT CMonitorDlg::OnHelp(WPARAM, LPARAM)
{
    // Ends WM_HELP here; the default handling would pass it on to the parent window.
    return 1;
}

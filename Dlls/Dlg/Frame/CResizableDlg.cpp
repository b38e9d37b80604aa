/*
 * Keeps controls in step with the window by differences: OnSize compares the new client size with
 * m_LastClientSize and passes the change to MoveAnchoredControls, which applies it to the entries
 * of m_Anchors. The starting sizes come from OnCreate or, failing that, from OnInitDialog, and
 * OnDestroy clears them again. The grip is drawn in OnPaint and made to act as a border in
 * OnNcHitTest, both through GripRectOf.
 */
#include "Frame/CResizableDlg.h"

IMPLEMENT_DYNAMIC(CResizableDlg, CBaseDlg)

// clang-format off
BEGIN_MESSAGE_MAP(CResizableDlg, CBaseDlg)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
END_MESSAGE_MAP()
// clang-format on

CResizableDlg::CResizableDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CBaseDlg(nIDTemplate, pParentWnd), m_TemplateId(nIDTemplate)
{
}

void CResizableDlg::AddAnchor(UINT nID, UINT flags)
{
    if ((flags & 0xFFFF) == 0)
        return;
    // Flags 3 and id 1001 (0x3E9) give 0x000303E9; the test above looks at the low 16 bits because
    // the shift loses the rest.
    m_Anchors.Add((flags << 16) | (nID & 0xFFFF));
}

void CResizableDlg::RemoveAnchor(UINT nID, UINT flags)
{
    if (flags == 0)
        return;
    // The whole entry must match: flags 1 do not find a control added with flags 3.
    DWORD entry = (flags << 16) | (nID & 0xFFFF);
    for (INT_PTR i = 0; i < m_Anchors.GetSize(); ++i)
    {
        if (m_Anchors[i] == entry)
        {
            m_Anchors.RemoveAt(i);
            return;
        }
    }
}

void CResizableDlg::SetMinimumSize(int width, int height)
{
    // Takes effect at the next UseInitialSizeAsMinimum(FALSE), which copies it to the size in
    // force.
    m_AlternativeMinimumSize = {width, height};
}

void CResizableDlg::UseInitialSizeAsMinimum(BOOL on)
{
    m_InitialSizeIsMinimum = on ? 1 : 0;
    m_MinimumTrackSize = on ? m_InitialWindowSize : m_AlternativeMinimumSize;
}

BOOL CResizableDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // A dialog window is made before the object sees its messages, so its creation may pass unseen.
    if (!m_sizeTaken)
    {
        RECT window;
        ::GetWindowRect(m_hWnd, &window);
        TakeInitialSize(window.right - window.left, window.bottom - window.top);
    }
    // The size message of the creation may pass unseen too: its size is the one the next change starts from.
    if (m_LastClientSize.cx == 0)
    {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        m_LastClientSize = {client.right, client.bottom};
    }
    return FALSE;
}

int CResizableDlg::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CBaseDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    TakeInitialSize(lpCreateStruct->cx, lpCreateStruct->cy);
    return 0;
}

void CResizableDlg::TakeInitialSize(int width, int height)
{
    m_InitialWindowSize = {width, height};
    m_MinimumTrackSize = m_InitialWindowSize;
    m_sizeTaken = true;
}

LRESULT CResizableDlg::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    // This message can come before WM_CREATE, when no size has been taken yet.
    if (m_MinimumTrackSize.cx == 0 || info == nullptr)
        return Default();
    info->ptMinTrackSize.x = m_MinimumTrackSize.cx;
    info->ptMinTrackSize.y = m_MinimumTrackSize.cy;
    return 0;
}

void CResizableDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // A minimized window reports an empty client area; m_LastClientSize is left alone so that the
    // restored size is compared with the one before minimizing.
    if (nType == SIZE_MINIMIZED)
        return;
    int dx = cx - m_LastClientSize.cx;
    int dy = cy - m_LastClientSize.cy;
    if (m_LastClientSize.cx != 0)
    {
        m_Resized = 1;
        MoveAnchoredControls(dx, dy);
    }
    m_LastClientSize = {cx, cy};
    // m_GripRect still holds the place of the last drawing, so the old grip is erased; OnPaint
    // computes the new place.
    if (m_Grip)
        ::InvalidateRect(m_hWnd, &m_GripRect, TRUE);
}

void CResizableDlg::MoveAnchoredControls(int dx, int dy)
{
    for (INT_PTR i = 0; i < m_Anchors.GetSize(); ++i)
    {
        UINT flags = m_Anchors[i] >> 16;
        HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(m_Anchors[i] & 0xFFFF));
        if (control == nullptr || flags == 0)
            continue;
        // GetWindowRect gives screen coordinates, but MoveWindow takes those of the parent's
        // client area.
        RECT rect;
        ::GetWindowRect(control, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        // With dx 50, a control from 10 to 110 ends at 10 to 160 when stretched and at 60 to 160
        // when moved.
        if (flags & ANCHOR_STRETCH_WIDTH)
            rect.right += dx;
        else if (flags & ANCHOR_MOVE_RIGHT)
            ::OffsetRect(&rect, dx, 0);
        if (flags & ANCHOR_STRETCH_HEIGHT)
            rect.bottom += dy;
        else if (flags & ANCHOR_MOVE_DOWN)
            ::OffsetRect(&rect, 0, dy);
        ::MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
}

// The result is in the coordinates of outer: client ones for drawing, screen ones for the hit
// test.
RECT CResizableDlg::GripRectOf(const RECT& outer) const
{
    RECT grip = outer;
    grip.left = grip.right - ::GetSystemMetrics(SM_CXHSCROLL);
    grip.top = grip.bottom - ::GetSystemMetrics(SM_CYVSCROLL);
    return grip;
}

void CResizableDlg::OnPaint()
{
    CBaseDlg::OnPaint();
    if (!m_Grip)
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_GripRect = GripRectOf(client);
    HDC dc = ::GetDC(m_hWnd);
    ::DrawFrameControl(dc, &m_GripRect, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    ::ReleaseDC(m_hWnd, dc);
}

LRESULT CResizableDlg::OnNcHitTest(WPARAM, LPARAM lParam)
{
    LRESULT hit = Default();
    if (hit != HTCLIENT || !m_Grip)
        return hit;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    RECT grip = GripRectOf(window);
    // Screen coordinates are negative on a monitor left of or above the primary one; the casts to
    // short keep the sign.
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return ::PtInRect(&grip, point) ? HTBOTTOMRIGHT : hit;
}

void CResizableDlg::OnDestroy()
{
    // Back to the state before creation, so that the object's next window takes its own sizes; the
    // anchors stay.
    m_LastClientSize = {0, 0};
    m_MinimumTrackSize = {0, 0};
    m_Resized = 0;
    m_sizeTaken = false;
    CBaseDlg::OnDestroy();
}

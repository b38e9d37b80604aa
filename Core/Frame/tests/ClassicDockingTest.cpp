// The classic docking of the frame base: the sizing dock bars' layout, the resizable bars' numbers
// (caption, inside rectangle, caption buttons, expand images, floating sizes), sizing and dragging
// with real mouse messages, and a context request from inside a bar.
#include "ClassicFrameFixture.h"

#include "CMiniDockFrameWnd.h"
#include "CDockContext.h"
#include "InstallationFolder.h"
#include "Module.h"

namespace
{
using ClassicDockingTest = ClassicFrameFixture;

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}
} // namespace

TEST_F(ClassicDockingTest, TheBarsStackDownTheLeftSideAndTheLastFillsTheRest)
{
    CSizeDockBarEx* left = LeftDockBar();
    ASSERT_NE(nullptr, left);
    EXPECT_EQ(240, PlaceOf(*left).Width()) << "the dock bar's thickness, splitter included";
    const CRect client = ClientOf(*left);
    EXPECT_EQ(240 - 4, client.Width()) << "the splitter lies outside the client area";
    EXPECT_EQ(CRect(0, 0, client.Width(), kBarHeight), PlaceOf(m_first));
    EXPECT_EQ(CRect(0, kBarHeight, client.Width(), client.bottom), PlaceOf(m_second));
    EXPECT_FALSE(m_first.FillsDockBar());
    EXPECT_TRUE(m_second.FillsDockBar());
    EXPECT_FALSE(m_second.IsOnlyBar());
    EXPECT_EQ(CControlBarEx::Side::Left, m_first.DockSide());
    EXPECT_EQ(0, PlaceOf(*m_frame->GetSizingDockBar(CSizeDockBarEx::kTopId)).Height())
        << "an empty side takes no room";

    m_frame->ShowControlBar(&m_second, FALSE, FALSE);
    EXPECT_TRUE(m_first.FillsDockBar());
    EXPECT_TRUE(m_first.IsOnlyBar());
    EXPECT_EQ(client.bottom, PlaceOf(m_first).bottom);
    m_first.OnUpdateCmdUI(m_frame, FALSE);
    EXPECT_EQ(3, m_first.GetExpandImage()) << "the only bar of a vertical side";
    EXPECT_FALSE(m_first.GetExpandButton().IsWindowEnabled());

    m_frame->ShowControlBar(&m_first, FALSE, FALSE);
    EXPECT_EQ(0, PlaceOf(*left).Width()) << "a side whose bars are all hidden takes no room";
}

TEST_F(ClassicDockingTest, ADockedBarsCaptionInsideAndButtonsFollowItsSide)
{
    EXPECT_EQ(23, m_first.CaptionHeight());
    const CRect client = ClientOf(m_first);
    CRect inside;
    m_first.GetInsideRect(inside);
    EXPECT_EQ(CRect(5, 18, client.right - 5, client.bottom - 8), inside);
    EXPECT_EQ(CRect(client.right - 17, 3, client.right - 5, 15), m_first.CloseButtonRect());
    EXPECT_EQ(CRect(client.right - 31, 3, client.right - 19, 15), m_first.ExpandButtonRect());
    m_first.OnUpdateCmdUI(m_frame, FALSE);
    EXPECT_EQ(4, m_first.GetExpandImage());
    EXPECT_TRUE(m_first.GetExpandButton().IsWindowEnabled());

    // A bar too small for its insets has an empty inside.
    m_first.SetSize(CSize(200, 10));
    LeftDockBar()->LayoutBars();
    m_first.GetInsideRect(inside);
    EXPECT_EQ(CRect(0, 0, 0, 0), inside);
}

TEST_F(ClassicDockingTest, ExpandShrinksTheOtherBarsToTheirCaptionsAndRestoreBringsTheirSizesBack)
{
    ::SendMessageA(m_first.GetSafeHwnd(), WM_COMMAND, CControlBarEx::kExpandButtonId, 0);
    const int length = ClientOf(*LeftDockBar()).Height();
    EXPECT_TRUE(m_first.IsExpanded());
    EXPECT_EQ(length - 23, m_first.GetDockedSize().cy);
    EXPECT_EQ(23, m_second.GetDockedSize().cy);
    m_first.OnUpdateCmdUI(m_frame, FALSE);
    EXPECT_EQ(8, m_first.GetExpandImage());
    ::SendMessageA(m_first.GetSafeHwnd(), WM_COMMAND, CControlBarEx::kExpandButtonId, 0);
    EXPECT_FALSE(m_first.IsExpanded());
    EXPECT_EQ(kBarHeight, m_first.GetDockedSize().cy);
}

TEST_F(ClassicDockingTest, AFloatingBarTakesLengthsOnlyForItsTwoModesAndNeverBelowFifty)
{
    m_frame->FloatControlBar(&m_first, CPoint(300, 300));
    ASSERT_TRUE(m_first.IsFloating());
    const struct
    {
        int length;
        DWORD mode;
        CSize expected;
    } cases[] = {
        {120, LM_HORZ, CSize(120, 0)},
        {10, LM_HORZ, CSize(50, 0)},
        {90, LM_HORZ | LM_LENGTHY, CSize(0, 90)},
        {-5, LM_HORZ | LM_LENGTHY, CSize(0, 50)},
        {300, LM_HORZ | LM_STRETCH, CSize(0, 0)},
        {300, LM_VERTDOCK, CSize(0, 0)},
    };
    for (const auto& c : cases)
    {
        const CSize before = m_first.GetDockedSize();
        const CSize after = m_first.CalcDynamicLayout(c.length, c.mode);
        EXPECT_EQ(c.expected.cx != 0 ? c.expected.cx : before.cx, after.cx)
            << "mode " << c.mode << " length " << c.length;
        EXPECT_EQ(c.expected.cy != 0 ? c.expected.cy : before.cy, after.cy)
            << "mode " << c.mode << " length " << c.length;
    }
    EXPECT_TRUE(m_first.GetExpandButton().GetSafeHwnd() == nullptr ||
                !m_first.GetExpandButton().IsWindowVisible())
        << "no caption buttons while floating";
}

TEST_F(ClassicDockingTest, TheSizingEdgeDragsTheBarLongerWithinTheDockBar)
{
    const CRect client = ClientOf(m_first);
    const int edgeY = client.bottom - 2;
    HWND bar = m_first.GetSafeHwnd();
    ::SendMessageA(bar, WM_MOUSEMOVE, 0, At(50, edgeY));
    ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(50, edgeY));
    ::SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(50, edgeY + 40));
    ::SendMessageA(bar, WM_LBUTTONUP, 0, At(50, edgeY + 40));
    EXPECT_EQ(kBarHeight + 40, m_first.GetDockedSize().cy);
    EXPECT_EQ(kBarHeight + 40, PlaceOf(m_first).Height());

    // Far up: never shorter than the caption.
    const int edge = ClientOf(m_first).bottom - 2;
    ::SendMessageA(bar, WM_MOUSEMOVE, 0, At(50, edge));
    ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(50, edge));
    ::SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(50, -2000));
    ::SendMessageA(bar, WM_LBUTTONUP, 0, At(50, -2000));
    EXPECT_EQ(m_first.CaptionHeight(), m_first.GetDockedSize().cy);
}

TEST_F(ClassicDockingTest, TheLastBarShowsNoSizingEdge)
{
    const CRect client = ClientOf(m_second);
    const CSize before = m_second.GetDockedSize();
    HWND bar = m_second.GetSafeHwnd();
    ::SendMessageA(bar, WM_MOUSEMOVE, 0, At(50, client.bottom - 2));
    // Not a sizing drag: the press starts the bar's drag, which the release ends where it began.
    ::PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(50, client.bottom + 40));
    ::PostMessageA(bar, WM_LBUTTONUP, 0, At(50, client.bottom + 40));
    ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(50, client.bottom - 2));
    Pump();
    EXPECT_NE(before.cy + 40, m_second.GetDockedSize().cy) << "no sizing edge on the last bar";
    EXPECT_TRUE(m_second.FillsDockBar());
    EXPECT_EQ(LeftDockBar(), m_second.GetDockBar());
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(ClassicDockingTest, ABarDraggedAwayFloatsAndDocksBackWhereItWas)
{
    HWND bar = m_first.GetSafeHwnd();
    ::PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(60, 60));
    // Away from every side, the empty ones' edge lines included.
    ::PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(500, 260));
    ::PostMessageA(bar, WM_LBUTTONUP, 0, At(500, 260));
    Pump();
    ASSERT_TRUE(m_first.IsFloating()) << "dropped over no sizing dock bar";
    HWND floating = ::GetParent(::GetParent(bar));
    EXPECT_TRUE(::IsWindowVisible(floating));
    EXPECT_EQ(&m_second, LeftDockBar()->GetDockedControlBar(0));

    m_first.GetDockContext()->ToggleDocking();
    EXPECT_FALSE(m_first.IsFloating());
    EXPECT_EQ(LeftDockBar(), m_first.GetDockBar());
    EXPECT_EQ(kBarHeight, m_first.GetDockedSize().cy) << "docked with its normal size";
    EXPECT_EQ(CControlBarEx::Side::Left, m_first.DockSide());
}

TEST_F(ClassicDockingTest, EscapeAndTheRightButtonCancelADrag)
{
    HWND bar = m_first.GetSafeHwnd();
    for (UINT cancel : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_RBUTTONDOWN)})
    {
        ::PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(60, 60));
        ::PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(500, 60));
        ::PostMessageA(bar, cancel, cancel == WM_KEYDOWN ? VK_ESCAPE : MK_RBUTTON, At(500, 60));
        Pump();
        EXPECT_FALSE(m_first.IsFloating()) << "message " << cancel;
        EXPECT_EQ(LeftDockBar(), m_first.GetDockBar()) << "message " << cancel;
        EXPECT_EQ(nullptr, ::GetCapture());
    }
}

// A request from a window inside the bar comes back to the bar from that window's default
// handling: the bar must not send it down again.
TEST_F(ClassicDockingTest, AContextRequestFromInsideTheBarIsNotSentBackDown)
{
    static int s_requests = 0;
    s_requests = 0;
    HWND content = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 30, 50, 20,
                                     m_first.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, content);
    static WNDPROC s_previous = nullptr;
    s_previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        content, GWLP_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                                   {
                                       if (message == WM_CONTEXTMENU && ++s_requests > 5)
                                           return 0; // the loop is there: stop it
                                       return ::CallWindowProcA(s_previous, window, message, wParam, lParam);
                                   })));
    ::SendMessageA(content, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(content), MAKELPARAM(20, 40));
    EXPECT_EQ(1, s_requests);
    ::DestroyWindow(content);
}

// A splitter drag adds its travel towards the frame's centre, leaves the view at least 25 pixels
// and the dock bar at least the splitter's 4; the left and top splitters never go below 4.
TEST_F(ClassicDockingTest, ASplitterDragKeepsTheViewAndTheDockBarWithinTheirLimits)
{
    CSizeDockBarEx* left = LeftDockBar();
    const struct
    {
        int travel;
        int view;
        int window;
        int expected;
    } cases[] = {
        {60, 500, 240, 300},
        {1000, 500, 240, 240 + 475},
        {-100, 500, 240, 140},
        {-1000, 500, 240, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, left->ThicknessAfterDrag(c.travel, c.view, c.window)) << "travel " << c.travel;
    const CRect view(240, 0, 800, 570);
    EXPECT_EQ(4, left->ClampSplitterPoint(CPoint(-30, 10), view).x);
    EXPECT_EQ(800, left->ClampSplitterPoint(CPoint(2000, 10), view).x);
    EXPECT_EQ(300, left->ClampSplitterPoint(CPoint(300, 10), view).x);
}

// The Seva resource library holds what the bars and the tab strip load by number.
TEST_F(ClassicDockingTest, TheCaptionImagesCursorsAndTabKeysComeFromTheResourceLibrary)
{
    HMODULE library = LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    ASSERT_NE(nullptr, library);
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    {
        CControlBarEx bar;
        ASSERT_TRUE(bar.Create(m_frame, 5009, "Third", 200, 100, CBRS_LEFT));
        EXPECT_NE(0, SendMessageA(GetDlgItem(bar.GetSafeHwnd(), CControlBarEx::kCloseButtonId), BM_GETIMAGE,
                                  IMAGE_ICON, 0))
            << "the close glyph, image 0 of bitmap 5003";
        EXPECT_NE(nullptr, LoadCursorA(library, MAKEINTRESOURCEA(CControlBarEx::kCursorSizeWidth)));
        EXPECT_NE(nullptr, LoadCursorA(library, MAKEINTRESOURCEA(CControlBarEx::kCursorSizeHeight)));
        HACCEL keys = LoadAcceleratorsA(library, MAKEINTRESOURCEA(5017));
        ASSERT_NE(nullptr, keys);
        EXPECT_EQ(10, CopyAcceleratorTableA(keys, nullptr, 0));
        DestroyAcceleratorTable(keys);
    }
    AfxSetResourceHandle(previous);
    FreeLibrary(library);
}

TEST_F(ClassicDockingTest, ANewSizingDockBarStartsWithItsDefaults)
{
    CSizeDockBarEx dockBar;
    EXPECT_EQ(240, dockBar.GetThickness());
    EXPECT_EQ(4, dockBar.GetSplitterWidth());
    EXPECT_EQ(25, dockBar.GetMinViewExtent());
    EXPECT_FALSE(dockBar.IsTracking());
    EXPECT_FALSE(dockBar.IsSplitterHover()) << "no drag until the splitter is under the cursor";
    EXPECT_FALSE(dockBar.IsPendingPlacement());
    EXPECT_TRUE(dockBar.m_bAutoDelete);
    EXPECT_EQ(0, dockBar.m_cxLeftBorder + dockBar.m_cxRightBorder + dockBar.m_cyTopBorder +
                     dockBar.m_cyBottomBorder);
    dockBar.m_bAutoDelete = FALSE; // it has no window to delete it
}

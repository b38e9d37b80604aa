// The resizable dialog base on the fixture's template: the first size only records the client size,
// later ones move and stretch the anchored controls by the difference, a minimise moves nothing, the
// grip corner answers as the bottom-right border and the window keeps its size at creation as minimum.
#include <gtest/gtest.h>

#include <windows.h>

#include "Frame/CResizableDlg.h"
#include "Module.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace ResizableDialogTests
{
// The anchors are added in the constructor, before there is a window, so they name controls by id
// and not by handle.
class AnchoredDialog : public CResizableDlg
{
public:
    AnchoredDialog() : CResizableDlg(kFixtureResizableTemplate)
    {
        // The flags are bits: moving right and down gives 3, stretching both ways gives 12, and
        // height alone is 8.
        AddAnchor(kResizableCorner, ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_DOWN);
        AddAnchor(kResizableList, ANCHOR_STRETCH_WIDTH | ANCHOR_STRETCH_HEIGHT);
        AddAnchor(kResizableTall, ANCHOR_STRETCH_HEIGHT);
        AddAnchor(kResizableFixed, 0);
    }
};

class ResizableDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
        m_kept = AfxGetResourceHandle();
        AfxSetResourceHandle(m_fixture);
        // Creation needs the resource handle set above, since the template comes from the fixture
        // DLL. TearDown goes the other way round: window, handle, library.
        ASSERT_TRUE(m_dialog.Create(kFixtureResizableTemplate));
        m_dialog.ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        AfxSetResourceHandle(m_kept);
        AfxFreeLibrary(m_fixture);
    }
    // The control's rectangle in the dialog's client coordinates, so a move of the whole dialog
    // does not show up as a move of the control.
    RECT ControlRect(int id) const
    {
        RECT rect = {};
        HWND control = ::GetDlgItem(m_dialog.GetSafeHwnd(), id);
        ::GetWindowRect(control, &rect);
        ::MapWindowPoints(nullptr, m_dialog.GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    SIZE WindowSize() const
    {
        RECT rect = {};
        ::GetWindowRect(m_dialog.GetSafeHwnd(), &rect);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }
    // Changes the outer size, but the frame stays as wide as it was, so the client area changes by
    // the same dx and dy. SetWindowPos delivers the size message before it returns, and the
    // controls can be measured straight after.
    void Grow(int dx, int dy)
    {
        SIZE size = WindowSize();
        m_dialog.SetWindowPos(nullptr, 0, 0, size.cx + dx, size.cy + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    SlotTableProcess m_process;
    HINSTANCE m_fixture = nullptr;
    HINSTANCE m_kept = nullptr;
    AnchoredDialog m_dialog;
};

void ExpectRect(const RECT& actual, const RECT& expected, const char* what)
{
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

// Shifts each edge on its own: 40, 30, 40, 30 moves a rectangle, while 0, 0, 40, 30 keeps its top
// left corner and makes it larger.
RECT Shifted(RECT rect, int left, int top, int right, int bottom)
{
    return {rect.left + left, rect.top + top, rect.right + right, rect.bottom + bottom};
}

TEST_F(ResizableDialogTest, TheFirstSizeOnlyRecordsLaterOnesFollowTheAnchors)
{
    EXPECT_EQ(m_dialog.m_Anchors.GetSize(), 3) << "flags 0 store nothing";
    RECT corner = ControlRect(kResizableCorner);
    RECT list = ControlRect(kResizableList);
    RECT tall = ControlRect(kResizableTall);
    RECT fixed = ControlRect(kResizableFixed);

    // The dialog was sized once at creation: its client size is known, nothing has moved yet.
    RECT client = {};
    m_dialog.GetClientRect(&client);
    EXPECT_EQ(m_dialog.m_LastClientSize.cx, client.right);
    EXPECT_EQ(m_dialog.m_Resized, 0);

    Grow(40, 30);
    EXPECT_EQ(m_dialog.m_Resized, 1);
    ExpectRect(ControlRect(kResizableCorner), Shifted(corner, 40, 30, 40, 30), "3 keeps its distance to the corner");
    ExpectRect(ControlRect(kResizableList), Shifted(list, 0, 0, 40, 30), "12 grows both ways");
    ExpectRect(ControlRect(kResizableTall), Shifted(tall, 0, 0, 0, 30), "8 grows in height only");
    ExpectRect(ControlRect(kResizableFixed), fixed, "unanchored");

    Grow(-20, -10);
    // Compared with the position before both changes: 40 - 20 = 20 across and 30 - 10 = 20 down.
    ExpectRect(ControlRect(kResizableCorner), Shifted(corner, 20, 20, 20, 20), "shrinking moves back");
}

TEST_F(ResizableDialogTest, AMinimiseAndRestoreMovesNothing)
{
    // Grown first, so that falling back to the layout at creation would be noticed too.
    Grow(30, 30);
    RECT corner = ControlRect(kResizableCorner);
    SIZE last = m_dialog.m_LastClientSize;
    m_dialog.ShowWindow(SW_MINIMIZE);
    // A minimised window reports a client size of 0. Were that recorded, the anchored controls
    // would be dragged by the full client size; as it is not, the restore finds a difference of 0.
    EXPECT_EQ(m_dialog.m_LastClientSize.cx, last.cx) << "the minimise is ignored";
    m_dialog.ShowWindow(SW_RESTORE);
    ExpectRect(ControlRect(kResizableCorner), corner, "restored");
}

TEST_F(ResizableDialogTest, AnAnchorAddedTwiceMovesTwiceAndRemoveTakesTheFirstMatch)
{
    RECT corner = ControlRect(kResizableCorner);
    m_dialog.AddAnchor(kResizableCorner, CResizableDlg::ANCHOR_MOVE_RIGHT);
    // The constructor's entry and the new one both move the control right by 10, which makes 20.
    Grow(10, 0);
    ExpectRect(ControlRect(kResizableCorner), Shifted(corner, 20, 0, 20, 0), "two entries, two moves");

    // Removal compares the flags as a whole: the entry with flags 3 also contains the move to the
    // right, yet it stays and the one added above goes.
    m_dialog.RemoveAnchor(kResizableCorner, CResizableDlg::ANCHOR_MOVE_RIGHT);
    m_dialog.RemoveAnchor(kResizableCorner, CResizableDlg::ANCHOR_STRETCH_WIDTH); // none: nothing
    ASSERT_EQ(m_dialog.m_Anchors.GetSize(), 3);
    // An entry packs the flags into the high word and the control id into the low word.
    EXPECT_EQ(m_dialog.m_Anchors[0], (3u << 16) | kResizableCorner);
}

TEST_F(ResizableDialogTest, TheSizeAtCreationIsTheMinimumUnlessTheAlternativeIsChosen)
{
    SIZE initial = WindowSize();
    EXPECT_EQ(m_dialog.m_InitialWindowSize.cx, initial.cx);
    MINMAXINFO info = {};
    m_dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, initial.cx);
    EXPECT_EQ(info.ptMinTrackSize.y, initial.cy);

    // The system asks for the minimum with WM_GETMINMAXINFO while it resizes, so the limit holds
    // for SetWindowPos as well as for dragging.
    Grow(-50, -50);
    EXPECT_EQ(WindowSize().cx, initial.cx) << "cannot be made smaller than at creation";

    m_dialog.SetMinimumSize(120, 90);
    m_dialog.UseInitialSizeAsMinimum(FALSE);
    // The structure still holds the first answer, so 120 and 90 show that the handler has written
    // both values again.
    m_dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 120);
    EXPECT_EQ(info.ptMinTrackSize.y, 90);
}

TEST_F(ResizableDialogTest, TheGripCornerActsAsTheBottomRightBorder)
{
    RECT window = {};
    m_dialog.GetWindowRect(&window);
    RECT client = {};
    m_dialog.GetClientRect(&client);
    // Three pixels in from the client area's corner lies within the grip. WM_NCHITTEST takes
    // screen coordinates, hence the conversion.
    POINT inside = {client.right - 3, client.bottom - 3};
    ::ClientToScreen(m_dialog.GetSafeHwnd(), &inside);
    EXPECT_EQ(m_dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTBOTTOMRIGHT);
    POINT middle = {client.right / 2, client.bottom / 2};
    ::ClientToScreen(m_dialog.GetSafeHwnd(), &middle);
    EXPECT_EQ(m_dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTCLIENT);

    // With the grip switched off the same point is ordinary client area.
    m_dialog.m_Grip = 0;
    EXPECT_EQ(m_dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
}

TEST_F(ResizableDialogTest, DestroyingTheWindowForgetsTheSizes)
{
    Grow(10, 10);
    m_dialog.DestroyWindow();
    EXPECT_EQ(m_dialog.m_LastClientSize.cx, 0);
    EXPECT_EQ(m_dialog.m_MinimumTrackSize.cx, 0);
    EXPECT_EQ(m_dialog.m_Resized, 0);
    // Creating the dialog again also gives TearDown a window to destroy.
    ASSERT_TRUE(m_dialog.Create(kFixtureResizableTemplate)) << "the object serves another run";
    EXPECT_NE(m_dialog.m_MinimumTrackSize.cx, 0);
}
} // namespace ResizableDialogTests

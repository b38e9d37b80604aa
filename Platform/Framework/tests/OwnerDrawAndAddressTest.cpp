// A parent drawing its owner-drawn buttons through its map, the extended style switch that lets
// keyboard navigation enter child dialogs, and the IP address control's blank fields.
#include "CIPAddressCtrl.h"
#include "CWnd.h"
#include <gtest/gtest.h>

namespace OwnerDrawAndAddressTests
{
const UINT ID_OWNER_DRAWN = 4001;
const RECT kButtonRect = {0, 0, 60, 20};

class CDrawingParentWnd : public CWnd
{
public:
    // Both fields start at values the test does not expect, so a handler that never ran is
    // noticed.
    int m_drawnId = 0;
    UINT m_drawnAction = 0;

protected:
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
    {
        m_drawnId = nIDCtl;
        m_drawnAction = lpDrawItemStruct->itemAction;
        ::FillRect(lpDrawItemStruct->hDC, &lpDrawItemStruct->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    DECLARE_MESSAGE_MAP()
};

// The map entry is what leads WM_DRAWITEM to OnDrawItem. Without it the message would go to the
// default handling and nothing would be recorded.
BEGIN_MESSAGE_MAP(CDrawingParentWnd, CWnd)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class OwnerDrawAndAddressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    CDrawingParentWnd m_parent;
};

TEST_F(OwnerDrawAndAddressTest, ParentDrawsItsOwnerDrawnButtonIntoTheGivenContext)
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    // The bitmap is made for the screen's context because a new memory context holds a monochrome
    // bitmap, and one compatible with that would be monochrome too.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 60, 20);
    // The former bitmap is kept to be selected back at the end, as a bitmap cannot be deleted
    // while a context holds it.
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::SetPixel(hMemory, 5, 5, RGB(255, 255, 255));
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = ID_OWNER_DRAWN;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hDC = hMemory;
    draw.rcItem = kButtonRect;
    // No button exists; the parent gets the message a button would cause. SendMessage returns
    // after the handler has run, so a structure on the stack will do.
    LRESULT answer = ::SendMessageA(m_parent.m_hWnd, WM_DRAWITEM, ID_OWNER_DRAWN, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(TRUE, answer); // a parent that draws says so
    EXPECT_EQ(static_cast<int>(ID_OWNER_DRAWN), m_parent.m_drawnId);
    EXPECT_EQ(static_cast<UINT>(ODA_DRAWENTIRE), m_parent.m_drawnAction);
    // The pixel was set to white beforehand, so black here can only come from the handler's fill.
    EXPECT_EQ(RGB(0, 0, 0), ::GetPixel(hMemory, 5, 5));
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
}

TEST_F(OwnerDrawAndAddressTest, ExtendedStyleIsAddedOnceAndRemoved)
{
    // The first argument names the bits to remove, the second those to add. The result tells
    // whether the style changed.
    EXPECT_TRUE(m_parent.ModifyStyleEx(0, WS_EX_CONTROLPARENT));
    EXPECT_NE(0, ::GetWindowLongA(m_parent.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    EXPECT_FALSE(m_parent.ModifyStyleEx(0, WS_EX_CONTROLPARENT)); // nothing changed
    EXPECT_TRUE(m_parent.ModifyStyleEx(WS_EX_CONTROLPARENT, 0));
    EXPECT_EQ(0, ::GetWindowLongA(m_parent.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
}

TEST_F(OwnerDrawAndAddressTest, AddressControlCountsFilledFields)
{
    CIPAddressCtrl address;
    ASSERT_TRUE(address.Create(WS_CHILD, RECT{0, 0, 150, 20}, &m_parent, 4002));
    BYTE a = 9, b = 9, c = 9, d = 9;
    EXPECT_TRUE(address.IsBlank());
    EXPECT_EQ(0, address.GetAddress(a, b, c, d));
    // The address includes 0 and 255, the ends of a field's range. A field holding 0 counts as
    // filled, so the count is 4 and not 3.
    address.SetAddress(192, 168, 0, 255);
    EXPECT_FALSE(address.IsBlank());
    EXPECT_EQ(4, address.GetAddress(a, b, c, d));
    EXPECT_EQ(192, a);
    EXPECT_EQ(168, b);
    EXPECT_EQ(0, c);
    EXPECT_EQ(255, d);
    address.ClearAddress();
    EXPECT_TRUE(address.IsBlank());
    // The control is a local and goes before TearDown destroys the parent, so its window is ended
    // here while the object still lives.
    address.DestroyWindow();
}
} // namespace OwnerDrawAndAddressTests

// The docking panes that host one view each: the view comes from the class registered under its
// name (a test view stands in for a pane's view here; a pane whose view class is not in the program
// stays empty), is created in the pane and follows its size inside a 1-pixel
// border, and deletes itself with its window.
#include <gtest/gtest.h>

#include "CView.h"
#include "Frame/CObjectTextPane.h"
#include "Frame/CPartRepresentationPane.h"
#include "Frame/CScreenListBar.h"
#include "Panes/CScreenEntitiesTextView.h"

// The test's stand-in for a pane's view.
class CStandInPaneView : public CView
{
    DECLARE_DYNCREATE(CStandInPaneView)
public:
    CStandInPaneView() { ++s_made; }
    ~CStandInPaneView() override { ++s_deleted; }
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext) override
    {
        s_context = pContext;
        if (s_failCreation)
            return FALSE;
        return CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    }
    static inline int s_made = 0;
    static inline int s_deleted = 0;
    static inline bool s_failCreation = false;
    static inline void* s_context = nullptr;
};
IMPLEMENT_DYNCREATE(CStandInPaneView, CView)

namespace ViewPanesTests
{
constexpr DWORD kPaneStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI;

class ViewPanesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 500, nullptr, nullptr,
                                     nullptr, nullptr);
        CStandInPaneView::s_failCreation = false;
        CStandInPaneView::s_context = reinterpret_cast<void*>(1);
    }
    void TearDown() override { ::DestroyWindow(m_parent); }
    BOOL CreatePane(CViewPaneBar& pane)
    {
        return pane.Create("Objects", CWnd::FromHandle(m_parent), CRect(0, 0, 200, 200), TRUE, 35146, kPaneStyle);
    }
    HWND m_parent = nullptr;
};

TEST_F(ViewPanesTest, TextPaneMakesItsViewAndKeepsItInsideItsBorder)
{
    const int deleted = CStandInPaneView::s_deleted;
    {
        CViewPaneBar pane("CStandInPaneView");
        ASSERT_NE(pane.GetView(), nullptr);
        EXPECT_TRUE(pane.GetView()->IsKindOf(RUNTIME_CLASS(CStandInPaneView)));
        ASSERT_TRUE(CreatePane(pane));
        ASSERT_TRUE(pane.HasViewWindow());
        CWnd* view = pane.GetView();
        EXPECT_EQ(CStandInPaneView::s_context, nullptr);
        EXPECT_EQ(::GetParent(view->m_hWnd), pane.m_hWnd);
        EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
        EXPECT_EQ(view->GetStyle() & (WS_CHILD | WS_VISIBLE | WS_BORDER), DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER));

        for (CSize size : {CSize(240, 320), CSize(90, 60), CSize(300, 300)})
        {
            pane.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            CRect client, placed;
            pane.GetClientRect(&client);
            view->GetWindowRect(&placed);
            ::MapWindowPoints(nullptr, pane.m_hWnd, reinterpret_cast<POINT*>(&placed), 2);
            EXPECT_EQ(placed, CRect(1, 1, client.right - 1, client.bottom - 1)) << size.cx << " x " << size.cy;
        }
        EXPECT_EQ(CStandInPaneView::s_deleted, deleted);
        pane.DestroyWindow();
        EXPECT_EQ(CStandInPaneView::s_deleted, deleted + 1); // went with its window
    }
    EXPECT_EQ(CStandInPaneView::s_deleted, deleted + 1);
}

TEST_F(ViewPanesTest, AViewWhoseWindowFailsLeavesThePaneMadeAndIsDeletedWithIt)
{
    const int deleted = CStandInPaneView::s_deleted;
    CStandInPaneView::s_failCreation = true;
    {
        CViewPaneBar pane("CStandInPaneView");
        ASSERT_TRUE(CreatePane(pane));
        EXPECT_FALSE(pane.HasViewWindow());
        pane.SetWindowPos(nullptr, 0, 0, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE); // nothing to move
        pane.DestroyWindow();
    }
    EXPECT_EQ(CStandInPaneView::s_deleted, deleted + 1);
}

TEST_F(ViewPanesTest, TheObjectTextPaneMakesTheObjectListView)
{
    CObjectTextPane pane;
    ASSERT_NE(pane.GetView(), nullptr);
    EXPECT_TRUE(pane.GetView()->IsKindOf(RUNTIME_CLASS(CScreenEntitiesTextView)));
}

TEST_F(ViewPanesTest, APaneWhoseViewIsNotInTheProgramStaysEmpty)
{
    CViewPaneBar parts("CNoSuchPaneView");
    EXPECT_EQ(parts.GetView(), nullptr);
    ASSERT_TRUE(CreatePane(parts));
    EXPECT_EQ(::GetWindow(parts.m_hWnd, GW_CHILD), nullptr);
    parts.SetWindowPos(nullptr, 0, 0, 150, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    parts.UpdateWindow(); // paints with no view to frame
    parts.DestroyWindow();
}

TEST_F(ViewPanesTest, TheScreenListPaneMakesTheScreenListView)
{
    CScreenListBar screens;
    ASSERT_NE(screens.GetView(), nullptr);
    EXPECT_STREQ(screens.GetView()->GetRuntimeClass()->m_lpszClassName, CScreenListBar::kViewClassName);
    ASSERT_TRUE(CreatePane(screens));
    EXPECT_EQ(::GetWindow(screens.m_hWnd, GW_CHILD), screens.GetView()->m_hWnd);
    screens.DestroyWindow();
}
} // namespace ViewPanesTests

// MDI frames and children: the client window as the frame's pane, children made from a
// creation context with their view, activation, and a child's end taking its view along.
#include "CCreateContext.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "MessagePump.h"
#include <gtest/gtest.h>

namespace
{
class CMdiTestView : public CView
{
    // The tests never construct a view themselves: the frame makes it from the runtime class named
    // in the creation context, which needs this macro.
    DECLARE_DYNCREATE(CMdiTestView)
public:
    // Counts the view objects alive across all tests. Back at 0, it shows that the C++ objects
    // went with their windows, which a check of the handles alone could not.
    static int s_nLiving;
    CMdiTestView() { ++s_nLiving; }
    ~CMdiTestView() override { --s_nLiving; }
};
int CMdiTestView::s_nLiving = 0;
IMPLEMENT_DYNCREATE(CMdiTestView, CView)

class CMdiTestDoc : public CDocument
{
};

// Null for a document without views, since GetNextView needs a valid position. The position is
// local, so repeated calls give the first view again.
CView* FirstViewOfDoc(const CDocument& doc)
{
    POSITION pos = doc.GetFirstViewPosition();
    return pos != nullptr ? doc.GetNextView(pos) : nullptr;
}

// The frame as the main program makes it: an object made with new, loaded by resource id.
struct MdiFrameFixture : ::testing::Test
{
    void SetUp() override
    {
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(1, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        // Kept apart from the object, because m_pFrame dangles once the window is destroyed, while
        // the handle can still be tested.
        m_hFrame = m_pFrame->m_hWnd;
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // A test may have destroyed the frame itself, and after a failed LoadFrame the handle is
        // still null; both skip the call.
        if (::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame); // deletes the frame object
        PumpFor(20);
    }

    // Returns null if the child could not be made. Otherwise the child belongs to its window and
    // the caller must not delete it. The context is local, so it is valid only during LoadFrame.
    CMDIChildWnd* NewChild(CDocument* pDoc)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CMdiTestView);
        context.m_pCurrentDoc = pDoc;
        auto* pChild = new CMDIChildWnd;
        if (!pChild->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pFrame, &context))
        {
            delete pChild;
            return nullptr;
        }
        return pChild;
    }

    CMDIFrameWnd* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
};

TEST_F(MdiFrameFixture, ClientWindowIsThePaneAndFillsTheClientArea)
{
    ASSERT_NE(m_pFrame->m_hWndMDIClient, nullptr);
    char className[32] = "";
    ::GetClassNameA(m_pFrame->m_hWndMDIClient, className, sizeof className);
    EXPECT_STRCASEEQ(className, "MDICLIENT");
    // The client window carries the first pane's id, by which the frame's layout finds it and
    // stretches it over the area left free.
    EXPECT_EQ(::GetDlgItem(m_hFrame, AFX_IDW_PANE_FIRST), m_pFrame->m_hWndMDIClient);

    m_pFrame->MoveWindow(10, 10, 500, 400);
    RECT frameClient, mdiClient;
    m_pFrame->GetClientRect(&frameClient);
    ::GetWindowRect(m_pFrame->m_hWndMDIClient, &mdiClient);
    // The client rectangle starts at 0,0, so its right and bottom are already sizes; the window
    // rectangle is in screen coordinates and needs the subtraction.
    EXPECT_EQ(mdiClient.right - mdiClient.left, frameClient.right);
    EXPECT_EQ(mdiClient.bottom - mdiClient.top, frameClient.bottom);
    // Without a child there is no active MDI child, and the frame answers as its own active frame.
    EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(m_pFrame->GetActiveFrame(), m_pFrame);
}

TEST_F(MdiFrameFixture, ChildHoldsTheContextsViewInItsClientArea)
{
    CMdiTestDoc doc;
    // The document is on the stack. With automatic deletion left on, it would delete itself when
    // its last view goes.
    doc.m_bAutoDelete = FALSE;
    CMDIChildWnd* pChild = NewChild(&doc);
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(::GetParent(pChild->m_hWnd), m_pFrame->m_hWndMDIClient);
    EXPECT_EQ(pChild->GetMDIFrame(), m_pFrame);

    // Finds only an object already attached to the handle and makes no temporary wrapper, so a
    // result proves that a framework view sits in the pane.
    CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(pChild->m_hWnd, AFX_IDW_PANE_FIRST));
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->IsKindOf(RUNTIME_CLASS(CMdiTestView)));
    auto* pView = static_cast<CView*>(pPane);
    EXPECT_EQ(pView->GetDocument(), &doc);
    EXPECT_EQ(pView->GetParentFrame(), pChild);
    POSITION pos = doc.GetFirstViewPosition();
    EXPECT_EQ(doc.GetNextView(pos), pView);

    // LoadFrame has made the child and its view; this call shows the child and makes the view
    // active, which the next checks rely on.
    pChild->InitialUpdateFrame(&doc, TRUE);
    EXPECT_TRUE(pChild->IsWindowVisible());
    EXPECT_EQ(pChild->GetActiveView(), pView);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pChild);
    EXPECT_EQ(m_pFrame->GetActiveFrame(), pChild);

    RECT childClient, viewRect;
    pChild->GetClientRect(&childClient);
    pView->GetWindowRect(&viewRect);
    EXPECT_EQ(viewRect.right - viewRect.left, childClient.right);
    EXPECT_EQ(viewRect.bottom - viewRect.top, childClient.bottom);

    // The child and its view delete themselves; the document keeps no dangling view.
    pChild->MDIDestroy();
    EXPECT_EQ(CMdiTestView::s_nLiving, 0);
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
    EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr);
}

TEST_F(MdiFrameFixture, ActivationMovesBetweenChildrenAndReportsMaximized)
{
    CMdiTestDoc doc;
    doc.m_bAutoDelete = FALSE;
    // Both children show the same document, each through a view of its own.
    CMDIChildWnd* pFirst = NewChild(&doc);
    CMDIChildWnd* pSecond = NewChild(&doc);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    pFirst->InitialUpdateFrame(&doc, TRUE);
    pSecond->InitialUpdateFrame(&doc, TRUE);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pSecond);

    pFirst->MDIActivate();
    // Starts as the opposite of the expected answer, so a call that left it unwritten would fail
    // the check.
    BOOL bMaximized = TRUE;
    EXPECT_EQ(m_pFrame->MDIGetActive(&bMaximized), pFirst);
    EXPECT_FALSE(bMaximized);

    pFirst->ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_EQ(m_pFrame->MDIGetActive(&bMaximized), pFirst);
    EXPECT_TRUE(bMaximized);
    ::DestroyWindow(m_hFrame);
    // The frame's end takes the client window, both children and their views along. The document
    // leaves scope before TearDown, so this happens while it still exists.
    EXPECT_EQ(CMdiTestView::s_nLiving, 0);
}

TEST_F(MdiFrameFixture, CreatePlacesTheChildInTheClient)
{
    CMdiTestDoc doc;
    doc.m_bAutoDelete = FALSE;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CMdiTestView);
    context.m_pCurrentDoc = &doc;
    auto* pChild = new CMDIChildWnd;
    // In coordinates of the MDI client: 10 to 210 makes a width of 200, 20 to 170 a height of 150.
    const RECT place = {10, 20, 210, 170};
    ASSERT_TRUE(pChild->Create(nullptr, "Placed", WS_CHILD | WS_OVERLAPPEDWINDOW, place, m_pFrame, &context));
    RECT rect;
    // Gives screen coordinates; the rectangle is then mapped as two corner points into the
    // client's coordinates to compare with the place asked for.
    pChild->GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, m_pFrame->m_hWndMDIClient, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 200);
    EXPECT_EQ(rect.bottom - rect.top, 150);
    char caption[16] = "";
    ::GetWindowTextA(pChild->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Placed");
    EXPECT_NE(FirstViewOfDoc(doc), nullptr);
    pChild->MDIDestroy();
    EXPECT_EQ(CMdiTestView::s_nLiving, 0);
}

TEST(MdiChildWnd, WithoutAnMdiFrameIsNotCreated)
{
    // Can live on the stack because it never gets a window, whose end would delete the object. The
    // plain frame does get one, so it is made with new and goes with DestroyWindow.
    CMDIChildWnd child;
    CFrameWnd* pPlain = new CFrameWnd;
    ASSERT_TRUE(pPlain->LoadFrame(1));
    // A plain frame has no MDI client to hold a child, so the load fails and leaves no handle
    // behind.
    EXPECT_FALSE(child.LoadFrame(2, WS_OVERLAPPEDWINDOW, pPlain, nullptr));
    EXPECT_EQ(child.m_hWnd, nullptr);
    pPlain->DestroyWindow();
}
} // namespace

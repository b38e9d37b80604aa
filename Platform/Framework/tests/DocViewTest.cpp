// Documents, views and templates inside an MDI frame: opening and numbering documents, their
// frames and views, updates between views, the active document, closing frames, the failures of
// OpenDocumentFile, and the document manager's ownership of templates and documents.
#include "CCmdUI.h"
#include "CDocManager.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CMultiDocTemplate.h"
#include "CRecentFileList.h"
#include "CView.h"
#include "CWinApp.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace DocViewTests
{
// Every template in these tests is made with this resource number, and a child frame is expected
// to give it back from GetResourceId.
const UINT IDR_TEST_DOC = 3;

// The template makes documents from the runtime class, so a test never holds one before
// OnNewDocument runs. Static switches therefore set the behaviour of documents still to be made,
// and a static count shows whether they were freed.
class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)
public:
    static int s_nLiving;
    static BOOL s_bRefuseNew;
    // Read by the constructor alone: a change affects documents made afterwards, while a living
    // one keeps its own m_bAutoDelete.
    static BOOL s_bAutoDelete;
    CTestDoc()
    {
        ++s_nLiving;
        m_bAutoDelete = s_bAutoDelete;
    }
    ~CTestDoc() override { --s_nLiving; }
    // A refusal returns before the base class is called, so the base's set-up of a new document
    // does not run for it.
    BOOL OnNewDocument() override { return !s_bRefuseNew && CDocument::OnNewDocument(); }
};
int CTestDoc::s_nLiving = 0;
BOOL CTestDoc::s_bRefuseNew = FALSE;
BOOL CTestDoc::s_bAutoDelete = TRUE;
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

// No dynamic creation: a template of it cannot make documents.
class CUncreatableDoc : public CDocument
{
    DECLARE_DYNAMIC(CUncreatableDoc)
};
IMPLEMENT_DYNAMIC(CUncreatableDoc, CDocument)

class CTestView : public CView
{
    DECLARE_DYNCREATE(CTestView)
public:
    static int s_nLiving;
    CTestView() { ++s_nLiving; }
    ~CTestView() override { --s_nLiving; }
    std::vector<LPARAM> m_hints; // one per OnUpdate, the initial update's included
    int m_nDraws = 0;

protected:
    // The hint is recorded before the base class acts. Sender and hint object are passed on but
    // not kept, so tests can tell updates apart only by their number.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        m_hints.push_back(lHint);
        CView::OnUpdate(pSender, lHint, pHint);
    }
    void OnDraw(HDC hDC) override
    {
        if (hDC != nullptr)
            ++m_nDraws;
    }
};
int CTestView::s_nLiving = 0;
IMPLEMENT_DYNCREATE(CTestView, CView)

class CTestChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    static int s_nLiving;
    CTestChildFrame() { ++s_nLiving; }
    ~CTestChildFrame() override { --s_nLiving; }
};
int CTestChildFrame::s_nLiving = 0;
IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)

class CCountedTemplate : public CMultiDocTemplate
{
public:
    // The inherited constructors do not count up; only the destructor counts down. A test must set
    // this to the number of templates it has made before it lets them be deleted.
    static int s_nLiving;
    using CMultiDocTemplate::CMultiDocTemplate;
    ~CCountedTemplate() override { --s_nLiving; }
};
int CCountedTemplate::s_nLiving = 0;

// Gives null for a document without views. GetNextView moves only the local position, so repeated
// calls return the same view while the list is unchanged.
CView* FirstViewOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    return pos != nullptr ? pDoc->GetNextView(pos) : nullptr;
}

// GetNextDoc advances pos by reference, so it serves as the loop's step and the document it
// returns is dropped. A template without documents starts at a null position and counts 0.
int DocCount(const CDocTemplate& docTemplate)
{
    int count = 0;
    for (POSITION pos = docTemplate.GetFirstDocPosition(); pos != nullptr; docTemplate.GetNextDoc(pos))
        ++count;
    return count;
}

// The copy into std::string lets the test macros compare the caption with a literal by content and
// print it on failure.
std::string CaptionOf(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return static_cast<LPCSTR>(text);
}

struct DocViewFixture : ::testing::Test
{
    // The switches are static and outlast each test, so they are set again here, even after a test
    // that stopped halfway through an assertion.
    void SetUp() override
    {
        CTestDoc::s_bRefuseNew = FALSE;
        CTestDoc::s_bAutoDelete = TRUE;
        // Nothing in the fixture deletes this object: destroying its window is what frees it.
        // After that m_pFrame dangles.
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(1));
        m_app.m_pMainWnd = m_pFrame;
        // A child window counts as visible only if its parents are too, so the frame must be shown
        // for the IsWindowVisible check on child frames to hold.
        m_pFrame->ShowWindow(SW_SHOW);
    }
    // The order matters: documents close while their frames still have a main window, then the
    // main frame goes, then pending messages run, and only then are the living objects counted.
    void TearDown() override
    {
        m_template.CloseAllDocuments(FALSE);
        // A test may already have closed the main frame. The application's pointer is null then,
        // and m_pFrame must not be touched because it is not reset.
        if (m_app.m_pMainWnd != nullptr)
            m_pFrame->DestroyWindow();
        PumpFor(20);
        // Nothing outlives its frame or its document.
        EXPECT_EQ(CTestDoc::s_nLiving, 0);
        EXPECT_EQ(CTestView::s_nLiving, 0);
        EXPECT_EQ(CTestChildFrame::s_nLiving, 0);
    }

    // Gives the topmost child of the MDI client area, or null when no child frame is left. It
    // reads m_pFrame, so it may be called only while the main frame lives.
    HWND FirstChildFrame() const { return ::GetWindow(m_pFrame->m_hWndMDIClient, GW_CHILD); }

    CWinApp m_app{"DocView Test"};
    CMDIFrameWnd* m_pFrame = nullptr;
    // This template is never added to m_app. A document manager deletes the templates it holds,
    // and this one is a member that must survive until the fixture goes.
    CMultiDocTemplate m_template{IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                 RUNTIME_CLASS(CTestView)};
};

TEST_F(DocViewFixture, NewDocumentOpensInAChildFrameWithItsView)
{
    // A null path asks for a new, empty document instead of one read from a file.
    CDocument* pDoc = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CTestDoc)));
    EXPECT_EQ(pDoc->GetDocTemplate(), &m_template);
    EXPECT_EQ(DocCount(m_template), 1);
    EXPECT_EQ(pDoc->GetTitle(), "Untitled1");
    EXPECT_FALSE(pDoc->IsModified());

    auto* pView = static_cast<CTestView*>(FirstViewOf(pDoc));
    ASSERT_NE(pView, nullptr);
    CFrameWnd* pChild = pView->GetParentFrame();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->IsKindOf(RUNTIME_CLASS(CTestChildFrame)));
    EXPECT_EQ(pChild->m_hWnd, FirstChildFrame());
    EXPECT_EQ(pChild->GetResourceId(), IDR_TEST_DOC);
    EXPECT_TRUE(pChild->IsWindowVisible());
    EXPECT_EQ(CaptionOf(pChild), "Untitled1");
    EXPECT_EQ(pView->m_hints, std::vector<LPARAM>{0}); // the initial update

    // UpdateWindow sends the paint message directly to a window with an invalid area, so OnDraw
    // has run by the next line without pumping messages.
    pView->UpdateWindow();
    EXPECT_GT(pView->m_nDraws, 0);

    // A new title reaches the frame's caption.
    pDoc->SetTitle("Renamed");
    EXPECT_EQ(CaptionOf(pChild), "Renamed");
}

TEST_F(DocViewFixture, OpeningAPathNamesTheDocumentAfterTheFile)
{
    CDocument* pDoc = m_template.OpenDocumentFile("C:\\Projects\\Screen 1.scr");
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetPathName(), "C:\\Projects\\Screen 1.scr");
    EXPECT_EQ(pDoc->GetTitle(), "Screen 1.scr");
    // A document named after its file takes no number, so the next new one would still be
    // Untitled1.
    EXPECT_EQ(m_template.m_nUntitledCount, 0u);
}

TEST_F(DocViewFixture, UpdateAllViewsReachesEveryViewButTheSender)
{
    CDocument* pDoc = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    // CreateNewFrame adds a second frame and view to the same document. InitialUpdateFrame must
    // follow to complete the opening, as OpenDocumentFile has already done for the first frame.
    CFrameWnd* pSecondFrame = m_template.CreateNewFrame(pDoc, nullptr);
    ASSERT_NE(pSecondFrame, nullptr);
    m_template.InitialUpdateFrame(pSecondFrame, pDoc);

    std::vector<CTestView*> views;
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;)
        views.push_back(static_cast<CTestView*>(pDoc->GetNextView(pos)));
    ASSERT_EQ(views.size(), 2u);
    // The views have recorded their initial updates. Without clearing, the second view would hold
    // that earlier 0 in front of the 7 and the comparison would fail.
    for (CTestView* pView : views)
        pView->m_hints.clear();

    // The sender is taken to be up to date already and is skipped: 7 reaches views[1] alone.
    pDoc->UpdateAllViews(views[0], 7);
    EXPECT_TRUE(views[0]->m_hints.empty());
    EXPECT_EQ(views[1]->m_hints, std::vector<LPARAM>{7});

    // With no sender nobody is skipped, so views[0] ends with 9 alone and views[1] with 7 and 9.
    pDoc->UpdateAllViews(nullptr, 9);
    EXPECT_EQ(views[0]->m_hints, std::vector<LPARAM>{9});
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(views[1]->m_hints, (std::vector<LPARAM>{7, 9}));
}

TEST_F(DocViewFixture, TheActiveChildGivesTheActiveViewAndDocument)
{
    CDocument* pFirst = m_template.OpenDocumentFile(nullptr);
    CDocument* pSecond = m_template.OpenDocumentFile(nullptr);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    EXPECT_EQ(pSecond->GetTitle(), "Untitled2");

    // The child opened last is the active one, so the main frame must lead to the second document
    // although the first is still open.
    CMDIChildWnd* pActive = m_pFrame->MDIGetActive();
    ASSERT_NE(pActive, nullptr);
    EXPECT_EQ(pActive, FirstViewOf(pSecond)->GetParentFrame());
    EXPECT_EQ(pActive->GetActiveView(), FirstViewOf(pSecond));
    EXPECT_EQ(pActive->GetActiveDocument(), pSecond);
    EXPECT_EQ(m_pFrame->GetActiveFrame()->GetActiveDocument(), pSecond);

    // The result is read with no pumping in between, so the activation has to be complete when
    // MDIActivate returns.
    m_pFrame->MDIActivate(FirstViewOf(pFirst)->GetParentFrame());
    EXPECT_EQ(m_pFrame->GetActiveFrame()->GetActiveDocument(), pFirst);
}

// The focus given to a child frame (a closing dialog or progress window gives it back there) goes on
// to its active view, where the user's keys are meant.
TEST_F(DocViewFixture, AChildFrameGivenTheFocusHandsItToItsActiveView)
{
    CDocument* document = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, document);
    CView* view = FirstViewOf(document);
    CFrameWnd* child = view->GetParentFrame();
    // The frame can hand the focus only to a view it already knows as active, so this is checked
    // before the focus is moved.
    ASSERT_EQ(view, child->GetActiveView());
    ::SetFocus(nullptr);
    // Starting with no focus at all means the final check cannot pass on a focus left over from
    // opening the document.
    ASSERT_EQ(nullptr, ::GetFocus());

    ::SetFocus(child->GetSafeHwnd());
    EXPECT_EQ(view->GetSafeHwnd(), ::GetFocus());
}

// A press in a view whose window has not the focus gives it the focus (the mouse activation the press
// brings), so that the keys the user types next reach the view clicked.
TEST_F(DocViewFixture, APressInAViewGivesItTheFocus)
{
    CDocument* document = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, document);
    CView* view = FirstViewOf(document);
    ::SetFocus(nullptr);
    ASSERT_EQ(nullptr, ::GetFocus());

    ::SendMessageA(view->GetSafeHwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_pFrame->GetSafeHwnd()),
                   MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    // Only the activation message was sent, not the press itself, so the focus must come from the
    // view's answer to WM_MOUSEACTIVATE.
    EXPECT_EQ(view->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(view, view->GetParentFrame()->GetActiveView());
}

TEST_F(DocViewFixture, ClosingTheLastFrameOfADocumentDeletesTheDocument)
{
    CDocument* pDoc = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    CFrameWnd* pSecondFrame = m_template.CreateNewFrame(pDoc, nullptr);
    ASSERT_NE(pSecondFrame, nullptr);
    m_template.InitialUpdateFrame(pSecondFrame, pDoc);

    // Another frame still shows the document: only this frame goes.
    pSecondFrame->SendMessage(WM_CLOSE);
    // SendMessage returns after the close has been handled, so the counts can be checked without
    // pumping.
    EXPECT_EQ(CTestChildFrame::s_nLiving, 1);
    // This must stop the test on failure, because pDoc is used again below and would point to a
    // deleted document.
    ASSERT_EQ(CTestDoc::s_nLiving, 1);
    EXPECT_EQ(DocCount(m_template), 1);

    // This is the last view's frame, so closing it also deletes the document and takes it off the
    // template's list. pDoc is not used after this.
    FirstViewOf(pDoc)->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(CTestChildFrame::s_nLiving, 0);
    EXPECT_EQ(CTestView::s_nLiving, 0);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(DocCount(m_template), 0);
    EXPECT_EQ(FirstChildFrame(), nullptr);
}

TEST_F(DocViewFixture, DestroyingAChildFrameClosesItsDocument)
{
    CDocument* pDoc = m_template.OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    // The test sends no WM_CLOSE here: the frame is destroyed outright, and the document must
    // still go with its last view.
    static_cast<CMDIChildWnd*>(FirstViewOf(pDoc)->GetParentFrame())->MDIDestroy();
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(DocCount(m_template), 0);
}

// Each case breaks the opening at a different step, and each must end alike: null returned, no
// child window, no object living and no number used. Only classes that cannot be created bring up
// a box; a refusal by OnNewDocument is silent, since that method is expected to report its own
// reason.
TEST_F(DocViewFixture, FailuresLeaveNeitherFrameNorDocument)
{
    struct Case
    {
        const char* name;
        CRuntimeClass* pDocClass;
        CRuntimeClass* pViewClass;
        bool refuseNew;
        // With false, closing the last view does not delete the document, so the failed opening
        // has to delete it by itself.
        bool autoDelete;
        bool expectBox;
    };
    const Case cases[] = {
        // name, document class, view class, OnNewDocument refuses, auto-delete, box shown
        {"document class not creatable", RUNTIME_CLASS(CUncreatableDoc), RUNTIME_CLASS(CTestView), false,
         true, true},
        {"view class not creatable", RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CView), false, true, true},
        {"OnNewDocument refuses", RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestView), true, true, false},
        {"OnNewDocument refuses, the document outlives its views", RUNTIME_CLASS(CTestDoc),
         RUNTIME_CLASS(CTestView), true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh answerer for each case starts the count at 0 and keeps the expected box off the
        // screen, where it would wait for a user.
        MessageBoxAnswerer answerer;
        CTestDoc::s_bRefuseNew = c.refuseNew;
        CTestDoc::s_bAutoDelete = c.autoDelete;
        CMultiDocTemplate docTemplate(IDR_TEST_DOC, c.pDocClass, RUNTIME_CLASS(CTestChildFrame),
                                      c.pViewClass);
        EXPECT_EQ(docTemplate.OpenDocumentFile(nullptr), nullptr);
        // It must be an assertion, because Last() reports a failure of its own when no box was
        // recorded.
        ASSERT_EQ(answerer.Count(), c.expectBox ? 1u : 0u);
        if (c.expectBox)
        {
            EXPECT_EQ(answerer.Last().text, "Failed to create empty document.");
            EXPECT_EQ(answerer.Last().helpId, static_cast<UINT>(AFX_IDP_FAILED_TO_CREATE_DOC));
        }
        EXPECT_EQ(FirstChildFrame(), nullptr);
        EXPECT_EQ(DocCount(docTemplate), 0);
        EXPECT_EQ(docTemplate.m_nUntitledCount, 0u);
        EXPECT_EQ(CTestDoc::s_nLiving, 0);
        EXPECT_EQ(CTestView::s_nLiving, 0);
        EXPECT_EQ(CTestChildFrame::s_nLiving, 0);
    }
    CTestDoc::s_bRefuseNew = FALSE;
    CTestDoc::s_bAutoDelete = TRUE;
}

// Three attempts with the middle one refused give Untitled1, nothing, Untitled2: the number is
// taken once a document has been made, not when it is tried.
TEST_F(DocViewFixture, DefaultTitlesCountOnlyDocumentsMade)
{
    CDocument* pFirst = m_template.OpenDocumentFile(nullptr);
    CTestDoc::s_bRefuseNew = TRUE;
    EXPECT_EQ(m_template.OpenDocumentFile(nullptr), nullptr);
    CTestDoc::s_bRefuseNew = FALSE;
    CDocument* pSecond = m_template.OpenDocumentFile(nullptr);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    EXPECT_EQ(pFirst->GetTitle(), "Untitled1");
    EXPECT_EQ(pSecond->GetTitle(), "Untitled2");
    EXPECT_EQ(m_template.m_nUntitledCount, 2u);

    // This document belongs to no template and lives on the stack, so it is gone before TearDown
    // counts the living. Its title is the count plus one, 2 + 1 = 3, and the count itself stays at
    // 2.
    CTestDoc loose;
    m_template.SetDefaultTitle(&loose);
    EXPECT_EQ(loose.GetTitle(), "Untitled3");
    EXPECT_EQ(m_template.m_nUntitledCount, 2u); // naming alone takes no number
}

TEST_F(DocViewFixture, DeletingTheDocManagerDeletesTemplatesAndTheirDocuments)
{
    // The templates are made with new because the manager deletes them. Neither pointer may be
    // used once the manager is gone.
    auto* pFirst = new CCountedTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestView));
    auto* pSecond = new CCountedTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc),
                                         RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView));
    CCountedTemplate::s_nLiving = 2;
    m_app.AddDocTemplate(pFirst);
    m_app.AddDocTemplate(pSecond);
    ASSERT_NE(m_app.m_pDocManager, nullptr);
    // Templates come back in the order they were added, and the position turns null after the last
    // one.
    POSITION pos = m_app.m_pDocManager->GetFirstDocTemplatePosition();
    EXPECT_EQ(m_app.m_pDocManager->GetNextDocTemplate(pos), pFirst);
    EXPECT_EQ(m_app.m_pDocManager->GetNextDocTemplate(pos), pSecond);
    EXPECT_EQ(pos, nullptr);

    ASSERT_NE(pFirst->OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(pSecond->OpenDocumentFile(nullptr), nullptr);
    CDocument* pViewless = pSecond->CreateNewDocument(); // no view, and closing does not delete it
    ASSERT_NE(pViewless, nullptr);
    // The constructor copied TRUE from the static switch. With FALSE, closing leaves the document
    // alive, so it can vanish only if the template deletes what it still holds.
    pViewless->m_bAutoDelete = FALSE;
    // One document belongs to pFirst and two to pSecond, the viewless one included.
    ASSERT_EQ(CTestDoc::s_nLiving, 3);

    delete m_app.m_pDocManager;
    // m_app outlives this test body, so it must not keep a pointer to the deleted manager.
    m_app.m_pDocManager = nullptr;
    EXPECT_EQ(CCountedTemplate::s_nLiving, 0);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(FirstChildFrame(), nullptr);
}

TEST_F(DocViewFixture, ClosingTheMainFrameClosesTheDocumentsOfItsChildren)
{
    ASSERT_NE(m_template.OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(m_template.OpenDocumentFile(nullptr), nullptr);
    // The main frame is gone after this call, so nothing below may use m_pFrame. The cleared
    // m_pMainWnd is what tells TearDown to leave it alone.
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(DocCount(m_template), 0);
}

// A document manager whose open-file prompt answers from the test.
class CPromptingDocManager : public CDocManager
{
public:
    // An empty answer stands for a cancelled prompt: it returns FALSE and leaves fileName as it
    // was. The prompt is counted either way.
    BOOL DoPromptFileName(CString& fileName) override
    {
        ++m_prompts;
        if (m_answer.IsEmpty())
            return FALSE;
        fileName = m_answer;
        return TRUE;
    }
    CString m_answer;
    int m_prompts = 0;
};

TEST_F(DocViewFixture, TheApplicationsFileCommandsOpenThroughTheFirstTemplate)
{
    m_app.OnFileNew(); // no templates yet: nothing happens
    m_app.OnFileOpen();
    EXPECT_EQ(CTestDoc::s_nLiving, 0);

    // The prompting manager is installed before any template is added, so that AddDocTemplate puts
    // both into it and OnFileOpen asks its prompt.
    auto* manager = new CPromptingDocManager;
    m_app.m_pDocManager = manager;
    auto* first = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestView));
    auto* second = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc),
                                         RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView));
    m_app.AddDocTemplate(first);
    m_app.AddDocTemplate(second);

    m_app.OnFileNew();
    EXPECT_EQ(DocCount(*first), 1);
    // m_answer is still empty, so the prompt is counted but no document is opened.
    m_app.OnFileOpen(); // cancelled
    EXPECT_EQ(manager->m_prompts, 1);
    EXPECT_EQ(DocCount(*first), 1);
    manager->m_answer = "C:\\Projects\\Line.scr";
    m_app.OnFileOpen();
    EXPECT_EQ(DocCount(*first), 2);
    EXPECT_EQ(DocCount(*second), 0);
    POSITION pos = first->GetFirstDocPosition();
    // Documents are listed in the order they were opened. This steps over the one from OnFileNew
    // to reach the one opened by path.
    first->GetNextDoc(pos);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(first->GetNextDoc(pos)->GetPathName(), "C:\\Projects\\Line.scr");
    // TearDown closes only the documents of m_template and then expects none living, so those of
    // this template must be closed here.
    first->CloseAllDocuments(FALSE);
}

TEST_F(DocViewFixture, CloseAllDocumentsEmptiesEveryTemplate)
{
    CDocManager manager;
    auto* pTemplate = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc),
                                            RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView));
    // The manager now owns the template and deletes it when the test body ends; deleting it here
    // as well would free it twice.
    manager.AddDocTemplate(pTemplate);
    ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
    // Closing the documents keeps the templates, so pTemplate can still be asked for its count.
    manager.CloseAllDocuments(FALSE);
    EXPECT_EQ(DocCount(*pTemplate), 0);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(FirstChildFrame(), nullptr);
}
// An application whose handlers state three menu items: one handled command, a checked item
// without a command, and the recent-file entries.
class CMenuApp : public CWinApp
{
public:
    CMenuApp() : CWinApp("Menu Test") {}
    CRecentFileList m_recent{"Software\\VqFrameworkTests\\MenuRecent", "Recent File List", 4};

protected:
    afx_msg void OnHandled() {}
    // Setting the check says nothing about enabling, so the item is still grayed for want of a
    // command handler and ends up both checked and grayed.
    afx_msg void OnUpdateChecked(CCmdUI* item) { item->SetCheck(1); }
    afx_msg void OnUpdateRecent(CCmdUI* item) { m_recent.UpdateMenu(item); }
    DECLARE_MESSAGE_MAP()
};
// 200 has a command but no update handler, 201 and 57616 have only update handlers, and 202 has
// neither. An item whose update handler does not enable it is enabled or grayed by whether a
// command handler exists.
BEGIN_MESSAGE_MAP(CMenuApp, CWinApp)
ON_COMMAND(200, OnHandled)
ON_UPDATE_COMMAND_UI(201, OnUpdateChecked)
ON_UPDATE_COMMAND_UI(57616, OnUpdateRecent)
END_MESSAGE_MAP()

TEST(CFrameWnd, AnOpeningPopupAsksTheUpdateHandlersOfItsItems)
{
    // The frame passes commands it does not handle on to the application object, whose message map
    // holds the handlers, so app must exist while the menu opens.
    CMenuApp app;
    app.m_recent.Add("C:\\b.prj");
    // The file added last is listed first, so a.prj becomes entry 1 and b.prj entry 2.
    app.m_recent.Add("C:\\a.prj");
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(1));
    // Once appended to the other menu as a popup, this one is destroyed along with it, so only the
    // outer menu is destroyed at the end.
    HMENU more = ::CreatePopupMenu();
    ::AppendMenuA(more, MF_STRING, 202, "Inner");
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 200, "Handled");
    ::AppendMenuA(menu, MF_STRING, 57616, "Recent");
    ::AppendMenuA(menu, MF_STRING, 201, "Checked");
    ::AppendMenuA(menu, MF_STRING, 202, "Nobody");
    ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "More");

    // The message is sent by hand, so no menu appears and no user is needed. The FALSE says that
    // this is not the window's system menu.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));

    std::vector<std::string> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
    {
        char text[64] = "";
        ::GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
        // Items are read by position because the popup has no command number. For a popup the high
        // byte of the state holds its item count, which does not disturb the two flags tested
        // here.
        UINT state = ::GetMenuState(menu, i, MF_BYPOSITION);
        items.push_back(std::string(text) + ((state & MF_GRAYED) ? " grayed" : "") +
                        ((state & MF_CHECKED) ? " checked" : ""));
    }
    // The recent-file entries took the item's place; the loop went on after them.
    EXPECT_EQ((std::vector<std::string>{"Handled", "&1 C:\\a.prj", "&2 C:\\b.prj", "Checked grayed checked",
                                        "Nobody grayed", "More"}),
              items);
    // Its item 202 has no handler and would be gray if the update had gone into the submenu.
    EXPECT_EQ(0u, ::GetMenuState(more, 0, MF_BYPOSITION) & MF_GRAYED); // asked only when it opens
    ::DestroyMenu(menu);
    frame->DestroyWindow();
}
} // namespace DocViewTests

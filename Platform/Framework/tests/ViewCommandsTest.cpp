// The platform commands a view and its document answer: a document's command through its view; the
// print path (the print commands through the view's map, the print dialog's choice kept by the
// application, a direct print to the test run's PDF queue with the view's drawing on it, the preview
// window that shows the page and prints it); the document's mail-send; the application's lock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CCmdUI.h"
#include "CDC.h"
#include "CDocument.h"
#include "CPrintInfo.h"
#include "CPrintPreviewWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "FrameworkResource.h"
#include "MailAccess.h"
#include "OleInit.h"
#include "CCreateContext.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "TestPdfQueue.h"

// Named, not anonymous: the fixture shares a unity batch with other test files.
namespace ViewCommandsTests
{
constexpr char kPageText[] = "Viewpage";
constexpr UINT kDocumentCommand = 40123;

// Writes a line of its own when saved, so that the mailed copy shows that it went through the save.
class CPrintedDoc : public CDocument
{
public:
    CPrintedDoc()
    {
        m_bAutoDelete = FALSE;
        SetTitle("Line 7: \"Tank\"");
    }
    BOOL OnSaveDocument(LPCSTR lpszPathName) override
    {
        HANDLE file = ::CreateFileA(lpszPathName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        ::WriteFile(file, "saved", 5, &written, nullptr);
        ::CloseHandle(file);
        return CDocument::OnSaveDocument(lpszPathName);
    }
    int m_commands = 0;

protected:
    afx_msg void OnDocumentCommand() { ++m_commands; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPrintedDoc, CDocument)
ON_COMMAND(kDocumentCommand, OnDocumentCommand)
ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()

// The mail system of the mail tests: what it was handed, and what it answers.
struct SentMail
{
    std::string subject;
    std::string attachmentName;
    std::string contents; // of the attachment while the message was composed
    bool attachmentLeft = true;
    std::string attachmentPath;
};
std::vector<SentMail> s_sent;
BOOL s_mailAvailable = TRUE;
ULONG s_mailAnswer = 0;

BOOL TestMailAvailable()
{
    return s_mailAvailable;
}

ULONG TestSend(HWND, const CString& subject, const CString& path, const CString& name)
{
    SentMail mail;
    mail.subject = subject;
    mail.attachmentName = name;
    mail.attachmentPath = path;
    char buffer[64] = "";
    DWORD read = 0;
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE)
    {
        ::ReadFile(file, buffer, sizeof buffer - 1, &read, nullptr);
        ::CloseHandle(file);
    }
    mail.contents.assign(buffer, read);
    s_sent.push_back(mail);
    return s_mailAnswer;
}

// Installs the test's mail system while it lives.
class TestMail
{
public:
    TestMail() : m_previous(AfxSetMailAccess(MailAccess{TestMailAvailable, TestSend})) { s_sent.clear(); }
    ~TestMail() { AfxSetMailAccess(m_previous); }

private:
    MailAccess m_previous;
};

// Prints when it prepares; records the steps of each run.
class CPrintingView : public CView
{
public:
    CPrintingView() = default;
    BOOL m_prepares = TRUE;
    std::vector<std::string> m_steps;
    std::vector<CRect> m_drawRects;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        m_steps.push_back(pInfo->m_bPreview ? "prepare preview" : pInfo->m_bDirect ? "prepare direct" : "prepare");
        return m_prepares && DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_steps.push_back("begin"); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_steps.push_back("page " + std::to_string(pInfo->m_nCurPage));
        m_drawRects.push_back(pInfo->m_rectDraw);
        CView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_steps.push_back("end"); }

protected:
    void OnDraw(HDC hDC) override
    {
        ::Rectangle(hDC, 20, 20, 300, 120);
        ::TextOutA(hDC, 30, 60, kPageText, static_cast<int>(std::strlen(kPageText)));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPrintingView, CView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

// The print dialog answered by the test: its answer, and on OK the test queue as the chosen printer,
// named without a context.
class CPrintingApp : public CWinApp
{
public:
    CPrintingApp() : CWinApp("View Printing") {}
    ~CPrintingApp() override { ForgetPrinter(); }
    INT_PTR DoPrintDialog(PRINTDLGA& dialog) override
    {
        m_shown.push_back(dialog);
        if (m_answer != IDOK)
            return m_answer;
        dialog.hDevNames = TestPdfQueue::DevNames();
        dialog.hDevMode = nullptr;
        dialog.hDC = nullptr; // the framework makes it for the printer named
        return IDOK;
    }
    // The application's printer as the print setup would keep it.
    void ChoosePrinter(const std::string& printer)
    {
        ForgetPrinter();
        m_hDevNames = TestPdfQueue::DevNames(printer);
    }
    void ForgetPrinter()
    {
        if (m_hDevNames != nullptr)
            ::GlobalFree(m_hDevNames);
        m_hDevNames = nullptr;
    }
    std::vector<PRINTDLGA> m_shown;
    INT_PTR m_answer = IDCANCEL;
};

class ViewCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_main.CreateEx(0, CWnd::GetDefaultClassName(), "Printing", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    0, 0, 500, 400, nullptr, nullptr));
        m_app.m_pMainWnd = &m_main;
        CCreateContext context;
        context.m_pCurrentDoc = &m_document;
        m_view = new CPrintingView;
        ASSERT_TRUE(m_view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 300}, &m_main,
                                   AFX_IDW_PANE_FIRST, &context));
    }
    void TearDown() override
    {
        if (HWND preview = ::FindWindowA(CPrintPreviewWnd::kClassName, nullptr))
            ::DestroyWindow(preview);
        m_view->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        m_main.DestroyWindow();
    }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    static CPrintPreviewWnd* OpenPreview()
    {
        return static_cast<CPrintPreviewWnd*>(CWnd::FromHandlePermanent(::FindWindowA(CPrintPreviewWnd::kClassName, nullptr)));
    }

    CPrintingApp m_app;
    MessageBoxAnswerer m_boxes; // a failed print says so rather than waiting for a click
    CWnd m_main;
    CPrintedDoc m_document;
    CPrintingView* m_view = nullptr;
    TestPdfQueue m_queue;
};

TEST_F(ViewCommandsTest, ACommandTheViewDoesNotHandleReachesItsDocument)
{
    Command(kDocumentCommand);
    EXPECT_EQ(1, m_document.m_commands);
}

// The print dialog is offered the application's printer; cancelled, nothing is printed and the
// choice stays; confirmed, the application keeps the printer chosen.
TEST_F(ViewCommandsTest, ThePrintCommandAsksThePrintDialogAndTheApplicationKeepsItsChoice)
{
    Command(ID_FILE_PRINT);
    ASSERT_EQ(1u, m_app.m_shown.size());
    EXPECT_NE(0u, m_app.m_shown[0].Flags & PD_RETURNDC);
    EXPECT_NE(0u, m_app.m_shown[0].Flags & PD_NOPAGENUMS) << "one page: no range to choose";
    EXPECT_EQ((std::vector<std::string>{"prepare"}), m_view->m_steps);
    EXPECT_EQ(nullptr, m_app.m_hDevNames);
    if (!m_queue.IsAvailable())
        return; // no printer to choose
    const std::vector<std::string> before = m_queue.Pdfs();
    m_app.m_answer = IDOK;
    m_view->m_steps.clear();
    Command(ID_FILE_PRINT);
    EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "page 1", "end"}), m_view->m_steps);
    ASSERT_NE(nullptr, m_app.m_hDevNames) << "the choice is the application's now";
    EXPECT_FALSE(m_queue.WaitForNewPdfWith(before, kPageText).empty());
}

// A direct print goes to the application's printer without a dialog, one page, the view's pixels at
// their size on the screen: the drawing rectangle is the page in screen pixels.
TEST_F(ViewCommandsTest, ADirectPrintPrintsTheViewsPageOnTheApplicationsPrinter)
{
    if (!m_queue.IsAvailable())
        GTEST_SKIP() << "the run has no print spooler";
    m_app.ChoosePrinter(TestPdfQueue::Printer());
    const std::vector<std::string> before = m_queue.Pdfs();
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(m_app.m_shown.empty()) << "no dialog";
    EXPECT_EQ((std::vector<std::string>{"prepare direct", "begin", "page 1", "end"}), m_view->m_steps);
    ASSERT_EQ(1u, m_view->m_drawRects.size());
    // Letter or A4 at the screen's 96 pixels an inch, less the printer's margins.
    const CRect page = m_view->m_drawRects[0];
    EXPECT_EQ(CPoint(0, 0), page.TopLeft());
    EXPECT_GT(page.Width(), 650);
    EXPECT_LT(page.Width(), 830);
    EXPECT_GT(page.Height(), 950);
    EXPECT_LT(page.Height(), 1130);
    EXPECT_EQ(0u, m_boxes.Count()) << (m_boxes.Count() > 0 ? m_boxes.Last().text : "");
    const std::string pdf = m_queue.WaitForNewPdfWith(before, kPageText);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(1, m_queue.PagesOf(pdf));
}

TEST_F(ViewCommandsTest, AViewThatPreparesNothingPrintsNothing)
{
    m_view->m_prepares = FALSE;
    Command(ID_FILE_PRINT_DIRECT);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ((std::vector<std::string>{"prepare direct", "prepare preview"}), m_view->m_steps);
    EXPECT_EQ(nullptr, OpenPreview());
}

// The preview draws the first page into its picture and shows it on a sheet of the paper's
// proportions; the main window waits meanwhile. Close ends it; Print ends it and prints the view.
TEST_F(ViewCommandsTest, ThePreviewShowsThePageAndItsPrintButtonPrintsIt)
{
    if (!m_queue.IsAvailable())
        GTEST_SKIP() << "the run has no print spooler";
    m_app.ChoosePrinter(TestPdfQueue::Printer());
    Command(ID_FILE_PRINT_PREVIEW);
    CPrintPreviewWnd* preview = OpenPreview();
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ((std::vector<std::string>{"prepare preview", "begin", "page 1", "end"}), m_view->m_steps);
    EXPECT_FALSE(m_main.IsWindowEnabled());
    ASSERT_NE(nullptr, preview->GetPage());
    ENHMETAHEADER header = {};
    ::GetEnhMetaFileHeader(preview->GetPage(), sizeof header, &header);
    EXPECT_GT(header.nRecords, 4u) << "the page holds the view's drawing";
    const RECT sheet = preview->SheetRect();
    const SIZE paper = preview->GetPaperSize();
    ASSERT_GT(sheet.right - sheet.left, 0);
    EXPECT_NEAR(double(sheet.bottom - sheet.top) / (sheet.right - sheet.left), double(paper.cy) / paper.cx, 0.01);

    preview->SendMessage(WM_COMMAND, CPrintPreviewWnd::kCloseButton, 0);
    EXPECT_EQ(nullptr, OpenPreview());
    EXPECT_TRUE(m_main.IsWindowEnabled());

    Command(ID_FILE_PRINT_PREVIEW);
    preview = OpenPreview();
    ASSERT_NE(nullptr, preview);
    const std::vector<std::string> before = m_queue.Pdfs();
    m_view->m_steps.clear();
    preview->SendMessage(WM_COMMAND, CPrintPreviewWnd::kPrintButton, 0);
    EXPECT_EQ(nullptr, OpenPreview());
    EXPECT_TRUE(m_main.IsWindowEnabled());
    EXPECT_EQ((std::vector<std::string>{"prepare direct", "begin", "page 1", "end"}), m_view->m_steps);
    EXPECT_FALSE(m_queue.WaitForNewPdfWith(before, kPageText).empty());
}

// A chosen printer that is gone is not swapped for another: the user learns that nothing printed.
TEST_F(ViewCommandsTest, AChosenPrinterThatIsGoneIsReportedNotReplaced)
{
    m_app.ChoosePrinter("No Such Printer");
    MessageBoxAnswerer& boxes = m_boxes;
    Command(ID_FILE_PRINT_DIRECT);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ((std::vector<std::string>{"prepare direct", "prepare preview"}), m_view->m_steps);
    ASSERT_EQ(2u, boxes.Count());
    CString expected;
    expected.LoadString(AFX_IDP_NO_PRINTER);
    EXPECT_FALSE(expected.IsEmpty());
    EXPECT_EQ(std::string(expected), boxes.Last().text);
    EXPECT_EQ(nullptr, OpenPreview());
}

// The copy goes through the document's save into a file named after the title, attached under that
// name; the document keeps its modified flag, and the copy is gone afterwards.
TEST_F(ViewCommandsTest, TheMailSendCommandMailsACopyOfTheDocument)
{
    TestMail mail;
    s_mailAnswer = 0;
    m_document.SetModifiedFlag(TRUE);
    Command(ID_FILE_SEND_MAIL);
    ASSERT_EQ(1u, s_sent.size());
    EXPECT_EQ("Line 7: \"Tank\"", s_sent[0].subject);
    EXPECT_EQ("Line 7_ _Tank_", s_sent[0].attachmentName) << "the characters a file name cannot hold";
    EXPECT_EQ("saved", s_sent[0].contents);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(s_sent[0].attachmentPath.c_str()));
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(ViewCommandsTest, AMailTheSystemCouldNotSendIsReportedOneTheUserCancelledIsNot)
{
    TestMail mail;
    const struct
    {
        ULONG answer;
        size_t boxes;
    } cases[] = {{0, 0}, {1 /* the user's cancel */, 0}, {2 /* a failure */, 1}};
    for (const auto& c : cases)
    {
        MessageBoxAnswerer boxes;
        s_mailAnswer = c.answer;
        Command(ID_FILE_SEND_MAIL);
        EXPECT_EQ(c.boxes, boxes.Count()) << c.answer;
    }
}

TEST_F(ViewCommandsTest, TheMailSendCommandIsEnabledWhileTheSystemHasMail)
{
    TestMail mail;
    for (BOOL available : {TRUE, FALSE})
    {
        s_mailAvailable = available;
        struct : CCmdUI
        {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = -1;
        } state;
        state.m_nID = ID_FILE_SEND_MAIL;
        state.DoUpdate(m_view, FALSE);
        EXPECT_EQ(available, state.enabled) << available;
    }
    s_mailAvailable = TRUE;
}

TEST(OleLock, TheApplicationCanEndOnlyWhileNothingHoldsItsLock)
{
    const LONG before = AfxOleGetLockCount();
    AfxOleLockApp();
    AfxOleLockApp();
    EXPECT_EQ(before + 2, AfxOleGetLockCount());
    EXPECT_FALSE(AfxOleCanExitApp());
    AfxOleUnlockApp();
    AfxOleUnlockApp();
    EXPECT_EQ(before, AfxOleGetLockCount());
    if (before == 0)
    {
        EXPECT_TRUE(AfxOleCanExitApp());
        AfxOleUnlockApp();
        EXPECT_EQ(0, AfxOleGetLockCount()) << "an unlock without a lock leaves the count at 0";
    }
}
} // namespace ViewCommandsTests

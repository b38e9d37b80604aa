// Message boxes go through one place, where a test's answerer takes them: what each box showed
// is recorded and its answer comes from the test, never from the display.
#include "CWinApp.h"
#include "CWnd.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(AfxMessageBox, TheAnswererRecordsEachBoxAndAnswersInOrder)
{
    CWinApp app("Box Test");
    // From here until it is destroyed, the answerer takes the boxes, so nothing waits for a user.
    MessageBoxAnswerer answerer;
    answerer.Queue(IDNO);
    answerer.Queue(IDCANCEL);
    EXPECT_EQ(IDNO, AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION, 12));
    EXPECT_EQ(IDCANCEL, AfxMessageBox("Retry?", MB_RETRYCANCEL));
    EXPECT_EQ(IDOK, AfxMessageBox("Done")); // the queue is empty: the default button

    ASSERT_EQ(3u, answerer.Count());
    MessageBoxAnswerer::Box first = answerer.Boxes()[0];
    EXPECT_EQ("Save changes?", first.text);
    EXPECT_EQ("Box Test", first.caption); // the application's name
    EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION), first.type);
    EXPECT_EQ(12u, first.helpId);
    EXPECT_EQ(IDNO, first.answer);
    EXPECT_EQ("Done", answerer.Last().text);
}

// The default is found by counting the box's buttons from the left: with MB_DEFBUTTON3,
// Yes/No/Cancel gives Cancel. The icon bits in the type must not affect this.
TEST(AfxMessageBox, UnqueuedBoxesTakeTheirDefaultButton)
{
    struct Case
    {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON4, IDYES}, // no fourth button: the first
    };
    MessageBoxAnswerer answerer;
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, AfxMessageBox("?", c.type)) << "type " << c.type;

    answerer.SetDefaultAnswer(IDNO);
    EXPECT_EQ(IDNO, AfxMessageBox("?", MB_YESNOCANCEL));
    EXPECT_EQ(IDOK, AfxMessageBox("?", MB_OK)); // a box without that button keeps its default
}

TEST(AfxMessageBox, TextByNumberComesFromTheResourceChainWithItsHelpId)
{
    // The text is looked up when the box is requested, so the library has to stay loaded until
    // both calls are done.
    HINSTANCE hLibrary = AfxLoadLibrary("ModuleFixtureA.dll");
    ASSERT_TRUE(hLibrary != nullptr);
    MessageBoxAnswerer answerer;
    // Without a help number of its own, the box takes the text's number, 40001; the second call's
    // 7 replaces it.
    AfxMessageBox(40001, MB_ICONSTOP);
    AfxMessageBox(40001, MB_OK, 7);
    AfxFreeLibrary(hLibrary);
    ASSERT_EQ(2u, answerer.Count());
    EXPECT_EQ("Fixture text", answerer.Boxes()[0].text);
    EXPECT_EQ(40001u, answerer.Boxes()[0].helpId);
    EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), answerer.Boxes()[0].type);
    EXPECT_EQ(7u, answerer.Boxes()[1].helpId);
}

TEST(AfxMessageBox, AWindowsBoxIsOwnedByItAndCaptionedAsAsked)
{
    CWinApp app("Owner Test");
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "owner", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), 1));
    MessageBoxAnswerer answerer;
    answerer.Queue(IDYES);
    EXPECT_EQ(IDYES, wnd.MessageBox("Delete?", "Confirm", MB_YESNO));
    // No caption is given, so the application's name is used.
    wnd.MessageBox("Plain");
    ASSERT_EQ(2u, answerer.Count());
    EXPECT_EQ(wnd.m_hWnd, answerer.Boxes()[0].owner);
    EXPECT_EQ("Confirm", answerer.Boxes()[0].caption);
    EXPECT_EQ("Owner Test", answerer.Boxes()[1].caption);

    // AfxMessageBox belongs to the main window.
    app.m_pMainWnd = &wnd;
    AfxMessageBox("Main");
    EXPECT_EQ(wnd.m_hWnd, answerer.Last().owner);
    // wnd was declared after app and is destroyed first, so app must not keep a pointer to it.
    app.m_pMainWnd = nullptr;
}

TEST(AfxMessageBox, AnInnerAnswererHandsBackToTheOuterOne)
{
    // The answerers nest: the inner one takes the boxes while it lives, and its destruction puts
    // the outer one back. The outer count of 1 shows that the inner box was not recorded twice.
    MessageBoxAnswerer outer;
    {
        MessageBoxAnswerer inner;
        AfxMessageBox("inner");
        EXPECT_EQ(1u, inner.Count());
    }
    AfxMessageBox("outer");
    ASSERT_EQ(1u, outer.Count());
    EXPECT_EQ("outer", outer.Last().text);
    EXPECT_EQ("FrameworkTests", outer.Last().caption); // no application object: the program's name
}

TEST(AfxMessageBox, TheAnswererFailsATestThatAnswersWrongly)
{
    // The expected failure must arise inside the braces. IDYES is queued for a box that has only
    // an OK button, so it is reported when that box is answered.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxAnswerer answerer;
            answerer.Queue(IDYES);
            AfxMessageBox("Only OK", MB_OK);
        },
        "is no button of the box \"Only OK\"");
    // No box is shown here. The unused answer is noticed when the answerer is destroyed, so it
    // must go out of scope inside the braces.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxAnswerer answerer;
            answerer.Queue(IDOK);
        },
        "were not used");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxAnswerer answerer;
            answerer.Last();
        },
        "no message box was shown");
}

/*
 * Loads small test libraries through CoreLoader and checks what each attempt leaves behind: the
 * library handle, the window in SLOT_CORE and the application's main frame. LoadCore answers 1 or
 * 0, so a test records the state after one load, tries another and compares. The test libraries
 * write a line to the file named by CORE_TEST_LOG when they are loaded or unloaded and when their
 * frame is destroyed. Comparing the whole log therefore proves the order of these steps, and that
 * no further step took place.
 */
#include "CoreLoader.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "MessageBoxAnswerer.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace CoreLoaderTests
{
// A process with a slot table, an application object and a log the test cores write to.
class CoreLoaderTest : public ::testing::Test
{
protected:
    // The loader is built from the application and the slot table, so both are declared before it.
    // The log's path must be in the environment before the first LoadCore, because the test
    // libraries write to it as soon as they are loaded.
    CoreLoaderTest() : m_loader(m_app, m_process.Table())
    {
        m_logPath = m_logFolder.File("cores.log");
        SetEnvironmentVariableA("CORE_TEST_LOG", m_logPath.c_str());
    }
    ~CoreLoaderTest() override
    {
        // The frame's destruction is logged by the core library that supplied it, so the frame has
        // to go while that library is still loaded; FreeCore comes after it.
        if (m_app.m_pMainWnd != nullptr)
            m_app.m_pMainWnd->DestroyWindow();
        m_loader.FreeCore();
        // A null value removes the variable from the process, so later tests do not inherit a path
        // in this test's folder.
        SetEnvironmentVariableA("CORE_TEST_LOG", nullptr);
    }

    std::string Log() const { return TempFolder::Read(m_logPath); }
    CFrameWnd* MainFrame() const { return static_cast<CFrameWnd*>(m_app.m_pMainWnd); }

    CWinApp m_app;
    SlotTableProcess m_process;
    TempFolder m_logFolder;
    std::string m_logPath;
    CoreLoader m_loader;
};

// A model without a library, such as 17 or 50, gives an empty string and not a null pointer;
// EXPECT_STREQ tells the two apart.
TEST(CoreLoaderTable, ChoosesTheLibraryOfTheModelsSeries)
{
    struct Case
    {
        int model;
        const char* library;
    } cases[] = {
        {13, "PLUGINS\\BraxCore.dll"},
        {16, "PLUGINS\\CimoCore.dll"},
        {19, "PLUGINS\\MivoCore.dll"},
        {21, "PLUGINS\\LobiCore.dll"},
        {23, "PLUGINS\\TavoCore.dll"},
        {38, "PLUGINS\\RaskCore.dll"},
        {52, "PLUGINS\\SevaCore.dll"},
        {999, "PLUGINS\\Osmarin.dll"},
        {17, ""},
        {50, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.library, CoreLoader::LibraryOfModel(c.model)) << c.model;
}

TEST_F(CoreLoaderTest, ASeriesCoreGivesTheMainFrameAndTheNextReplacesIt)
{
    ASSERT_TRUE(m_process.IsReady());
    ASSERT_EQ(1, m_loader.LoadCore(38, TRUE));
    ASSERT_NE(nullptr, MainFrame());
    EXPECT_TRUE(MainFrame()->IsWindow());
    EXPECT_EQ(129u, MainFrame()->GetResourceId());
    EXPECT_NE(nullptr, GetSlotWindow(SLOT_CORE));
    // Kept for comparison, not for use: the next load frees this library. The log below shows both
    // libraries loaded at once for a while, so the second cannot have been given the address of
    // the first.
    HMODULE rask = m_loader.GetCoreLibrary();

    ASSERT_EQ(1, m_loader.LoadCore(52, TRUE));
    EXPECT_NE(rask, m_loader.GetCoreLibrary());
    // The Rask frame is gone before the Rask library is freed.
    EXPECT_EQ("RaskCore loaded\nSevaCore loaded\nRaskCore frame-destroyed\nRaskCore unloaded\n", Log());
    EXPECT_TRUE(MainFrame()->IsWindow());
}

// The new core has to prove itself before anything of the old one is given up. Model 17 has no
// library at all, while 13 and 21 name one, and the outcome is the same: answer 0 and an unchanged
// frame, slot window and library.
TEST_F(CoreLoaderTest, AFailedCoreLeavesThePreviousCoreAndFrame)
{
    ASSERT_EQ(1, m_loader.LoadCore(38, TRUE));
    CWnd* raskFrame = m_app.m_pMainWnd;
    HWND raskCore = GetSlotWindow(SLOT_CORE);
    HMODULE rask = m_loader.GetCoreLibrary();

    MessageBoxAnswerer boxes;
    for (int model : {13, 15, 17, 21})
    {
        EXPECT_EQ(0, m_loader.LoadCore(model, TRUE)) << model;
        EXPECT_EQ(raskFrame, m_app.m_pMainWnd) << model;
        EXPECT_TRUE(raskFrame->IsWindow()) << model;
        EXPECT_EQ(raskCore, GetSlotWindow(SLOT_CORE)) << model;
        EXPECT_EQ(rask, m_loader.GetCoreLibrary()) << model;
    }
    // These failures are silent. A message box belongs to the case where a frame's window cannot
    // be created, tested next.
    EXPECT_EQ(0u, boxes.Count());
}

TEST_F(CoreLoaderTest, AFrameWhoseWindowFailsIsReportedAndThePreviousFrameStays)
{
    ASSERT_EQ(1, m_loader.LoadCore(38, TRUE));
    CWnd* raskFrame = m_app.m_pMainWnd;
    MessageBoxAnswerer boxes;
    EXPECT_EQ(0, m_loader.LoadCore(23, TRUE));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Failed to load frame.", boxes.Last().text);
    EXPECT_EQ(raskFrame, m_app.m_pMainWnd);
    EXPECT_TRUE(raskFrame->IsWindow());
    // The refused window went during its creation; its object goes with it, before its library.
    EXPECT_EQ("RaskCore loaded\nTavoCore loaded\nTavoCore frame-destroyed\nTavoCore unloaded\n", Log());
}

TEST_F(CoreLoaderTest, ALibraryThatRegistersNoCoreWindowIsAFailedLoad)
{
    // With no core before it: no frame, nothing in slot 0, the library freed again.
    EXPECT_EQ(0, m_loader.LoadCore(19, TRUE));
    EXPECT_EQ(nullptr, m_app.m_pMainWnd);
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CORE));
    EXPECT_EQ(nullptr, m_loader.GetCoreLibrary());

    // After a core: that core is not asked for a frame and stays loaded with its frame.
    ASSERT_EQ(1, m_loader.LoadCore(38, TRUE));
    CWnd* raskFrame = m_app.m_pMainWnd;
    HWND raskCore = GetSlotWindow(SLOT_CORE);
    // Unlike the first attempt, slot 0 is now filled by the Rask core. A loader that merely looked
    // for some window in the slot would take it for the new core's.
    EXPECT_EQ(0, m_loader.LoadCore(19, TRUE));
    EXPECT_EQ(raskFrame, m_app.m_pMainWnd);
    EXPECT_TRUE(raskFrame->IsWindow());
    EXPECT_EQ(raskCore, GetSlotWindow(SLOT_CORE));
    EXPECT_EQ("MivoCore loaded\nMivoCore unloaded\nRaskCore loaded\nMivoCore loaded\nMivoCore unloaded\n", Log());
}

// Models 48 and 54 share one library. The log has a single loaded line and no unloaded line, since
// Windows counts references to a loaded library and does not start it again; the frame is replaced
// all the same.
TEST_F(CoreLoaderTest, TheSameCoreLibraryLoadedAgainGivesANewFrame)
{
    ASSERT_EQ(1, m_loader.LoadCore(48, TRUE));
    CWnd* first = m_app.m_pMainWnd;
    ASSERT_EQ(1, m_loader.LoadCore(54, TRUE));
    EXPECT_NE(first, m_app.m_pMainWnd);
    EXPECT_TRUE(MainFrame()->IsWindow());
    EXPECT_NE(nullptr, GetSlotWindow(SLOT_CORE));
    EXPECT_EQ("SevaCore loaded\nSevaCore frame-destroyed\n", Log());
}

TEST_F(CoreLoaderTest, TheFirstFrameShowsAsStoredMaximisedOrAsTheLauncherSays)
{
    std::string settings = m_logFolder.File("VQ.INI");
    // The length member must be set before a WINDOWPLACEMENT is used, here and for
    // GetWindowPlacement below.
    WINDOWPLACEMENT stored = {sizeof stored};
    stored.showCmd = SW_SHOWNORMAL;
    stored.rcNormalPosition = {40, 30, 440, 330};
    ASSERT_TRUE(WritePrivateProfileStructA("APPLICATION_STATE", "Show", &stored, sizeof stored,
                                           m_logFolder.File("stored.ini").c_str()));
    struct Case
    {
        const char* settings;
        BOOL launched;
        int showCommand;
        bool zoomed;
        int expectedShowCommand;
    } cases[] = {
        {"missing.ini", FALSE, SW_SHOWNORMAL, true, SW_SHOWMAXIMIZED},
        {"stored.ini", FALSE, SW_SHOWNORMAL, false, SW_SHOWNORMAL},
        {"missing.ini", TRUE, SW_SHOWNORMAL, false, SW_SHOWNORMAL},
    };
    for (const Case& c : cases)
    {
        // Loading again gives each case a new frame that has not been shown, so the placement of
        // the case before cannot leak into it.
        ASSERT_EQ(1, m_loader.LoadCore(38, TRUE));
        // ShowFirstFrame changes the command it is given: in the first case SW_SHOWNORMAL goes in
        // and SW_SHOWMAXIMIZED comes out. A copy keeps the table entry as it was.
        int showCommand = c.showCommand;
        m_loader.ShowFirstFrame(m_logFolder.File(c.settings).c_str(), c.launched, showCommand);
        HWND frame = MainFrame()->GetSafeHwnd();
        EXPECT_TRUE(IsWindowVisible(frame)) << c.settings << c.launched;
        EXPECT_EQ(c.zoomed, IsZoomed(frame) != FALSE) << c.settings << c.launched;
        EXPECT_EQ(c.expectedShowCommand, showCommand) << c.settings << c.launched;
        // It accepts dropped files, exactly as the shell's call leaves a window that does.
        const LONG style = GetWindowLongA(frame, GWL_EXSTYLE);
        EXPECT_NE(0, style & WS_EX_ACCEPTFILES) << c.settings << c.launched;
        DragAcceptFiles(frame, FALSE);
        DragAcceptFiles(frame, TRUE);
        EXPECT_EQ(style, GetWindowLongA(frame, GWL_EXSTYLE)) << c.settings << c.launched;
        if (std::string(c.settings) == "stored.ini")
        {
            WINDOWPLACEMENT shown = {sizeof shown};
            GetWindowPlacement(frame, &shown);
            EXPECT_EQ(40, shown.rcNormalPosition.left);
            EXPECT_EQ(330, shown.rcNormalPosition.bottom);
        }
    }
}

// Model 999 has a library in the table, but without the force flag the load answers 1 and does
// nothing: no library handle and an empty log.
TEST_F(CoreLoaderTest, ModelIndependentCoreIsSkippedUnlessForced)
{
    m_loader.SetCurrentModel(999);
    EXPECT_EQ(1, m_loader.LoadCore(999, FALSE));
    EXPECT_EQ(nullptr, m_loader.GetCoreLibrary());
    EXPECT_EQ("", Log());
}
} // namespace CoreLoaderTests

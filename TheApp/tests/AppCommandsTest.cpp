// The application's commands as the command routing reaches them (OnCmdMsg with CN_COMMAND and
// CN_UPDATE_COMMAND_UI), with stand-in components for the core, the online mode, the project
// database and the dialog loader.
#include <vector>

#include "AppCommands.h"
#include "Contracts/AppThread/AppThreadMessages.h"
#include "CCmdUI.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "HubTestFixture.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Values/ThreeTextRecord.h"

namespace
{
// One post to the application thread. The LPARAM is not recorded, so the comparisons say nothing
// about it.
struct Posted
{
    UINT message;
    WPARAM wParam;
    bool operator==(const Posted& other) const { return message == other.message && wParam == other.wParam; }
};

// The host handed to AppCommands. It records the calls instead of acting on them, and its public
// fields set the answers that the commands get.
class FakeCommandsHost : public AppCommandsHost
{
public:
    BOOL IsLaunched() const override { return m_launched; }
    BOOL HasRecentFileList() const override { return m_hasRecentFiles; }
    // The index is kept so that a test can tell both that the call came and for which menu
    // position.
    void UpdateRecentFileMenu(CCmdUI* item) override { m_menuUpdates.push_back(item->m_nIndex); }
    std::vector<UINT> m_menuUpdates;
    void PostToAppThread(UINT message, WPARAM wParam, LPARAM) override
    {
        m_posted.push_back({message, wParam});
    }
    // Kept apart from m_posted, so a test can tell an open that ran at once from one that was
    // posted.
    int OpenProjectPathNow(WPARAM openCode) override
    {
        m_directOpens.push_back(openCode);
        return 1;
    }
    CWnd* GetMainWindow() const override { return nullptr; }
    // Answers the queued choices in order, then cancels.
    BOOL ChooseTransferFiles(const CString&, CStringArray& files) override
    {
        // Counted before the queue is looked at, so a cancelled dialog counts too.
        ++m_dialogs;
        if (m_choices.empty())
            return FALSE;
        for (const std::string& file : m_choices.front())
            files.Add(file.c_str());
        m_choices.erase(m_choices.begin());
        return TRUE;
    }

    // The defaults describe an ordinary start with a recent-file list, the state in which the
    // project commands are enabled.
    BOOL m_launched = FALSE;
    BOOL m_hasRecentFiles = TRUE;
    std::vector<Posted> m_posted;
    std::vector<WPARAM> m_directOpens;
    std::vector<std::vector<std::string>> m_choices;
    int m_dialogs = 0;
};

// A menu item that remembers what the update handler made of it.
class RecordingCmdUI : public CCmdUI
{
public:
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override
    {
        m_enabled = on;
        // This override does not call the base class, so it sets the flag that marks the state as
        // changed itself.
        m_bEnableChanged = TRUE;
    }
    // Stays -1 when the handler never calls Enable, which differs from both TRUE and FALSE.
    int m_enabled = -1;
};

class AppCommandsTest : public HubTest
{
protected:
    BOOL Run(UINT id) { return m_commands.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Uses a new item for each question, so no earlier state can leak in. The expectation does not
    // stop the test: an unhandled id is reported and then normally gives -1.
    int EnabledState(UINT id)
    {
        RecordingCmdUI item(id);
        EXPECT_TRUE(m_commands.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &item, nullptr)) << id;
        return item.m_enabled;
    }

    // Must stay before m_commands, which is built from it; members are constructed in the order of
    // their declaration.
    FakeCommandsHost m_app;
    AppCommands m_commands{m_app};
};

TEST_F(AppCommandsTest, ProjectCommandsPostTheirOperationToTheApplicationThread)
{
    // Several ids share one operation: 25001 and 35115 both start a new project, and 32782 opens a
    // path like 25002 but with the code 153. 57616 and 57631 are the two ends of the sixteen
    // recent-file entries, which pass their own id as WPARAM.
    const struct
    {
        UINT id;
        Posted posted;
    } cases[] = {
        {25001, {WM_APPTHREAD_NEW_PROJECT, 0}},          {35115, {WM_APPTHREAD_NEW_PROJECT, 0}},
        {25002, {WM_APPTHREAD_OPEN_PROJECT_PATH, 0}},    {59416, {WM_APPTHREAD_OPEN_PROJECT_PATH, 0}},
        {32782, {WM_APPTHREAD_OPEN_PROJECT_PATH, 153}},  {25003, {WM_APPTHREAD_OPEN_PROJECT_1099, 0}},
        {25802, {WM_APPTHREAD_OPEN_PROJECT_CHOSEN, 0}},
        {25803, {WM_APPTHREAD_OPEN_PROJECT_CHOSEN, APPTHREAD_CHOSEN_FOR_TRANSFER_DATA}},
        {32787, {WM_APPTHREAD_OPEN_PROJECT_CHOSEN2, 0}}, {57616, {WM_APPTHREAD_OPEN_RECENT, 57616}},
        {57631, {WM_APPTHREAD_OPEN_RECENT, 57631}},
    };
    for (const auto& c : cases)
    {
        // Without this the posts of earlier cases would stay in the list, and the comparison with
        // exactly one post would fail.
        m_app.m_posted.clear();
        EXPECT_TRUE(Run(c.id)) << c.id;
        EXPECT_EQ((std::vector<Posted>{c.posted}), m_app.m_posted) << c.id;
    }
    EXPECT_FALSE(Run(57632)); // one past the recent-file entries is no command of the application
}

TEST_F(AppCommandsTest, LaunchedStartDisablesTheProjectCommandsAndTheRecentFiles)
{
    const UINT projectIds[] = {25001, 25002, 25003, 25802, 25803, 32782, 32787, 35115, 59416, 57616, 57631};
    // Shows first that the ids are enabled, so the FALSE in the next loop can come from the
    // launched flag alone.
    for (UINT id : projectIds)
        EXPECT_EQ(TRUE, EnabledState(id)) << id;
    m_app.m_launched = TRUE;
    for (UINT id : projectIds)
        EXPECT_EQ(FALSE, EnabledState(id)) << id;

    // Back to an ordinary start, so that the missing list is the single difference. 57620 lies
    // inside the recent-file range and is disabled; 25001 does not depend on the list.
    m_app.m_launched = FALSE;
    m_app.m_hasRecentFiles = FALSE;
    EXPECT_EQ(FALSE, EnabledState(57620));
    EXPECT_EQ(TRUE, EnabledState(25001));
}

// Only a menu item of the recent-file entries, not a sub-menu item, has the list written in.
TEST_F(AppCommandsTest, RecentFileEntriesAreWrittenIntoTheMenuOfAMenuItem)
{
    // The same handle serves twice below: as the menu the item belongs to, and as a non-null
    // sub-menu.
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 57616, "Recent File");
    // The expected 3 is the item's m_nIndex. A sub-menu or a launched start each suppresses the
    // writing, although the command still counts as handled.
    const struct
    {
        BOOL launched;
        bool subMenu;
        std::vector<UINT> updates;
    } cases[] = {{FALSE, false, {3}}, {FALSE, true, {}}, {TRUE, false, {}}};
    for (const auto& c : cases)
    {
        m_app.m_menuUpdates.clear();
        m_app.m_launched = c.launched;
        RecordingCmdUI item(57616);
        item.m_hMenu = menu;
        item.m_nIndex = 3;
        item.m_hSubMenu = c.subMenu ? menu : nullptr;
        EXPECT_TRUE(m_commands.OnCmdMsg(57616, CN_UPDATE_COMMAND_UI, &item, nullptr));
        EXPECT_EQ(c.updates, m_app.m_menuUpdates) << c.launched << c.subMenu;
    }
    ::DestroyMenu(menu);
}

TEST_F(AppCommandsTest, CommunicationCommandsAreDisabledOnlineAndWithoutAPanelToTalkTo)
{
    // The components capture these variables by reference, so assigning to them changes the next
    // answer without building the components again.
    int32_t online = 0;
    uint32_t communicateWith = 0;
    std::vector<UINT> coreMessages;
    FakeComponent onlineMode(m_process.Table(), SLOT_ONLINE,
                             [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 if (message == WM_ONLINE_IS_ACTIVE)
                                     *reinterpret_cast<int32_t*>(lParam) = online;
                                 return 1;
                             });
    FakeComponent core(m_process.Table(), SLOT_CORE,
                       [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                       {
                           coreMessages.push_back(message);
                           if (message == WM_CORE_LOAD_COMM_SETTINGS)
                               reinterpret_cast<CommunicationSettings*>(lParam)->m_CommunicateWith =
                                   communicateWith;
                           return 1;
                       });
    // Starts from the enabled state and then applies one obstacle at a time: first a setting of 3
    // while offline, then online mode with the setting back at 0. So each is shown to disable the
    // command without the other.
    for (UINT id : {32961u, 32784u, 32788u, 32966u, 25807u})
    {
        online = 0;
        communicateWith = 0;
        EXPECT_EQ(TRUE, EnabledState(id)) << id;
        communicateWith = 3;
        EXPECT_EQ(FALSE, EnabledState(id)) << id;
        online = 1;
        communicateWith = 0;
        EXPECT_EQ(FALSE, EnabledState(id)) << id;
    }

    // The update handlers above have already loaded the settings through this core, and those
    // messages would otherwise stand in front of the three expected ones.
    coreMessages.clear();
    EXPECT_TRUE(Run(32784));
    EXPECT_TRUE(Run(32785));
    EXPECT_TRUE(Run(32786));
    // Compares the whole list, so the three commands must send one message each, in this order,
    // and nothing else to the core.
    EXPECT_EQ((std::vector<UINT>{1082, 1083, 1084}), coreMessages);
}

TEST_F(AppCommandsTest, OpenTakingOneShotLeavesAZeroForTheProjectManagerAndRunsTheCoreCommand)
{
    std::vector<WPARAM> runCommands;
    FakeComponent core(m_process.Table(), SLOT_CORE,
                       [&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                       {
                           if (message == WM_CORE_RUN_COMMAND)
                               runCommands.push_back(wParam);
                           return 1;
                       });
    EXPECT_TRUE(Run(25801));
    // The open ran directly with code 0; the next line shows that nothing went to the application
    // thread instead.
    EXPECT_EQ((std::vector<WPARAM>{0}), m_app.m_directOpens);
    EXPECT_TRUE(m_app.m_posted.empty());
    // Starts at -1 so that a written 0 can be told from a flag that nobody touched.
    int32_t flag = -1;
    Send(WM_HUB_TAKE_ONE_SHOT_FLAG, 0, reinterpret_cast<LPARAM>(&flag));
    EXPECT_EQ(0, flag);

    EXPECT_TRUE(runCommands.empty()); // posted, so it runs once the thread dispatches it
    MSG message;
    // The null window handle takes the messages of any window of this thread, so the test need not
    // know which one the command was posted to.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    EXPECT_EQ((std::vector<WPARAM>{2}), runCommands);
}

TEST_F(AppCommandsTest, VersionBoxShowsTheVersionWithoutTwoTrailingZerosAndTheNames)
{
    // The database component reads this variable when asked, so the loop below can change the
    // version between two runs.
    float version = 0.0f;
    ThreeTextRecord shown;
    WPARAM dialog = 0;
    FakeComponent database(m_process.Table(), SLOT_PROJECT_DB,
                           [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message == WM_PDB_GET_VERSION)
                                   *reinterpret_cast<float*>(lParam) = version;
                               return 1;
                           });
    FakeComponent core(m_process.Table(), SLOT_CORE,
                       [&](UINT message, WPARAM key, LPARAM lParam) -> LRESULT
                       {
                           CString name = reinterpret_cast<LPCSTR>(key);
                           if (message == WM_CORE_LOAD_USER_INFO && name == "Name")
                               *reinterpret_cast<CString*>(lParam) = "Ann Operator";
                           if (message == WM_CORE_LOAD_COMPANY_INFO && name == "Name")
                               *reinterpret_cast<CString*>(lParam) = "Plant Works";
                           return 1;
                       });
    FakeComponent loader(m_process.Table(), SLOT_DIALOG_LOADER,
                         [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                         {
                             if (message == WM_DLGLOADER_RUN_DIALOG)
                             {
                                 // Copies the texts while the message is being handled, since the
                                 // record belongs to the sender and may be gone after the call.
                                 dialog = wParam;
                                 shown.m_UserName = reinterpret_cast<ThreeTextRecord*>(lParam)->m_UserName;
                                 shown.m_VersionText = reinterpret_cast<ThreeTextRecord*>(lParam)->m_VersionText;
                                 shown.m_CompanyName = reinterpret_cast<ThreeTextRecord*>(lParam)->m_CompanyName;
                             }
                             return 1;
                         });
    // The expected texts have four decimals, less the last two when both are zero: 2.5 is "2.5000"
    // and becomes "2.50", while 2.125 is "2.1250" and keeps its single zero.
    const struct
    {
        float version;
        const char* text;
    } cases[] = {{2.5f, "2.50"}, {2.0f, "2.00"}, {2.125f, "2.1250"}, {1.23f, "1.23"}, {1.2345f, "1.2345"}};
    for (const auto& c : cases)
    {
        version = c.version;
        EXPECT_TRUE(Run(26104));
        EXPECT_EQ(54u, dialog);
        EXPECT_STREQ(c.text, shown.m_VersionText) << c.version;
    }
    EXPECT_STREQ("Ann Operator", shown.m_UserName);
    EXPECT_STREQ("Plant Works", shown.m_CompanyName);
}

// ManualFile is static, so this test needs neither the fixture nor a host.
TEST(AppCommandsManualTest, TheResourceLibraryNameChoosesTheLanguageExactly)
{
    // The library name is compared with its case: "lexirojp.dll" gets the English file, as does
    // the empty name for item 13. Item 12 has no file and answers an empty text.
    const struct
    {
        int item;
        const char* library;
        const char* file;
    } cases[] = {
        {14, "LexiroJp.dll", "Readme_JA.pdf"},
        {14, "lexirojp.dll", "Readme_EN.pdf"},
        {15, "LexiroCh.dll", "VQ2_Revision_ZH.pdf"},
        {13, "", "How to install USB driver_E.pdf"},
        {16, "LexiroEn.dll", "Tolvar_RevisionTable_EN.pdf"},
        {19, "LexiroJp.dll", "URL\\ContactUs.url"},
        {12, "LexiroJp.dll", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.file, AppCommands::ManualFile(c.item, c.library)) << c.item << " " << c.library;
}

TEST_F(AppCommandsTest, AMissingDocumentIsReportedWithItsPathAndTheWarningIcon)
{
    FakeComponent database(m_process.Table(), SLOT_PROJECT_DB,
                           [&](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_PDB_GET_DOCUMENT_PATH)
                                   return 0;
                               // Puts the requested number into the path, so the text of the box
                               // shows which document was asked for. Id 35033 asks for 4 and gives
                               // Missing4.pdf.
                               reinterpret_cast<CString*>(lParam)->Format("Manuals\\Missing%d.pdf",
                                                                          static_cast<int>(number));
                               return 1;
                           });
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(Run(35033)); // document 4
    // An ASSERT, because the lines below read the last box and need one to exist.
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Manuals\\Missing4.pdf"));
    // The type also holds the button bits, so the icon is masked out before comparing.
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes.Last().type & MB_ICONMASK);
}
// A core that records the transfer starts and answers the communication settings.
class AppCommandsTransferTest : public AppCommandsTest
{
protected:
    LRESULT Core(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CORE_LOAD_COMM_SETTINGS)
        {
            ++m_settingsLoads;
            reinterpret_cast<CommunicationSettings*>(lParam)->m_CommunicateWith = m_communicateWith;
        }
        if (message == WM_CORE_START_DEVICE_COMM_1)
        {
            m_operation = wParam;
            // Flattened to one text with '|' between the paths, so that a single comparison covers
            // both the files and their order.
            m_sent = Joined(*reinterpret_cast<CStringArray*>(lParam));
            ++m_starts;
        }
        return 1;
    }

    uint32_t m_communicateWith = 0;
    int m_settingsLoads = 0;
    int m_starts = 0;
    WPARAM m_operation = 0;
    std::string m_sent;
    // Declared after the fields that Core writes, so they already exist at the first message and
    // still exist at the last one.
    FakeComponent m_core{m_process.Table(), SLOT_CORE, [this](UINT message, WPARAM wParam, LPARAM lParam) {
                             return Core(message, wParam, lParam);
                         }};
    FakeStrings m_strings{m_process.Table()};
};

TEST_F(AppCommandsTransferTest, CsvFilesAreSentWithoutAnyPanelCheck)
{
    // The upper-case extension and the .txt file go through unchanged; this command does not
    // filter what the dialog returned.
    m_app.m_choices = {{"C:\\data\\a.csv", "C:\\data\\B.CSV", "C:\\data\\notes.txt"}};
    EXPECT_TRUE(Run(32961));
    EXPECT_EQ(1, m_starts);
    EXPECT_EQ(18u, m_operation);
    EXPECT_EQ("C:\\data\\a.csv|C:\\data\\B.CSV|C:\\data\\notes.txt", m_sent);
    // No settings were loaded, which shows that this transfer starts without asking which station
    // the panel is reached through.
    EXPECT_EQ(0, m_settingsLoads);
}

// The device-communication library is not installed next to the tests: the panel check cannot run,
// so the movie is refused, the user is told and chooses again.
TEST_F(AppCommandsTransferTest, AMovieThePanelDidNotAcceptIsRefusedAndTheDialogOpensAgain)
{
    m_strings.m_messageTexts[TXT_MSG_COMMUNICATE_WITH_REFUSES_TRANSFER] = "not via a slave";
    // The first choice holds a movie and is refused as a whole, including its .csv file. The
    // second has no movie and is sent, which gives two dialogs, one box and one start.
    m_app.m_choices = {{"C:\\data\\a.csv", "C:\\data\\clip.Mp4"}, {"C:\\data\\a.csv"}};
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(Run(32788));
    EXPECT_EQ(2, m_app.m_dialogs);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes.Last().type & MB_ICONMASK);
    EXPECT_EQ(1, m_starts);
    EXPECT_EQ(19u, m_operation);
    EXPECT_EQ("C:\\data\\a.csv", m_sent);

    // Talking to a slave station refuses the checked transfer before any dialog.
    m_communicateWith = 2;
    EXPECT_TRUE(Run(32788));
    EXPECT_EQ(2, m_app.m_dialogs);
    ASSERT_EQ(2u, boxes.Count());
    // The text set at the top of the test identifies this box as the refusal for the station, not
    // the movie message again.
    EXPECT_EQ("not via a slave", boxes.Last().text);
    EXPECT_EQ(1, m_starts);
}
} // namespace

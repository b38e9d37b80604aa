// The Seva main frame as the main program and the core use it: the view options read back from the
// model's settings file when the window is made, the auto-save timer, and closing the editor, which
// asks to stop online mode and to close the project first and keeps the window when either is declined.
#include <gtest/gtest.h>

#include "Frame/CSevaMainFrame.h"
#include "CBCGPRibbonMainPanel.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "CoreResources.h"
#include "WorkspaceFixture.h"

namespace
{
// The framework's standard exit id, ID_APP_EXIT; the last entry of the application menu carries it
// too.
constexpr UINT kExitCommand = 57665;

// SetUp makes no frame: the view options are read while the frame is loaded, so a test writes its
// keys first and then calls MakeFrame. The answers about closing the project and about the online
// state come from members that a test may change between two steps.
class SevaMainFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                // 0 leaves the other messages to the host's own answers. The close question is
                // logged with its wParam and answered from m_projectCloses, where 0 plays a close
                // that was declined.
                if (message != WM_HUB_CLOSE_PROJECT)
                    return 0;
                m_closeQuestions.push_back(wParam);
                return m_projectCloses;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_MODEL)
                    *reinterpret_cast<int32_t*>(lParam) = 52;
                else if (message == WM_PDB_GET_SETTINGS_FILE_NAME)
                    TextAt(lParam) = "MODEL52.INI";
                return 1;
            });
        m_online.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_ONLINE_IS_ACTIVE)
                    *reinterpret_cast<int32_t*>(lParam) = m_onlineActive;
                return 1;
            });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_ONLINE, m_online);
    }

    // Hands back a loaded frame, or null when loading fails. The caller ends a loaded frame by
    // destroying or closing its window and does not delete it, since a frame window deletes
    // itself.
    CSevaMainFrame* MakeFrame()
    {
        auto* frame = new CSevaMainFrame;
        if (!frame->LoadFrame(IDR_SEVA_FRAME))
        {
            delete frame;
            return nullptr;
        }
        return frame;
    }

    void WriteViewKey(const char* key, int32_t value)
    {
        // MODEL52.INI is the name that the scripted database gives for the settings file. The
        // struct call stores the bytes with a checksum, and a read succeeds only when it asks for
        // the same size, so the value's type must stay as wide as what the reader expects.
        std::string file = m_host.ConfigFolder() + "MODEL52.INI";
        WritePrivateProfileStructA("VIEW", key, &value, sizeof(value), file.c_str());
    }

    WorkspaceHost m_host;
    RecordingWindow m_database;
    RecordingWindow m_online;
    LRESULT m_projectCloses = 1;
    int32_t m_onlineActive = 0;
    std::vector<WPARAM> m_closeQuestions;
};

TEST_F(SevaMainFrameTest, TheViewOptionsComeBackFromTheModelsSettingsFileAndAMissingKeyKeepsItsStart)
{
    WriteViewKey("SHOW_PART_NAME", 1);
    WriteViewKey("SHOW_POPUP_SCREEN", 1);
    WriteViewKey("SECURITY_GRP_DISPLAY", 0);
    WriteViewKey("SHOW_ALL_OVERLAY_SCREEN", 0);
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EditorViewOptions options;
    frame->GetViewOptions(options);
    EXPECT_EQ(options.m_ShowNames, 1);
    EXPECT_EQ(options.m_ShowMarkers, 1);
    EXPECT_EQ(options.m_ShowListNumber1, 0);
    EXPECT_FALSE(frame->IsShowAllOverlayScreens());
    // missing keys, each after a key read as 1 or 0
    EXPECT_EQ(options.m_ShowAddresses, 0);
    EXPECT_EQ(options.m_ShowTriggerTexts, 0);
    EXPECT_EQ(options.m_Word10, 1) << "the views show commands unless the file says otherwise";
    frame->DestroyWindow();
}

TEST_F(SevaMainFrameTest, ClosingAsksToCloseTheProjectAndKeepsTheWindowWhenDeclined)
{
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // The handle is kept apart from the object, because a successful close deletes the frame and
    // only the handle can still be asked about afterwards.
    HWND window = frame->GetSafeHwnd();
    m_projectCloses = 0;
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_EQ(m_closeQuestions, std::vector<WPARAM>{104});

    m_projectCloses = 1;
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window));
    // The struct read fails when the key is missing or of another size, so success also shows that
    // a full WINDOWPLACEMENT was stored.
    WINDOWPLACEMENT placement = {};
    EXPECT_TRUE(GetPrivateProfileStructA("APPLICATION_STATE", "Show", &placement, sizeof(placement),
                                         m_host.SettingsFile().c_str()))
        << "the placement is kept for the next start";
}

// Each entry's text, with its command id in front ("-" for a separator, "sub" for a sub-menu).
std::vector<std::string> MenuEntries(HMENU popup)
{
    std::vector<std::string> entries;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
    {
        char text[128] = {};
        ::GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // GetMenuItemID answers -1 for an item that opens a sub-menu and 0 for a separator.
        // Separators are therefore told by their state first, and an entry such as "0 T40286" is a
        // plain item whose id is 0.
        UINT id = ::GetMenuItemID(popup, i);
        if ((::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0)
            entries.push_back("-");
        else if (id == static_cast<UINT>(-1))
            entries.push_back(std::string("sub ") + text);
        else
            entries.push_back(std::to_string(id) + " " + text);
    }
    return entries;
}

TEST_F(SevaMainFrameTest, TheApplicationMenuCarriesTheProjectCommandsWithTheirNumberedTexts)
{
    RecordingWindow strings(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT)
                return 0;
            TextAt(lParam).Format("T%u", static_cast<UINT>(wParam));
            return 1;
        });
    // Registered before the frame is made, so the texts are there however early the ribbon asks
    // for them.
    m_host.Register(SLOT_STRING_RESOURCES, strings);
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(::GetMenu(frame->GetSafeHwnd()), nullptr) << "the ribbon's application menu replaces the menu bar";
    HMENU menu = frame->GetRibbon().GetMainPanel()->BuildMenu();
    EXPECT_EQ(MenuEntries(menu),
              (std::vector<std::string>{"sub T40280", "sub T40285", "25313 T40290", "sub T40291", "-",
                                        "25315 T40295", "-", "25314 T347", "-", "sub T40296", "-",
                                        "35019 T40297", "57665 T40298"}));
    // GetSubMenu counts separators as well, so 1 is the second entry of the list above and 9 the
    // recent-file entry. Destroying the menu afterwards also destroys its sub-menus.
    EXPECT_EQ(MenuEntries(::GetSubMenu(menu, 1)),
              (std::vector<std::string>{"25002 T40285", "0 T40286", "59416 T40287", "32782 T40288", "32787 T40289"}))
        << "the button's own command leads its sub-items, the label shows as a disabled entry";
    EXPECT_EQ(MenuEntries(::GetSubMenu(menu, 9)), (std::vector<std::string>{"57616 T40296"}))
        << "the application fills the recent-file list from its first command";
    ::DestroyMenu(menu);
    frame->DestroyWindow();
}

TEST_F(SevaMainFrameTest, ExitClosesTheWindowAsClosingDoes)
{
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND window = frame->GetSafeHwnd();
    m_projectCloses = 0;
    ::SendMessageA(window, WM_COMMAND, kExitCommand, 0);
    EXPECT_TRUE(m_closeQuestions.empty()) << "posted: the menu closes first";
    MSG message;
    // No message loop runs in the test, so the posted close waits until it is fetched and
    // dispatched here. The filter takes messages of this window only.
    while (::PeekMessageA(&message, window, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&message);
    EXPECT_EQ(m_closeQuestions, std::vector<WPARAM>{104});
    EXPECT_TRUE(::IsWindow(window)) << "the project was kept open";

    m_projectCloses = 1;
    ::SendMessageA(window, WM_COMMAND, kExitCommand, 0);
    while (::PeekMessageA(&message, window, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&message);
    EXPECT_FALSE(::IsWindow(window));
}

// The online question comes before the project's. No ends the close there, with neither a stop
// request nor a project question. Yes sends the stop and goes on to the project, which closes
// because m_projectCloses is still 1.
TEST_F(SevaMainFrameTest, ClosingWhileOnlineAsksToStopItFirst)
{
    MessageBoxAnswerer boxes;
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND window = frame->GetSafeHwnd();
    m_onlineActive = 1;
    boxes.Queue(IDNO);
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_TRUE(m_closeQuestions.empty()) << "the project stays open";
    EXPECT_EQ(m_online.Count(WM_ONLINE_STOP), 0);

    boxes.Queue(IDYES);
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(m_online.Count(WM_ONLINE_STOP), 1);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(SevaMainFrameTest, TheAutoSaveTimerStopsOnlyWhenItRuns)
{
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // No timer has been started in this test, so there is nothing to stop and the answer is 0.
    EXPECT_EQ(frame->SendMessage(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER, 0, 0), 0);
    int32_t value = 0;
    EXPECT_EQ(frame->SendMessage(WM_CORE_MAIN_GET_NONE, reinterpret_cast<WPARAM>(&value), 0), 1);
    EXPECT_EQ(value, -1);
    frame->DestroyWindow();
}

TEST_F(SevaMainFrameTest, TheAddressIncrementAndTheProjectsModelAreShown)
{
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SendMessage(WM_CORE_MAIN_SET_RIBBON_NUMBER, 5, 0), 1);
    EXPECT_EQ(frame->GetRibbonNumber(), 5);
    EXPECT_FALSE(frame->IsRibbonNumberEnabled());

    RecordingWindow projectManager(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ProtocolName = "Ethernet";
            return 1;
        });
    m_host.Register(SLOT_PROJECT_MANAGER, projectManager);
    // Replaces the script from SetUp, along with its model and settings-file answers. The frame is
    // already loaded by then, so its options have been read.
    m_database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_MODEL_TYPE_TEXT)
                TextAt(lParam) = "Model 52";
            else if (message == WM_PDB_GET_CONTROLLER_MODEL_TEXT)
                TextAt(lParam) = "Maker";
            return 1;
        });
    // The frame fetches the texts itself on this request. It shows the model text as it is and
    // joins the controller text to the protocol name with a hyphen, so "Maker" and "Ethernet" give
    // "Maker-Ethernet". The getters and the panes must agree.
    EXPECT_EQ(frame->SendMessage(WM_CORE_MAIN_UPDATE_PROJECT_INFO, 0, 0), 1);
    EXPECT_STREQ(frame->GetModelText(), "Model 52");
    EXPECT_STREQ(frame->GetProtocolText(), "Maker-Ethernet");
    EXPECT_STREQ(frame->GetModelPane()->GetText(), "Model 52");
    EXPECT_STREQ(frame->GetProtocolPane()->GetText(), "Maker-Ethernet");
    frame->DestroyWindow();
}
} // namespace

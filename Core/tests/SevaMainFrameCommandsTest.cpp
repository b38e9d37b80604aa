// The editor frame's own commands driven through WM_COMMAND and their update passes: the message
// table and security group lists, the grid commands, the layout edits' range checks, the online
// commands and the tool reset by key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonStatusBar.h"
#include "CCmdUI.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageBoxAnswerer.h"
#include "TestWindowClass.h"
#include "WorkspaceFixture.h"

namespace
{
// What an update handler asked of its item.
class CommandsCmdUI : public CCmdUI
{
public:
    // CCmdUI routes by m_nID, so setting it here is what lets DoUpdate find the frame's handler
    // for the command under test.
    explicit CommandsCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { m_enabled = on ? 1 : 0; }
    void SetCheck(int check) override { m_checked = check; }
    void SetText(LPCSTR text) override { m_text = text; }
    // -1 means the handler never called Enable, which tells an item left alone from one switched
    // off (0) or on (1). The security group test relies on that difference.
    int m_enabled = -1;
    int m_checked = -1;
    std::string m_text;
};

class SevaMainFrameCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // A UI text comes back as T and its number, so an expected "T484" shows which
                // resource was asked for. Messages 417 and 418 come back as format strings that
                // the frame fills with a name and two limits.
                if (message == WM_STR_GET_UI_TEXT)
                    TextAt(lParam).Format("T%u", static_cast<UINT>(wParam));
                else if (message == WM_STR_GET_MESSAGE_TEXT && (wParam == 417 || wParam == 418))
                    TextAt(lParam).Format("M%u %%s %%d %%d", static_cast<UINT>(wParam));
                else
                    return 0;
                return 1;
            });
        // The hub's integer check is played here: the text arrives in wParam, the verdict goes out
        // through lParam, and the return of 1 only says the message was handled. A minus sign
        // counts as invalid in this version.
        m_host.SetHubExtra(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_VALIDATE_INTEGER)
                    return 0;
                const CString& text = TextAt(wParam);
                // Starting from the empty check matters because the loop never runs on an empty
                // text and would otherwise leave it valid.
                bool valid = !text.IsEmpty();
                for (int i = 0; i < text.GetLength(); ++i)
                    valid = valid && text[i] >= '0' && text[i] <= '9';
                *reinterpret_cast<int32_t*>(lParam) = valid ? 1 : 0;
                return 1;
            });
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.Register(SLOT_MESSAGE_MANAGER, m_messages);
        m_host.Register(SLOT_USER_MANAGER, m_users);
        m_host.Register(SLOT_GRID_FRAME, m_grid);
        m_host.Register(SLOT_ONLINE, m_online);
        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
    }
    // The frame is given up by destroying its window; neither the fixture nor the tests delete the
    // pointer afterwards.
    void TearDown() override { m_frame->DestroyWindow(); }

    // SendMessage returns only after the handler has run, so a test may check the results on the
    // next line. The high word of wParam and lParam are 0, as for a menu command.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    CommandsCmdUI Update(UINT id)
    {
        CommandsCmdUI cmdUI(id);
        // FALSE keeps DoUpdate from disabling an item that has no handler, so a recorded 0 can
        // only come from a handler's own call.
        cmdUI.DoUpdate(m_frame, FALSE);
        return cmdUI;
    }
    // A list that cannot be found gives an empty vector, the same as a list without entries, so an
    // empty result alone does not prove that the list exists.
    std::vector<std::string> Items(UINT id)
    {
        std::vector<std::string> items;
        CBCGPRibbonComboBox* list = m_frame->FindComboBox(id);
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            items.push_back(list->GetItem(i));
        return items;
    }
    // Sets the position only; the tests follow it with Command for the same id to play the user's
    // choice.
    void Select(UINT id, int position) { m_frame->FindComboBox(id)->SelectItem(position); }
    int Selection(UINT id) { return m_frame->FindComboBox(id)->GetCurSel(); }

    // Members are destroyed in reverse order, so declaring the host first keeps it alive until
    // every recording window below it is gone.
    WorkspaceHost m_host;
    RecordingWindow m_strings;
    RecordingWindow m_projectManager;
    RecordingWindow m_messages;
    RecordingWindow m_users;
    RecordingWindow m_grid;
    RecordingWindow m_online;
    CSevaMainFrame* m_frame = nullptr;
};

TEST_F(SevaMainFrameCommandsTest, TheMessageTableListsFollowTheManagersTablesInBothLists)
{
    // The script captures this vector by reference, so assigning new names changes what the
    // manager reports at the next update without setting a new script.
    std::vector<const char*> tables;
    m_messages.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_MSGM_GET_LANGUAGES)
            {
                for (const char* name : tables)
                    reinterpret_cast<CStringArray*>(lParam)->Add(name);
                return 1;
            }
            return message == WM_MSGM_SELECT_LANGUAGE ? 1 : 0;
        });
    EXPECT_EQ(Update(35124).m_enabled, 1) << "no table: enabled and empty";
    EXPECT_TRUE(Items(35124).empty());

    tables = {"English"};
    EXPECT_EQ(Update(35124).m_enabled, 0) << "a single table cannot be chosen";
    // Only 35124 was updated, yet the twin 32910 holds the table too: one update pass fills both
    // lists. The next block checks the same in the other direction.
    EXPECT_EQ(Items(32910), std::vector<std::string>{"English"});

    tables = {"English", "German", "French"};
    EXPECT_EQ(Update(32910).m_enabled, 1);
    EXPECT_EQ(Items(35124), (std::vector<std::string>{"English", "German", "French"}));
    Select(32910, 2);
    Command(32910);
    // Looking at the last message received also proves that the frame sent the manager nothing
    // more after the selection. The position travels by value in lParam.
    EXPECT_EQ(m_messages.Received().back().message, static_cast<UINT>(WM_MSGM_SELECT_LANGUAGE));
    EXPECT_EQ(m_messages.Received().back().lParam, 2);
    Update(32910);
    EXPECT_EQ(Selection(35124), 2) << "an unchanged list keeps its selection in both lists";
    EXPECT_EQ(Selection(32910), 2);
    // Choices in the status bar's list, each followed by the twin's refresh: each stays in both.
    for (int chosen : {1, 2})
    {
        // Only this list is moved by hand. The update of the twin that follows could overwrite it
        // with the older position, which is why both are refreshed before the check.
        Select(35124, chosen);
        Command(35124);
        Update(32910);
        Update(35124);
        EXPECT_EQ(Selection(35124), chosen) << "the status bar's list keeps its choice";
        EXPECT_EQ(Selection(32910), chosen);
    }

    // Position 2 was chosen last, and two tables leave only positions 0 and 1, so both lists fall
    // back to the first.
    tables = {"English", "German"};
    Update(32910);
    EXPECT_EQ(Selection(32910), 0) << "the selected position is gone";
    EXPECT_EQ(Selection(35124), 0);
}

TEST_F(SevaMainFrameCommandsTest, TheSecurityGroupListsOfferNoneAndTheGroups)
{
    int32_t inUse = 0;
    m_users.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SEC_IS_ACTIVE)
            {
                *reinterpret_cast<int32_t*>(lParam) = inUse;
                // The flag serves both as the value written and as the answer, so with groups not
                // in use the frame sees 0 in both places.
                return inUse;
            }
            if (message == WM_SEC_GET_GROUP_NAMES)
            {
                reinterpret_cast<CStringArray*>(lParam)->Add("Operators");
                reinterpret_cast<CStringArray*>(lParam)->Add("Service");
                return 1;
            }
            return 0;
        });
    EXPECT_EQ(Update(59410).m_enabled, 0) << "groups not in use";
    // The lists are filled even while disabled. UI text 484 is the entry for no group and comes
    // first, which shifts each group one position down.
    EXPECT_EQ(Items(59410), (std::vector<std::string>{"T484", "Operators", "Service"}));
    EXPECT_EQ(Items(32980), Items(59410));
    EXPECT_EQ(Selection(32980), 0);

    inUse = 1;
    // With groups in use the handler makes no Enable call at all, hence -1 and not 1.
    EXPECT_EQ(Update(32980).m_enabled, -1) << "left enabled";
    EXPECT_EQ(Update(32979).m_checked, 1) << "all groups are shown at first";
    // Choosing a group in either list also ends the showing of all groups. The filter is the
    // position less one: 2 gives 1, and 0 gives -1.
    Select(59410, 2);
    Command(59410);
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    EXPECT_FALSE(m_frame->IsAllSecurityGroups());
    EXPECT_EQ(options.m_AllLists, 0);
    EXPECT_EQ(options.m_ListFilter, 1) << "position 2 is group 1";
    EXPECT_EQ(Update(32979).m_checked, 0);

    Select(32980, 0);
    Command(32980);
    m_frame->GetViewOptions(options);
    EXPECT_EQ(options.m_ListFilter, -1) << "position 0 is none: no group is shown";

    // A group is chosen again first, so that the filter stands at 1 before the toggle; otherwise
    // the -1 checked below could be left over from the step above.
    Select(32980, 2);
    Command(32980);
    Command(32979);
    m_frame->GetViewOptions(options);
    EXPECT_TRUE(m_frame->IsAllSecurityGroups());
    EXPECT_EQ(options.m_AllLists, 1);
    EXPECT_EQ(options.m_ListFilter, -1) << "all groups again: the chosen group goes";
}

TEST_F(SevaMainFrameCommandsTest, TheGridCommandsGoToTheGridFrameManager)
{
    int32_t snapping = 0;
    LRESULT dialogAnswer = 0;
    // The manager answers 1 whenever it writes the flag: the check follows the flag alone.
    m_grid.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_GRID_IS_SNAP_ON)
                *reinterpret_cast<int32_t*>(lParam) = snapping;
            return 1;
        });
    // Only the setup dialog gets the variable answer: 0 plays a cancelled dialog and 1 a confirmed
    // one.
    m_projectManager.SetScript(
        [&](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_PM_GRID_SETUP_DIALOG ? dialogAnswer : 0; });
    EXPECT_EQ(Update(35126).m_checked, 0);
    snapping = 1;
    EXPECT_EQ(Update(35126).m_checked, 1);
    Command(35126);
    EXPECT_EQ(m_grid.Count(WM_GRID_TOGGLE_SNAP), 1);

    Command(35127);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GRID_SETUP_DIALOG), 1);
    EXPECT_EQ(m_grid.Count(WM_GRID_STORE_SETTINGS), 0) << "the dialog was cancelled";
    dialogAnswer = 1;
    // Counts run on over the whole test, so one store after two dialogs means that only the
    // confirmed one stored its settings.
    Command(35127);
    EXPECT_EQ(m_grid.Count(WM_GRID_STORE_SETTINGS), 1);
}

TEST_F(SevaMainFrameCommandsTest, ALayoutValueOutsideThePanelIsRejectedWithItsRange)
{
    // No panel size is scripted. The limits checked below fit 800 by 600 with orientation 0 and
    // the two sides swapped with orientation 1.
    int32_t orientation = 0;
    m_projectManager.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_ORIENTATION)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = orientation;
            return 1;
        });
    // The box count also runs on through the test, so an unchanged count after a command shows
    // that the value was accepted without a message.
    MessageBoxAnswerer boxes;
    m_frame->SetRibbonText(59395, "800");
    Command(59395);
    ASSERT_EQ(boxes.Count(), 1u);
    // The largest X is one less than the width: 800 pixels give 0 to 799, so 800 is the first
    // value refused. Message 417 is filled with the field's name and both limits.
    EXPECT_EQ(boxes.Last().text, "M417 X 0 799");
    EXPECT_EQ(boxes.Last().type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));

    orientation = 1;
    m_frame->SetRibbonText(59396, "799");
    Command(59396);
    EXPECT_EQ(boxes.Count(), 1u) << "upright: Y may reach 799";
    m_frame->SetRibbonText(59395, "600");
    Command(59395);
    EXPECT_EQ(boxes.Last().text, "M417 X 0 599");

    // X goes back into range before the width is tried, as the 600 left there lies past the
    // upright limit of 599.
    m_frame->SetRibbonText(59395, "10");
    m_frame->SetRibbonText(59397, "0");
    Command(59397);
    // Zero is corrected in the edit itself and raises no box; the count stays at the two from the
    // X values 800 and 600.
    EXPECT_STREQ(m_frame->RibbonText(59397), "1") << "a width of 0 is taken as 1";
    EXPECT_EQ(boxes.Count(), 2u);
    m_frame->SetRibbonText(59398, "abc");
    Command(59398);
    // Sizes start at 1 where positions start at 0, and they use message 418. The hub's check fails
    // "abc", which then gets the same message as a number out of range.
    EXPECT_EQ(boxes.Last().text, "M418 H 1 799") << "an invalid text is out of range";
}

TEST_F(SevaMainFrameCommandsTest, TheOnlineCommandsReachTheOnlineWindow)
{
    int32_t online = 0;
    int32_t paused = 0;
    m_online.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_ONLINE_IS_ACTIVE:
                *reinterpret_cast<int32_t*>(lParam) = online;
                return 1;
            case WM_ONLINE_IS_PAUSED:
                *reinterpret_cast<int32_t*>(lParam) = paused;
                return 1;
            // The screen moves write their result through wParam, unlike the state queries above,
            // which write through lParam.
            case WM_ONLINE_GOTO_FIRST_SCREEN:
                *reinterpret_cast<int32_t*>(wParam) = 1;
                return 1;
            // The current number comes in by value in lParam and the next one goes out through
            // wParam, so the frame has to read its edit before it sends this.
            case WM_ONLINE_GOTO_NEXT_SCREEN:
                *reinterpret_cast<int32_t*>(wParam) = static_cast<int32_t>(lParam) + 1;
                return 1;
            }
            return 1;
        });
    m_projectManager.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PANEL_SETTING)
                return 0;
            *reinterpret_cast<int16_t*>(lParam) = -2;
            return 1;
        });
    // One command both starts and stops: the frame asks whether it is online and sends the
    // matching message. The script's flag does not change by itself, so the test sets it.
    Command(32888);
    EXPECT_EQ(m_online.Count(WM_ONLINE_START), 1);
    CommandsCmdUI start = Update(32888);
    EXPECT_EQ(start.m_text, "T40231");
    EXPECT_STREQ(m_frame->RibbonText(32896), "-2") << "offline, the edit follows the panel setting";
    EXPECT_EQ(Update(32890).m_enabled, 0);

    online = 1;
    EXPECT_EQ(Update(32888).m_text, "T40327");
    EXPECT_EQ(Update(32930).m_enabled, 1);
    Command(32888);
    EXPECT_EQ(m_online.Count(WM_ONLINE_STOP), 1);
    // Two different commands lead to the same pause toggle, hence the count of 2.
    Command(32930);
    Command(32890);
    EXPECT_EQ(m_online.Count(WM_ONLINE_TOGGLE_PAUSE), 2);
    paused = 1;
    m_frame->UpdatePauseButtonText();
    EXPECT_STREQ(m_frame->GetRibbon().FindByID(32890)->GetText(), "T40328");

    Command(32892);
    EXPECT_STREQ(m_frame->RibbonText(32896), "1");
    // The edit holds 1 from the move to the first screen; the frame sends that 1, the script
    // answers 2, and the edit takes it.
    Command(32894);
    EXPECT_STREQ(m_frame->RibbonText(32896), "2");
    Command(32896);
    ASSERT_EQ(m_online.Count(WM_ONLINE_GOTO_SCREEN_NUMBER), 1);
    EXPECT_EQ(m_online.Received().back().lParam, 2);
    // The empty text fails the hub's integer check, so neither command is sent on and both counts
    // stay at 1.
    m_frame->SetRibbonText(32896, "");
    Command(32894);
    Command(32896);
    EXPECT_EQ(m_online.Count(WM_ONLINE_GOTO_NEXT_SCREEN), 1) << "an empty number does nothing";
    EXPECT_EQ(m_online.Count(WM_ONLINE_GOTO_SCREEN_NUMBER), 1);
}

TEST_F(SevaMainFrameCommandsTest, OnlyAKeyDownOfEscOrAnArrowResetsTheTool)
{
    // A tool of 0 means the key reset it and 5 that it was kept. The values 37 and 38 equal the
    // codes of the left and up arrows, so those rows prove that the message kind is tested along
    // with the key.
    const struct
    {
        UINT message;
        WPARAM key;
        int tool;
    } cases[] = {{WM_KEYDOWN, VK_ESCAPE, 0}, {WM_KEYDOWN, VK_LEFT, 0},   {WM_KEYDOWN, VK_DOWN, 0},
                 {WM_CHAR, 37, 5},          {WM_MOUSEMOVE, 38, 5},      {WM_KEYUP, VK_ESCAPE, 5},
                 {WM_KEYDOWN, 'A', 5},      {WM_USER + 5, VK_ESCAPE, 5}};
    for (const auto& c : cases)
    {
        // Armed again for each case, because the case before may have reset the tool.
        m_frame->SendMessage(WM_CORE_MAIN_SELECT_TOOL, 0, 5);
        MSG message = {m_frame->GetSafeHwnd(), c.message, c.key, 0, 0, {0, 0}};
        // The filter is called directly and the message is never dispatched, so any reset comes
        // from PreTranslateMessage alone.
        m_frame->PreTranslateMessage(&message);
        EXPECT_EQ(m_frame->GetCurrentTool(), c.tool) << c.message << " " << c.key;
    }
}

namespace
{
// At namespace scope because a plain window procedure has no access to the test's locals; the test
// clears it before each measured step.
int g_toolStatesReceived = 0;

LRESULT CALLBACK CountToolStates(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CORE_FRAME_VIEW_REQUEST_6050)
        ++g_toolStatesReceived;
    return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

// An arrow key with no tool armed leaves the screens' modes alone (a grabbed handle steps by the keys);
// with a tool armed every screen is told the reset.
TEST_F(SevaMainFrameCommandsTest, AnArrowKeyTellsTheScreensOnlyWhenThereIsAToolToReset)
{
    HWND client = ::FindWindowExA(m_frame->GetSafeHwnd(), nullptr, "MDIClient", nullptr);
    ASSERT_NE(client, nullptr);
    // The counter window is a child of the MDI client, where the frame looks for its screens, and
    // needs no view or frame class behind it.
    HWND screen = ::CreateWindowExA(0, RegisterTestWindowClass("ToolStateCounter", &CountToolStates), "", WS_CHILD,
                                    0, 0, 10, 10, client, nullptr, nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    m_frame->SendMessage(WM_CORE_MAIN_SELECT_TOOL, 0, 0);
    g_toolStatesReceived = 0;
    MSG arrow = {m_frame->GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0, 0, {0, 0}};
    m_frame->PreTranslateMessage(&arrow);
    EXPECT_EQ(g_toolStatesReceived, 0) << "no tool armed";
    m_frame->SendMessage(WM_CORE_MAIN_SELECT_TOOL, 0, 1);
    // Cleared after the arming, so that anything the selection itself sends to the screens is not
    // counted as the reset.
    g_toolStatesReceived = 0;
    m_frame->PreTranslateMessage(&arrow);
    EXPECT_EQ(g_toolStatesReceived, 1) << "the armed tool is reset";
    EXPECT_EQ(m_frame->GetCurrentTool(), 0);
    ::DestroyWindow(screen);
}

TEST_F(SevaMainFrameCommandsTest, ReleasingTheMouseOverTheRibbonOrTheStatusBarResetsTheTool)
{
    for (HWND bar : {m_frame->GetRibbon().GetSafeHwnd(), m_frame->GetStatusBar().GetSafeHwnd()})
    {
        ASSERT_NE(bar, nullptr);
        m_frame->SendMessage(WM_CORE_MAIN_SELECT_TOOL, 0, 7);
        // The window in the message decides the outcome: the same button release resets the tool
        // for either bar and keeps it for the frame's own window.
        MSG message = {bar, WM_LBUTTONUP, 0, 0, 0, {0, 0}};
        m_frame->PreTranslateMessage(&message);
        EXPECT_EQ(m_frame->GetCurrentTool(), 0);
    }
    m_frame->SendMessage(WM_CORE_MAIN_SELECT_TOOL, 0, 7);
    MSG elsewhere = {m_frame->GetSafeHwnd(), WM_LBUTTONUP, 0, 0, 0, {0, 0}};
    m_frame->PreTranslateMessage(&elsewhere);
    EXPECT_EQ(m_frame->GetCurrentTool(), 7) << "a release over the frame itself keeps the tool";
}

TEST_F(SevaMainFrameCommandsTest, TheGalleryAndThePreviewAreOfferedWhenTheProjectHasScreens)
{
    int32_t screens = 0;
    m_projectManager.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Any other question, or another wParam, gets 0 with the output untouched, so the
            // enabled states below depend on this one count.
            if (message != WM_PM_GET_SCREEN_COUNT || wParam != 66)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = screens;
            return 1;
        });
    EXPECT_EQ(Update(27000).m_enabled, 0);
    EXPECT_EQ(Update(35128).m_enabled, 0);
    screens = 3;
    EXPECT_EQ(Update(27000).m_enabled, 1);
    EXPECT_EQ(Update(35128).m_enabled, 1);
    // The count is still 3 here, so these two commands need an open screen window and not just
    // screens in the project.
    EXPECT_EQ(Update(33019).m_enabled, 0) << "no screen window: the screen dialogs are off";
    EXPECT_EQ(Update(32881).m_enabled, 0);
}
} // namespace

// The project tree: the node table built on the first refresh, the screen nodes kept in step with the
// project manager's list, the icons, what a double click opens, the answer to 1128, the context menus
// trimmed and brought up to date, the commands on the selection, and the Delete key.
#include "ProjectTreeFixture.h"

#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include <algorithm>

#include "CDWordArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Panes/ProjectTreeCommandIds.h"
#include "RaskSeries.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Screens/CScreenDocBase.h"

namespace ProjectTreeViewTests
{
class ProjectTreeViewTest : public ProjectTreeFixture
{
};

// Kinds of the root's children in order, with the label text number each shows.
const std::vector<int> kFixedKinds = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20, 13, 14, 17, 18, 21};
// Runs parallel to kFixedKinds: the same position means the same node, so kind 15 at index 10 has
// the label "T40409". A change to one list needs the same change in the other.
const std::vector<std::string> kFixedLabels = {"T5303", "T5304", "T305",  "T306",  "T5305", "T40106",
                                               "T40163", "T40151", "T5306", "T5307", "T40409", "T5423",
                                               "T472",  "T5402", "T5308", "T5310", "T5311", "T40243"};

TEST_F(ProjectTreeViewTest, TheFirstRefreshBuildsTheProjectNodeAndTheFixedNodesInTheirOrder)
{
    Refresh();
    ASSERT_NE(m_view->GetRootNode(), nullptr);
    EXPECT_EQ(std::string(m_tree->GetItemText(m_view->GetRootNode())), "Plant");
    EXPECT_EQ(ChildKinds(m_view->GetRootNode()), kFixedKinds);
    EXPECT_EQ(ChildLabels(m_view->GetRootNode()), kFixedLabels);
    EXPECT_EQ(m_view->GetCurrentNode(), m_view->GetRootNode());
    // 6 is the icon of a settings node without an error; the icon test below shows 10 for one with
    // an error.
    EXPECT_EQ(m_view->StateIconOf(Node(NodeProjectSettings)), 6);
    EXPECT_EQ(m_view->StateIconOf(Node(NodePictures)), 11);

    // The second refresh must change the root's label in place and add no second set of nodes.
    m_projectName = "Renamed";
    Refresh();
    EXPECT_EQ(std::string(m_tree->GetItemText(m_view->GetRootNode())), "Renamed");
    EXPECT_EQ(ChildKinds(m_view->GetRootNode()), kFixedKinds) << "built once, never again";
}

TEST_F(ProjectTreeViewTest, TheMovieModelAddsItsSettingsNodeAndAnUnansweredNameLeavesTheTreeEmpty)
{
    m_projectAnswers = false;
    Refresh();
    EXPECT_EQ(m_view->GetRootNode(), nullptr);
    // Not even an empty root is left, and the next refresh with a name builds the tree from the
    // start.
    EXPECT_EQ(m_tree->GetCount(), 0u);

    m_projectAnswers = true;
    m_model = 54;
    Refresh();
    std::vector<int> kinds = kFixedKinds;
    // Index 11 is the place of kind 19, so 22 goes in between 15 and 19.
    kinds.insert(kinds.begin() + 11, 22);
    EXPECT_EQ(ChildKinds(m_view->GetRootNode()), kinds);
}

TEST_F(ProjectTreeViewTest, ScreenNodesFollowTheListSortedByNumberWithPopupsOnTheirFirstLine)
{
    // The list is deliberately out of order, and it mixes in a screen never stored (35), a
    // provisional one (38) and titles with line breaks.
    m_screens = {{31, 0, 10, "Ten"},          {32, 0, 2, "Two"},         {33, 0, 0xFFFF, "Minus"},
                 {34, 1, 3, "Top\r\nBottom"}, {35, 0, 7, "Never", 0},    {36, 0, 5, "Line\nBreak"},
                 {37, 1, 4, "\nStarts"},      {38, 0, 9, "Copy Of 9 x", 1, 1}};
    // As a signed value, -1 has to sort before 2; the 0xFFFF from the table would be 65535 and
    // come last.
    m_screens[2].number = -1;
    Refresh();
    // The order is by number and not by text, which would put "10 Ten" before "2 Two". The
    // provisional screen shows no number but still stands at the place of its 9. A base label
    // keeps its line feed.
    EXPECT_EQ(ChildLabels(m_view->GetBaseFolder()),
              (std::vector<std::string>{"-1 Minus", "2 Two", "5 Line\nBreak", "7 Never", "Copy Of 9 x", "10 Ten"}));
    EXPECT_EQ(ChildLabels(m_view->GetPopupFolder()), (std::vector<std::string>{"3 Top", "4 "}))
        << "a popup label is cut at its line feed, also where the title starts with it";
    EXPECT_NE(ScreenNode(35), nullptr) << "a screen never stored shows too, as one just made does";
    LOGFONTA font = {};
    // The popup node has the face the project manager named for screen titles.
    ASSERT_TRUE(m_tree->GetItemFont(ScreenNode(34), &font));
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_FALSE(m_tree->GetItemFont(ScreenNode(31), &font)) << "base screens keep the tree's font";

    // Gone, renumbered and the same again: no duplicates, the renumbered node keeps its place in order.
    HTREEITEM ten = ScreenNode(31);
    // Screen 31 goes from number 10 to 1, four base screens and popup 37 disappear, and 32 and 34
    // stay as they were.
    m_screens = {{31, 0, 1, "Ten"}, {32, 0, 2, "Two"}, {34, 1, 3, "Top\r\nBottom"}};
    Refresh();
    // The second refresh with the same list would show a node that is added again instead of being
    // recognised by its key.
    Refresh();
    // The handle is the same as before, so the node was moved and relabelled, not deleted and
    // created anew.
    EXPECT_EQ(ScreenNode(31), ten);
    EXPECT_EQ(ChildLabels(m_view->GetBaseFolder()), (std::vector<std::string>{"1 Ten", "2 Two"}));
    EXPECT_EQ(ScreenNode(33), nullptr);
    // The record attached to the node has to follow the new number, not just the label.
    EXPECT_EQ(PaneItemRecord::Of(m_tree->GetItemData(ten))->m_Number, 1);

    // An empty list removes the screen nodes and leaves both folders standing.
    m_screens.clear();
    Refresh();
    EXPECT_EQ(m_tree->GetChildItem(m_view->GetBaseFolder()), nullptr);
    EXPECT_EQ(m_tree->GetChildItem(m_view->GetPopupFolder()), nullptr);
    EXPECT_EQ(ScreenNode(31), nullptr);
}

TEST_F(ProjectTreeViewTest, IconsShowTheSettingsIndicatorsAndTheMarkedScreens)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}, {41, 1, 1, "Pop"}};
    m_markedScreens = {32, 41};
    // Flags 0, 2 and 6 are set. Of the nine nodes checked below, four show the error icon 10 and
    // five the plain icon 6.
    m_settings.m_AddressErrorFlags = {1, 0, 1, 0, 0, 0, 1};
    Refresh();
    const struct
    {
        ProjectTreeNodeKind kind;
        int icon;
    } cases[] = {{NodeProjectSettings, 10}, {NodeProjectNumber, 10}, {NodeAlarmLogSettings, 6},
                 {NodeTrendChannelSettings, 10}, {NodeRecipeSettings, 6}, {NodeGlobalScript, 6},
                 {NodeSlot26Settings, 6}, {NodeMessageFormat, 10}, {NodeOperationLogSettings, 6}};
    for (const auto& each : cases)
        EXPECT_EQ(m_view->StateIconOf(Node(each.kind)), each.icon) << "kind " << each.kind;
    // A plain base screen has icon 3 and a marked one 8; for popups the pair is 4 and 9.
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(31)), 3);
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(32)), 8);
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(41)), 9);
    // Marks come and go with the records on every refresh.
    m_markedScreens = {31};
    Refresh();
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(31)), 8);
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(32)), 3);
    EXPECT_EQ(m_view->StateIconOf(ScreenNode(41)), 4);

    // Folder icons: open only while expanded with children.
    Click(m_view->GetBaseFolder());
    EXPECT_EQ(m_view->StateIconOf(m_view->GetBaseFolder()), 1);
    Click(m_view->GetBaseFolder());
    EXPECT_EQ(m_view->StateIconOf(m_view->GetBaseFolder()), 5);
}

TEST_F(ProjectTreeViewTest, ADoubleClickOpensAValidScreenAndRefusesAnInvalidNumber)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    m_invalid = {32};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    DoubleClick(ScreenNode(31));
    // The request carries the screen's key in wParam, not its number.
    EXPECT_EQ(m_projects.WParamsOf(WM_PM_OPEN_SCREEN_AND_NOTIFY), std::vector<WPARAM>{31});
    DoubleClick(ScreenNode(32));
    EXPECT_EQ(m_projects.Count(WM_PM_OPEN_SCREEN_AND_NOTIFY), 1) << "an invalid number never opens";
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "T5095");

    // Without the string resources the built-in text tells the user.
    m_host.Unregister(m_strings);
    DoubleClick(ScreenNode(32));
    ASSERT_EQ(m_boxes.Count(), 2u);
    // Finding the text at position 0 means the message starts with it; whatever follows is not
    // checked.
    EXPECT_EQ(m_boxes.Last().text.rfind("Can not open the screen because screen number is invalid.", 0), 0u);
}

TEST_F(ProjectTreeViewTest, EachSettingsNodeOpensItsDialog)
{
    Refresh();
    const struct
    {
        ProjectTreeNodeKind kind;
        UINT message;
    } cases[] = {{NodeProjectSettings, WM_PM_PROJECT_SETTINGS_DIALOG},
                 {NodeAlarmLogSettings, WM_PM_ALARM_LOG_SETTINGS_DIALOG},
                 {NodeRecipeSettings, WM_PM_EDIT_RECIPE_SETTINGS},
                 {NodeMessageFormat, WM_PM_UPDATE_MESSAGES}};
    for (const auto& each : cases)
    {
        // Cleared before each double click, so the count of 1 belongs to this node alone.
        m_projects.Clear();
        DoubleClick(Node(each.kind));
        EXPECT_EQ(m_projects.Count(each.message), 1) << "kind " << each.kind;
    }
}

TEST_F(ProjectTreeViewTest, TheScreenRecordRequestAnswersForTheCurrentNode)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    m_invalid = {32};
    Refresh();
    // The request returns 1 for a screen with a valid number, 2 for one with an invalid number and
    // 0 when the current node is no screen. The record's content is checked only after the 1.
    ScreenFileRequest record;
    EXPECT_EQ(::SendMessageA(m_view->m_hWnd, WM_PROJECT_TREE_GET_SCREEN_RECORD, 0,
                             reinterpret_cast<LPARAM>(&record)),
              0)
        << "the project node is current after a refresh";
    // This sets the view's current node directly, without a selection in the tree.
    m_view->SetCurrentNode(ScreenNode(32));
    EXPECT_EQ(::SendMessageA(m_view->m_hWnd, WM_PROJECT_TREE_GET_SCREEN_RECORD, 0,
                             reinterpret_cast<LPARAM>(&record)),
              2);
    m_view->SetCurrentNode(ScreenNode(31));
    EXPECT_EQ(::SendMessageA(m_view->m_hWnd, WM_PROJECT_TREE_GET_SCREEN_RECORD, 0,
                             reinterpret_cast<LPARAM>(&record)),
              1);
    EXPECT_EQ(record.m_OwnerKey, 31u);
    EXPECT_EQ(record.m_ScreenNumber, 1);
    m_view->SetCurrentNode(Node(NodeScripts));
    EXPECT_EQ(::SendMessageA(m_view->m_hWnd, WM_PROJECT_TREE_GET_SCREEN_RECORD, 0,
                             reinterpret_cast<LPARAM>(&record)),
              0);
}

TEST_F(ProjectTreeViewTest, MenusAreChosenByNodeKindAndTrimmed)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    m_invalid = {32};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    // The tag browser appears twice because the same node gets a different menu for a right click
    // than for the other call. A 0 in the lists is a separator.
    const struct
    {
        HTREEITEM node;
        BOOL rightClick;
        std::vector<UINT> ids;
    } cases[] = {
        {ScreenNode(32), TRUE, {33015, 0, 33027, 32977}},
        {Node(NodeTagBrowser), TRUE, {33058, 33041, 0, 25313}},
        {Node(NodeTagBrowser), FALSE, {32889, 0, 33041}},
        {Node(NodeProjectSettings), FALSE, {32889, 25313, 0, 33041}},
        {Node(NodePictures), TRUE, {32889, 0, 33041}},
    };
    for (const auto& each : cases)
    {
        HMENU popup = nullptr;
        // The caller owns the returned menu. The popup is part of it, so destroying the menu
        // destroys both.
        HMENU menu = m_view->BuildContextMenu(ScreenPointOf(each.node), each.rightClick, &popup);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(MenuIds(popup), each.ids) << std::string(m_tree->GetItemText(each.node));
        ::DestroyMenu(menu);
    }
    HMENU popup = nullptr;
    HMENU menu = m_view->BuildContextMenu(ScreenPointOf(ScreenNode(31)), TRUE, &popup);
    ASSERT_NE(menu, nullptr);
    // For comparison, screen 32 with its invalid number keeps three commands and a separator.
    EXPECT_EQ(::GetMenuItemCount(popup), 26) << "a valid screen keeps every entry";
    ::DestroyMenu(menu);
    // The point is in screen coordinates. The view starts at the display's corner and is 700 high,
    // so this lies near its lower edge, below the last node.
    EXPECT_EQ(m_view->BuildContextMenu(CPoint(5, 690), TRUE, &popup), nullptr) << "no node, no menu";
}

TEST_F(ProjectTreeViewTest, TheMenuShowsTheEnableStatesOfTheCommands)
{
    m_screens = {{31, 0, 1, "One"}, {41, 1, 1, "Pop"}};
    // The menu needs only a handle that is not null; no window stands behind this value.
    m_open = {{41, reinterpret_cast<HWND>(0x1234)}};
    // For a folder the states come from these counts: one closed base screen enables opening, and
    // no open base screen disables closing.
    m_counts = {{PM_COUNT_CLOSED_BASE, 1}, {PM_COUNT_OPEN_BASE, 0}, {PM_COUNT_OPEN_SCREENS, 1}};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    m_tree->Expand(m_view->GetPopupFolder(), TVE_EXPAND);
    HMENU popup = nullptr;
    m_tree->SelectItem(m_view->GetBaseFolder()); // as the right button's press does
    HMENU menu = m_view->BuildContextMenu(ScreenPointOf(m_view->GetBaseFolder()), TRUE, &popup);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(IsEnabled(popup, ID_SCREEN_OPEN)) << "a base screen is not open";
    EXPECT_FALSE(IsEnabled(popup, ID_TREE_CLOSE_SCREENS)) << "no base screen is open";
    EXPECT_FALSE(IsEnabled(popup, ID_TREE_PASTE_SCREENS)) << "nothing copied";
    ::DestroyMenu(menu);

    // For a single screen the project manager is asked about that screen. Emptying m_open below
    // turns both states round although the counts stay the same.
    m_tree->SelectItem(ScreenNode(41));
    menu = m_view->BuildContextMenu(ScreenPointOf(ScreenNode(41)), TRUE, &popup);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(IsEnabled(popup, ID_SCREEN_OPEN)) << "the popup is open";
    EXPECT_TRUE(IsEnabled(popup, ID_TREE_CLOSE_SCREENS));
    ::DestroyMenu(menu);
    m_open.clear();
    // The states are set while the menu is built, so a change needs a new menu.
    menu = m_view->BuildContextMenu(ScreenPointOf(ScreenNode(41)), TRUE, &popup);
    EXPECT_TRUE(IsEnabled(popup, ID_SCREEN_OPEN));
    EXPECT_FALSE(IsEnabled(popup, ID_TREE_CLOSE_SCREENS));
    ::DestroyMenu(menu);
}

TEST_F(ProjectTreeViewTest, CopyTakesTheValidScreensOfTheSelectionAndPasteHandsThemOver)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}, {33, 0, 3, "Three"}};
    m_invalid = {33};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    // Setting the state adds a node to the selection and leaves the others selected, which
    // SelectItem would not do.
    m_tree->SetItemState(ScreenNode(31), TVIS_SELECTED, TVIS_SELECTED);
    m_tree->SetItemState(ScreenNode(32), TVIS_SELECTED, TVIS_SELECTED);
    m_tree->SetItemState(ScreenNode(33), TVIS_SELECTED, TVIS_SELECTED);
    // A node that is no screen is part of the selection as well. Copying must pass over it, just
    // as it passes over screen 33 with its invalid number.
    m_tree->SetItemState(Node(NodeProjectSettings), TVIS_SELECTED, TVIS_SELECTED);
    m_view->SendMessage(WM_COMMAND, ID_TREE_COPY_SCREENS, 0);
    EXPECT_EQ(m_view->GetCopiedScreens(), (std::vector<uint32_t>{31, 32}));
    m_view->SendMessage(WM_COMMAND, ID_TREE_PASTE_SCREENS, 0);
    // The pasted keys arrive in the order in which they were copied.
    EXPECT_EQ(m_pasted, (std::vector<uint32_t>{31, 32}));
    Refresh();
    EXPECT_TRUE(m_view->GetCopiedScreens().empty()) << "a refresh forgets the copy";
}

TEST_F(ProjectTreeViewTest, TheSecurityAttributeCommandHandsOverTheKeysOfTheSelection)
{
    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    m_tree->SetItemState(ScreenNode(31), TVIS_SELECTED, TVIS_SELECTED);
    m_tree->SetItemState(ScreenNode(32), TVIS_SELECTED, TVIS_SELECTED);
    std::vector<DWORD> keys;
    // This script takes one message for the test and leaves the others to the fixture, since the
    // view still needs its usual answers.
    m_projects.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message != WM_PM_SET_SCREEN_SECURITY_GROUP)
                return AnswerProjects(message, wParam, lParam);
            // The keys are copied while the message is being handled, because the array belongs to
            // the sender.
            const auto& list = *reinterpret_cast<const CDWordArray*>(lParam);
            for (int i = 0; i < list.GetSize(); ++i)
                keys.push_back(list.GetAt(i));
            return LRESULT(1);
        });
    m_view->SendMessage(WM_COMMAND, ID_SCREEN_SET_ATTRIBUTE, 0);
    EXPECT_EQ(keys, (std::vector<DWORD>{31, 32}));
}

TEST_F(ProjectTreeViewTest, TheDeleteKeyOnASettingsNodeDoesNothingWhileTheMenuCommandAsks)
{
    Refresh();
    m_tree->SelectItem(Node(NodeProjectSettings));
    // The message goes straight to the view's pre-translation, where MFC offers a key before it is
    // dispatched; it never enters the queue.
    MSG key = {m_view->m_hWnd, WM_KEYDOWN, VK_DELETE, 0, 0, {0, 0}};
    m_view->PreTranslateMessage(&key);
    EXPECT_EQ(m_projects.Count(WM_PM_DELETE_SCREENS_DIALOG), 0) << "the key's command does nothing here";
    EXPECT_FALSE(m_view->IsDeleteKeyPressed()) << "the command set the flag back";
    // The same command without the key does open the dialog. With no screen selected it passes 0.
    m_view->SendMessage(WM_COMMAND, ID_TREE_DELETE_SCREENS, 0);
    EXPECT_EQ(m_projects.WParamsOf(WM_PM_DELETE_SCREENS_DIALOG), std::vector<WPARAM>{0});

    // Another key must not set the flag, or a later delete command from the menu would be taken
    // for the Delete key.
    MSG del = {m_view->m_hWnd, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    m_view->PreTranslateMessage(&del);
    EXPECT_FALSE(m_view->IsDeleteKeyPressed());
}

TEST_F(ProjectTreeViewTest, DeletingSelectedScreensHandsTheProjectManagerTheirList)
{
    m_screens = {{31, 0, 1, "One"}, {41, 1, 4, "Pop"}};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    m_tree->Expand(m_view->GetPopupFolder(), TVE_EXPAND);
    m_tree->SelectItem(ScreenNode(31));
    // SelectItem made screen 31 the only selected node; this adds the popup to it, so the list has
    // to cover both folders.
    m_tree->SetItemState(ScreenNode(41), TVIS_SELECTED, TVIS_SELECTED);
    std::vector<std::pair<uint32_t, uint32_t>> listed;
    m_projects.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message != WM_PM_DELETE_SCREENS_DIALOG)
                return AnswerProjects(message, wParam, lParam);
            // With screens selected wParam is 110, where the settings node above passed 0.
            EXPECT_EQ(wParam, 110u);
            // The screens to delete are in the list's selection, not in its entries. Each element
            // is the address of a ScreenViewInfo, read here during the message because it belongs
            // to the sender.
            auto& list = *reinterpret_cast<ScreenListRecord*>(lParam);
            for (int i = 0; i < list.Selection().GetSize(); ++i)
            {
                const auto* entry = reinterpret_cast<const ScreenViewInfo*>(list.Selection().GetAt(i));
                listed.push_back({entry->m_ScreenKey, entry->m_ScreenKind});
            }
            return LRESULT(1);
        });
    m_view->SendMessage(WM_COMMAND, ID_TREE_DELETE_SCREENS, 0);
    EXPECT_EQ(listed, (std::vector<std::pair<uint32_t, uint32_t>>{{31, 0}, {41, 1}}));
}

// A press of a mouse button in the tree ends the selection in the screen the panes are attached to;
// the screen's own objects stay.
TEST_F(ProjectTreeViewTest, AClickInTheTreeEmptiesTheAttachedScreensSelectionOnly)
{
    Refresh();
    CScreenDocBase document;
    document.m_bAutoDelete = FALSE; // on the stack: losing its view must not delete it
    ScreenFileRequest record;
    record.m_OwnerKey = 31;
    // Gives the document its object list, which is fetched and filled next.
    ASSERT_EQ(document.RegisterOwnList(record), 1);
    CObjectGroupList* objects = document.GetObjectList();
    ASSERT_NE(objects, nullptr);
    for (uint32_t reference : {101u, 102u})
        objects->InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    // The selection gets items of its own: reference 101 is also among the objects, 501 is not.
    // Emptying the selection must remove both and still leave the two objects alone.
    document.GetSelection().InsertAt(new CObjectGroupItem(101, 0, ""), 0, -1);
    document.GetSelection().InsertAt(new CObjectGroupItem(501, 0, ""), 1, -1);
    // Makes this document the screen the tree is attached to, which is where the press looks for a
    // selection.
    document.AddView(m_view);
    MSG press = {m_view->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), 0, {0, 0}};
    m_view->PreTranslateMessage(&press);
    EXPECT_EQ(document.GetSelection().GetItemCount(), 0);
    EXPECT_EQ(objects->GetItemCount(), 2) << "the screen keeps its objects";
    // The view lives until TearDown while the document ends with this test, so the two are parted
    // first.
    document.RemoveView(m_view);
}

// The tag browser opens through the device manager once the tag editor runs, the editor's link started
// before the first request only; help asks the hub with the tree's context id.
TEST_F(ProjectTreeViewTest, TheTagBrowserNodeStartsTheTagLinkOnceAndHelpGoesToTheHub)
{
    RecordingWindow devices([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    m_host.Register(SLOT_DEVICE_MANAGER, devices);
    int32_t started = 0;
    std::vector<UINT> hubRequests;
    DWORD helpContext = 0;
    // Replaces the fixture's hub answers, notes every message and passes the rest on to AnswerHub.
    // The variable started is captured by reference, so setting it later changes the answer
    // without a new script.
    m_host.SetHubExtra(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            hubRequests.push_back(message);
            if (message == WM_HUB_IS_TAG_EDITOR_STARTED)
            {
                *reinterpret_cast<int32_t*>(lParam) = started;
                return 1;
            }
            if (message == WM_HUB_SHOW_HELP)
            {
                // The help structure is read during the call, as the pointer belongs to the
                // sender.
                helpContext = reinterpret_cast<HELPINFO*>(lParam)->dwContextId;
                return wParam == 1 ? 1 : 0;
            }
            return AnswerHub(message, wParam, lParam);
        });
    Refresh();
    // The view is already visible, and showing it again would send no message. Hiding it first
    // makes the next call a real change.
    m_view->ShowWindow(SW_HIDE);
    m_view->ShowWindow(SW_SHOW); // takes the context id
    m_view->OpenNode(Node(NodeTagBrowser));
    EXPECT_EQ(devices.Count(WM_DM_SHOW_ADDRESS_HELP), 0) << "the tag editor does not run";
    started = 1;
    m_view->OpenNode(Node(NodeTagBrowser));
    // Opened a second time so that what happens at each opening can be told from what happens
    // once: two requests to the device manager, but a single announcement.
    m_view->OpenNode(Node(NodeTagBrowser));
    EXPECT_EQ(devices.WParamsOf(WM_DM_SHOW_ADDRESS_HELP), (std::vector<WPARAM>{191, 191}));
    EXPECT_EQ(std::count(hubRequests.begin(), hubRequests.end(), WM_HUB_ANNOUNCE_TAG_FILES), 1);
    EXPECT_TRUE(m_view->IsTagLinkStarted());

    EXPECT_EQ(m_view->SendMessage(WM_HELP, 0, 0), 1);
    // This is the number AnswerCore gives for 98.
    EXPECT_EQ(helpContext, 204615u);
}
// The box of the pixels in the area that differ from the window colour.
template <class PixelAt> CRect InkBox(const CRect& area, PixelAt at)
{
    // The box starts inside out, so the first differing pixel sets all four sides. Right and
    // bottom lie one past the ink: a single pixel at (3, 5) gives (3, 5, 4, 6), a size of 1 by 1.
    // An area without ink returns the inverted box, not an empty one.
    CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at(x, y) != ::GetSysColor(COLOR_WINDOW))
                ink = CRect(std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                            std::max<LONG>(ink.bottom, y + 1));
    return ink;
}

// The tree painted into a bitmap of its client area, as the tree control paints itself.
class PaintedTree
{
public:
    // Paints once, when the object is made. Later changes to the tree do not show, so it has to be
    // created after the refresh.
    explicit PaintedTree(CWnd& tree)
    {
        CRect client;
        tree.GetClientRect(&client);
        m_width = client.Width();
        m_height = client.Height();
        m_dc = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        // The negative height puts the top row first in memory, and at 32 bits a pixel the rows
        // have no padding. That is why a pixel is found at y * width + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_width, -m_height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0);
        // The former bitmap is kept because a bitmap must be taken out of its device context
        // before it is deleted. The destructor goes in that order.
        m_previous = ::SelectObject(m_dc, m_bitmap);
        ::SendMessageA(tree.m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_dc), PRF_CLIENT | PRF_ERASEBKGND);
    }
    ~PaintedTree()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const
    {
        // The bitmap stores red in the higher byte and blue in the lowest, while a COLORREF has
        // them the other way round: 0x00FF8000 becomes RGB(255, 128, 0).
        const uint32_t pixel = m_pixels[y * m_width + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    CRect InkIn(const CRect& area) const
    {
        // Cut to the bitmap, since a label may reach past the client area and reading there would
        // leave the pixel memory.
        const CRect inside(std::max(0L, area.left), std::max(0L, area.top), std::min<LONG>(m_width, area.right),
                           std::min<LONG>(m_height, area.bottom));
        return InkBox(inside, [this](int x, int y) { return At(x, y); });
    }

private:
    int m_width = 0;
    int m_height = 0;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    // Points into memory owned by m_bitmap and is valid as long as the bitmap is.
    uint32_t* m_pixels = nullptr;
};

// The width and height of the ink of a text drawn in the given font, as the tree draws a label.
CSize InkOfText(const CString& text, HFONT font, const CSize& box)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HDC screen = ::GetDC(nullptr);
    // The bitmap is made to match the screen, because a new memory device context holds a
    // monochrome bitmap and one made to match that would have no colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, box.cx, box.cy);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ previousBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ previousFont = ::SelectObject(dc, font);
    // The text starts at the left edge of a box the size of the label. Its offset differs from the
    // tree's, so only the size of the ink is returned for comparison.
    RECT area = {0, 0, box.cx, box.cy};
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_WINDOW));
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextA(dc, text, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    const CRect ink = InkBox(CRect(0, 0, box.cx, box.cy), [dc](int x, int y) { return ::GetPixel(dc, x, y); });
    ::SelectObject(dc, previousFont);
    ::SelectObject(dc, previousBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return ink.Size();
}

// The nodes redrawn while their function is unavailable keep the tree's font, as their neighbours drawn
// by the tree itself do; the state icons show no pixel of the colour the ribbon masks out of the strip
// the tree shares with it.
TEST_F(ProjectTreeViewTest, UnavailableNodesAreDrawnInTheFontOfTheirNeighbours)
{
    Refresh();
    // The font belongs to the tree and is only borrowed here, so it is not deleted.
    auto font = reinterpret_cast<HFONT>(m_tree->SendMessage(WM_GETFONT));
    ASSERT_NE(font, nullptr);
    const PaintedTree painted(*m_tree);
    // Each of the three nodes is checked together with the node above it. The neighbour shows that
    // the measurement holds for a label the tree draws itself.
    for (ProjectTreeNodeKind kind : {NodeSlot30Item, NodeSlot26Option, NodeTagBrowser})
        for (HTREEITEM node : {Node(kind), m_tree->GetPrevVisibleItem(Node(kind))})
        {
            CRect label;
            ASSERT_TRUE(m_tree->GetItemRect(node, &label, TRUE)) << "kind " << kind;
            // A different font or weight would change the width or height of the ink, so comparing
            // sizes is enough.
            const CSize expected = InkOfText(m_tree->GetItemText(node), font, label.Size());
            EXPECT_EQ(painted.InkIn(label).Size(), expected)
                << static_cast<LPCSTR>(m_tree->GetItemText(node)) << " of kind " << KindOf(node);
        }
    // Every state icon drawn as the tree draws it, onto the window's colour.
    auto icons = reinterpret_cast<HIMAGELIST>(m_tree->SendMessage(TVM_GETIMAGELIST, TVSIL_STATE));
    ASSERT_NE(icons, nullptr);
    // Without this check a short or empty list would let the loop below pass with little or
    // nothing examined.
    ASSERT_GE(ImageList_GetImageCount(icons), 11);
    HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0);
    HGDIOBJ previous = ::SelectObject(dc, bitmap);
    // Counted over all icons, since a drawing that leaves no pixels at all would also show no
    // magenta.
    int drawnPixels = 0;
    for (int icon = 0; icon < ImageList_GetImageCount(icons); ++icon)
    {
        const RECT cell = {0, 0, 16, 16};
        ::FillRect(dc, &cell, ::GetSysColorBrush(COLOR_WINDOW));
        // Transparent drawing leaves the masked pixels in the window's colour. GDI may hold
        // drawing back, so the flush has to come before the loop reads the bitmap's memory
        // directly.
        ImageList_Draw(icons, icon, dc, 0, 0, ILD_TRANSPARENT);
        ::GdiFlush();
        int magenta = 0;
        for (int at = 0; at < 16 * 16; ++at)
        {
            const COLORREF pixel = RGB((pixels[at] >> 16) & 0xFF, (pixels[at] >> 8) & 0xFF, pixels[at] & 0xFF);
            magenta += pixel == RGB(255, 0, 255) ? 1 : 0;
            drawnPixels += pixel != ::GetSysColor(COLOR_WINDOW) ? 1 : 0;
        }
        EXPECT_EQ(magenta, 0) << "pixels of the ribbon's mask colour in icon " << icon;
    }
    ::SelectObject(dc, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    EXPECT_GT(drawnPixels, 0) << "the icons show something";
}

// The Rask tree: the seventeen fixed nodes whatever the model (no kinds 15 and 22), built without
// asking the model; the tag browser's command is 33040, and 33058 reaches no handler.
class RaskProjectTreeTest : public ProjectTreeFixture
{
protected:
    // As a member it is constructed before SetUp creates the view and destroyed after TearDown, so
    // the series holds for the view's whole life.
    CoreSeriesScope m_series{RaskSeries()};
};

TEST_F(RaskProjectTreeTest, TheSeventeenFixedNodesAreBuiltWithoutTheModel)
{
    // In the other tree this model adds the node of kind 22; here it must make no difference.
    m_model = 54;
    Refresh();
    std::vector<int> kinds = kFixedKinds;
    std::vector<std::string> labels = kFixedLabels;
    // The kind and its label are removed together to keep the two lists parallel: eighteen nodes
    // less one gives seventeen.
    kinds.erase(std::find(kinds.begin(), kinds.end(), 15));
    labels.erase(std::find(labels.begin(), labels.end(), "T40409"));
    ASSERT_EQ(kinds.size(), 17u);
    EXPECT_EQ(ChildKinds(m_view->GetRootNode()), kinds);
    EXPECT_EQ(ChildLabels(m_view->GetRootNode()), labels);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_MODEL), 0);
    // The global-script node opens its dialog; the node after it is the security settings'.
    m_projects.Clear();
    DoubleClick(Node(NodeGlobalScript));
    EXPECT_EQ(m_projects.Count(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG), 1);
    // Without kind 15, kind 12 is followed directly by kind 19, whose label is "T5423".
    EXPECT_EQ(std::string(m_tree->GetItemText(m_tree->GetNextSiblingItem(Node(NodeGlobalScript)))), "T5423");
}

TEST_F(RaskProjectTreeTest, TheTagBrowserIsCommand33040)
{
    RecordingWindow devices([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    m_host.Register(SLOT_DEVICE_MANAGER, devices);
    int32_t started = 0;
    int announcements = 0;
    // Counts the announcements and answers whether the tag editor runs from the variable started,
    // which the test changes between the commands.
    m_host.SetHubExtra(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_IS_TAG_EDITOR_STARTED)
            {
                *reinterpret_cast<int32_t*>(lParam) = started;
                return 1;
            }
            if (message == WM_HUB_ANNOUNCE_TAG_FILES)
            {
                ++announcements;
                return 1;
            }
            return AnswerHub(message, wParam, lParam);
        });
    Refresh();
    m_view->SendMessage(WM_COMMAND, 33040, 0);
    EXPECT_EQ(devices.Count(WM_DM_SHOW_ADDRESS_HELP), 0) << "the tag editor does not run";
    started = 1;
    // Sent after the tag editor is reported as started, so a handler for this command would be
    // noticed. In the other tree this number stands in the tag browser's right-click menu.
    m_view->SendMessage(WM_COMMAND, 33058, 0);
    EXPECT_EQ(devices.Count(WM_DM_SHOW_ADDRESS_HELP), 0) << "33058 reaches no handler";
    EXPECT_EQ(announcements, 0);
    // The first of the two commands announces the tag files and opens the browser, the second only
    // opens it.
    m_view->SendMessage(WM_COMMAND, 33040, 0);
    m_view->SendMessage(WM_COMMAND, 33040, 0);
    EXPECT_EQ(devices.WParamsOf(WM_DM_SHOW_ADDRESS_HELP), (std::vector<WPARAM>{191, 191}));
    EXPECT_EQ(announcements, 1) << "the settings are reloaded the first time only";
}
} // namespace ProjectTreeViewTests

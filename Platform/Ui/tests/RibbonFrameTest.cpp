// The ribbon frame of the kit with its ribbon bar, status bar and docking panes: finding elements
// by id (shown categories, hidden elements, the quick-access toolbar), the command ids the
// customize lists take, the layout of the frame's parts, clicks as real mouse messages on the
// bars, and the idle update of the elements' states through the frame's command routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBCGPDockingControlBar.h"
#include "CBCGPMDIFrameWnd.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonButtonsGroup.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonCheckBox.h"
#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonEdit.h"
#include "CBCGPRibbonLabel.h"
#include "CBCGPRibbonMainButton.h"
#include "CBCGPRibbonMainPanel.h"
#include "CBCGPRibbonPaletteButton.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonProgressBar.h"
#include "CBCGPRibbonQATDefaultState.h"
#include "CBCGPRibbonSlider.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPRibbonStatusBarPane.h"
#include "CBCGPVisualManager.h"
#include "CCmdUI.h"
#include "CBCGPMDIChildWnd.h"
#include "CWinThread.h"
#include "PaletteFixture.h"

namespace RibbonFrameTests
{
// The frame's message map takes these ids in ranges, so their order matters: kLarge to kEdit is
// one range, kSecondTab to kGallery another, kHidden to kContextButton a third. An id added
// between two ends gets the frame's handler without an entry of its own.
constexpr UINT kLarge = 40100;
constexpr UINT kSmall = 40101;
constexpr UINT kCheck = 40102;
constexpr UINT kGroupFirst = 40103;
constexpr UINT kGroupSecond = 40104;
constexpr UINT kEdit = 40105;
// Lies outside every range of the frame's message map, so that a command without a handler is
// there to be tested.
constexpr UINT kUnhandled = 40107;
constexpr UINT kSecondTab = 40110;
constexpr UINT kGallery = 40111;
constexpr UINT kHidden = 40200;
constexpr UINT kContextButton = 40201;
constexpr UINT kAppCommand = 40300;
// Handled by the child window alone; the frame's map has no entry for it.
constexpr UINT kChildCommand = 40400;

// Notes the commands that reach it, in order, and answers the update requests for two elements
// from flags the tests set. Every other command in its map has a handler but no update handler.
class TestRibbonFrame : public CBCGPMDIFrameWnd
{
public:
    BOOL CreateForTest()
    {
        CRect rect(0, 0, 900, 600);
        return CreateFrame(0, nullptr, "ribbon frame", WS_OVERLAPPEDWINDOW, &rect, nullptr, nullptr, nullptr);
    }
    std::vector<UINT> m_commands;
    BOOL m_checkState = TRUE;
    BOOL m_smallEnabled = TRUE;

protected:
    afx_msg void OnCommandRange(UINT id) { m_commands.push_back(id); }
    afx_msg void OnUpdateCheck(CCmdUI* state) { state->SetCheck(m_checkState ? 1 : 0); }
    afx_msg void OnUpdateSmall(CCmdUI* state) { state->Enable(m_smallEnabled); }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(TestRibbonFrame, CBCGPMDIFrameWnd)
    ON_COMMAND_RANGE(kLarge, kEdit, OnCommandRange)
    ON_COMMAND_RANGE(kSecondTab, kGallery, OnCommandRange)
    ON_COMMAND_RANGE(kHidden, kContextButton, OnCommandRange)
    ON_COMMAND_RANGE(kAppCommand, kAppCommand, OnCommandRange)
    ON_UPDATE_COMMAND_UI(kCheck, OnUpdateCheck)
    ON_UPDATE_COMMAND_UI(kSmall, OnUpdateSmall)
END_MESSAGE_MAP()
// clang-format on

class TestChild : public CBCGPMDIChildWnd
{
public:
    // Counts both commands the child handles. The frame handles kSmall too, so a kSmall counted
    // here shows that the child was asked first.
    int m_childCommands = 0;

protected:
    afx_msg void OnChildCommand() { ++m_childCommands; }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(TestChild, CBCGPMDIChildWnd)
    ON_COMMAND(kChildCommand, OnChildCommand)
    ON_COMMAND(kSmall, OnChildCommand)
END_MESSAGE_MAP()
// clang-format on

constexpr DWORD kPaneStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI;

// Builds a full frame for each test: a ribbon with a main button, two categories and a context
// category, and a status bar with a normal and an extended area. The panes are left without
// windows until a test creates them.
class RibbonFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new TestRibbonFrame; // deletes itself with its window
        ASSERT_TRUE(m_frame->CreateForTest());
        m_frame->ShowWindow(SW_SHOWNA);
        ASSERT_TRUE(m_ribbon.Create(m_frame));
        ASSERT_TRUE(m_status.CreateEx(m_frame, SBT_TOOLTIPS));
        BuildRibbon();
        BuildStatusBar();
        // Comes after everything is built, since elements get their rectangles from the layout and
        // the tests aim their clicks at those rectangles.
        m_frame->RecalcLayout();
    }
    void TearDown() override
    {
        // Most tests create no panes, so only bars that have a window are destroyed, and that
        // before the frame they belong to.
        for (CBCGPDockingControlBar& pane : m_panes)
            if (pane.GetSafeHwnd() != nullptr)
                pane.DestroyWindow();
        if (::IsWindow(m_frameWindow()))
            m_frame->DestroyWindow();
    }
    HWND m_frameWindow() const { return m_frame->GetSafeHwnd(); }

    // The order of the calls is part of what the tests expect: Home is category 0 and active at
    // the start, Second is category 1, and the id list follows the order in which the elements are
    // added.
    void BuildRibbon()
    {
        m_ribbon.SetMainButton(&m_mainButton, CSize(45, 45));
        CBCGPRibbonMainPanel* mainPanel = m_ribbon.AddMainCategory("File", 0, 0);
        // Elements made with new are handed to the bar they are added to; the fixture does not
        // delete them. The main button is a member instead and is passed by address.
        mainPanel->Add(new CBCGPRibbonButton(kAppCommand, "New", 0, 0));
        mainPanel->AddRecentFilesList("Recent", 300);
        CBCGPRibbonCategory* home = m_ribbon.AddCategory("Home", 0, 0);
        CBCGPRibbonPanel* panel = home->AddPanel("Edit");
        panel->Add(new CBCGPRibbonButton(kLarge, "Large", 0, 0));
        panel->Add(new CBCGPRibbonButton(kSmall, "Small", 1));
        panel->Add(new CBCGPRibbonCheckBox(kCheck, "Check"));
        // Both members have an empty text, so nothing but their image shows. The tip tests need
        // this to see where the tip of a button without a text comes from.
        auto* group = new CBCGPRibbonButtonsGroup;
        group->AddButton(new CBCGPRibbonButton(kGroupFirst, "", 2));
        group->AddButton(new CBCGPRibbonButton(kGroupSecond, "", 3));
        panel->Add(group);
        panel->AddSeparator();
        auto* edit = new CBCGPRibbonEdit(kEdit, 50, "Number");
        edit->SetEditText("1");
        panel->Add(edit);
        panel->Add(new CBCGPRibbonButton(kUnhandled, "Nobody", 4));
        // The launch button carries the same id as the Small button, so that id belongs to two
        // elements of the panel besides any copy on the quick-access toolbar.
        panel->EnableLaunchButton(kSmall);
        CBCGPRibbonCategory* second = m_ribbon.AddCategory("Second", 0, 0);
        second->AddPanel("Other")->Add(new CBCGPRibbonButton(kSecondTab, "Elsewhere", 0, 0));
        // Belongs to the category without a place on any panel, so it can be clicked only through
        // its copy on the quick-access toolbar.
        second->AddHidden(new CBCGPRibbonButton(kHidden, "Hidden", 5));
        auto* gallery = new CBCGPRibbonPaletteButton(kGallery, "Gallery", 0, 0);
        gallery->SetButtonMode(TRUE);
        // The same bitmap is used twice and gives three items each time. The items are numbered
        // through both groups: 0 to 2 in the first, 3 to 5 in the second, so the tip for item 4
        // belongs to the middle of the second group.
        gallery->AddGroup("Lines", IDB_PALETTE_FIXTURE, 20);
        gallery->AddGroup("", IDB_PALETTE_FIXTURE, 20);
        gallery->SetItemToolTip(0, "Line");
        gallery->SetItemToolTip(4, "Square");
        second->AddPanel("Figures")->Add(gallery);
        // The 6 is the number by which the context is later shown and its name asked for. Until it
        // is shown, a search by id passes over its elements.
        CBCGPRibbonCategory* context = m_ribbon.AddContextCategory("", "Extra", 6, 0, 0, 0);
        context->AddPanel("Context")->Add(new CBCGPRibbonButton(kContextButton, "In context", 1));
        CBCGPRibbonQATDefaultState qat;
        // The list holds on purpose ids that must not arrive on the toolbar, mixed with those that
        // must, so that the order of the remaining ones is tested as well.
        for (UINT id : {kSmall, kHidden, 49999u, kEdit, kLarge})
            qat.AddCommand(id);
        qat.AddCommand(kCheck, FALSE);
        // Set after the categories, because the toolbar takes only commands the ribbon has an
        // element for.
        m_ribbon.SetQuickAccessDefaultState(qat);
    }
    void BuildStatusBar()
    {
        m_status.AddElement(new CBCGPRibbonStatusBarPane(35119, "Ready", TRUE), "Mode");
        m_status.AddSeparator();
        auto* group = new CBCGPRibbonButtonsGroup;
        m_progress = new CBCGPRibbonProgressBar(35122, 90, 30);
        // The pane and the progress bar share one id and the pane is added first, so a search by
        // that id finds the pane.
        group->AddButton(new CBCGPRibbonStatusBarPane(35122, "Size", TRUE));
        group->AddButton(m_progress);
        m_status.AddElement(group, "Project size");
        m_slider = new CBCGPRibbonSlider(35130, 100);
        // The extended area sits at the right end of the bar, in the order of adding: first the
        // zoom pane, then the slider at the very edge.
        m_status.AddExtendedElement(new CBCGPRibbonStatusBarPane(32971, "50 %", TRUE), "Zoom");
        m_status.AddExtendedElement(m_slider, "Slider");
    }
    // A press and release at the element's centre, as the system sends them to the bar.
    static void ClickOn(CWnd& bar, const CRect& rect)
    {
        // The point is in the bar's client coordinates, the same the element rectangles use. The
        // messages are sent and not posted, so the command has been noted by the time the helper
        // returns.
        LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::SendMessageA(bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(bar.GetSafeHwnd(), WM_LBUTTONUP, 0, point);
    }
    // Asks for the ribbon's own element and passes over the toolbar's copies, which have other
    // rectangles. An unknown id gives an empty rectangle, and so does an element that is not laid
    // out at the moment.
    CRect RectOf(UINT id) const
    {
        CBCGPBaseRibbonElement* element = m_ribbon.FindByID(id, TRUE, TRUE);
        return element != nullptr ? element->GetRect() : CRect();
    }

    TestRibbonFrame* m_frame = nullptr;
    CBCGPRibbonBar m_ribbon;
    CBCGPRibbonMainButton m_mainButton;
    CBCGPRibbonStatusBar m_status;
    // Kept because the search by id cannot reach this element. The status bar was given it, so the
    // fixture only looks at it.
    CBCGPRibbonProgressBar* m_progress = nullptr;
    CBCGPRibbonSlider* m_slider = nullptr;
    CBCGPDockingControlBar m_panes[3];
};

TEST_F(RibbonFrameTest, FindByIdSearchesShownCategoriesAndTheQuickAccessToolbar)
{
    EXPECT_NE(m_ribbon.FindByID(kGroupSecond), nullptr) << "a member of a group";
    EXPECT_NE(m_ribbon.FindByID(kAppCommand), nullptr) << "the application menu's command";
    EXPECT_EQ(m_ribbon.FindByID(kContextButton), nullptr) << "its context is not shown";
    CBCGPBaseRibbonElement* hidden = m_ribbon.FindByID(kHidden);
    ASSERT_NE(hidden, nullptr) << "a hidden element is found on the quick-access toolbar";
    EXPECT_TRUE(hidden->IsQATMode());
    // The second argument limits the search to shown elements and the third leaves out the
    // quick-access toolbar. With both set the hidden button is not found, with only the third set
    // it is found in its category.
    EXPECT_EQ(m_ribbon.FindByID(kHidden, TRUE, TRUE), nullptr);
    EXPECT_NE(m_ribbon.FindByID(kHidden, FALSE, TRUE), nullptr);
    // Showing the context makes the search find its button, although its category is not the
    // active one.
    m_ribbon.ShowContextCategories(6);
    EXPECT_NE(m_ribbon.FindByID(kContextButton), nullptr);

    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
    m_ribbon.GetElementsByID(kSmall, elements);
    EXPECT_EQ(elements.GetSize(), 3) << "the button, the launch button and the toolbar's copy";

    CString name;
    EXPECT_TRUE(m_ribbon.GetContextName(6, name));
    EXPECT_STREQ(name, "Extra");
    // No context category was added with the number 7.
    EXPECT_FALSE(m_ribbon.GetContextName(7, name));
}

TEST_F(RibbonFrameTest, TheQuickAccessToolbarTakesTheShownDefaultCommandsTheRibbonHas)
{
    CList<UINT, UINT> commands;
    m_ribbon.GetQuickAccessCommands(commands);
    std::vector<UINT> ids;
    for (POSITION position = commands.GetHeadPosition(); position != nullptr;)
        ids.push_back(commands.GetNext(position));
    // 49999 is no command of the ribbon, an edit field cannot go on the toolbar, kCheck is not shown.
    EXPECT_EQ(ids, (std::vector<UINT>{kSmall, kHidden, kLarge}));
}

TEST_F(RibbonFrameTest, TheItemIdListTakesEveryCategoryOnceAndTheHiddenOnesAlone)
{
    // The list goes through the main menu first, then the categories in order. Group members stand
    // where their group is, a category's hidden elements follow its panels, and the context
    // category is taken although it is not shown. kSmall comes once, despite its second use on the
    // launch button.
    CList<UINT, UINT> all;
    m_ribbon.GetItemIDsList(all);
    std::vector<UINT> ids;
    for (POSITION position = all.GetHeadPosition(); position != nullptr;)
        ids.push_back(all.GetNext(position));
    EXPECT_EQ(ids, (std::vector<UINT>{kAppCommand, kLarge, kSmall, kCheck, kGroupFirst, kGroupSecond, kEdit,
                                      kUnhandled, kSecondTab, kGallery, kHidden, kContextButton}));
    CList<UINT, UINT> hidden;
    // With TRUE the list holds just the elements added as hidden, whatever the quick-access
    // toolbar shows.
    m_ribbon.GetItemIDsList(hidden, TRUE);
    ASSERT_EQ(hidden.GetCount(), 1);
    EXPECT_EQ(hidden.GetHead(), kHidden);
}

TEST_F(RibbonFrameTest, TheFrameLaysOutRibbonStatusBarPanesAndClient)
{
    for (int index = 0; index < 3; ++index)
    {
        // The widths are 150, 170 and 190, all different, so that the rectangles below tell which
        // pane gave a side its size.
        ASSERT_TRUE(m_panes[index].Create("pane", m_frame, CRect(0, 0, 150 + 20 * index, 200), TRUE,
                                          35145 + index, kPaneStyle));
        m_panes[index].EnableDocking(CBRS_ALIGN_ANY);
    }
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    m_frame->EnableAutoHideBars(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&m_panes[0]);
    // The second pane takes the leader's place, so its own width of 170 appears nowhere in the
    // layout.
    m_panes[1].AttachToTabWnd(&m_panes[0], 5, FALSE);
    // The alignment is set before docking, so that the pane goes to the right side instead of the
    // left one its style names.
    m_panes[2].SetCurrentAlignment(CBRS_ALIGN_RIGHT);
    m_frame->DockControlBar(&m_panes[2]);
    m_frame->RecalcLayout();

    CRect client;
    m_frame->GetClientRect(&client);
    // Maps the two corners of a window's rectangle from the screen into the frame's client area,
    // so that windows with different parents can be compared.
    auto rectIn = [this](HWND window)
    {
        CRect rect;
        ::GetWindowRect(window, &rect);
        ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    const CRect ribbon = rectIn(m_ribbon.GetSafeHwnd());
    const CRect status = rectIn(m_status.GetSafeHwnd());
    const CRect left = rectIn(m_panes[0].GetSafeHwnd());
    const CRect right = rectIn(m_panes[2].GetSafeHwnd());
    const CRect mdi = rectIn(m_frame->m_hWndMDIClient);
    // The parts have to fill the client area without a gap or an overlap. In a client 884 wide the
    // left pane ends at 150, the right one begins at 884 - 190 = 694, and the MDI client takes 150
    // to 694 between the ribbon and the status bar.
    EXPECT_EQ(ribbon, CRect(0, 0, client.right, m_ribbon.CalcFixedHeight()));
    EXPECT_EQ(status, CRect(0, client.bottom - CBCGPRibbonStatusBar::kHeight, client.right, client.bottom));
    EXPECT_EQ(left, CRect(0, ribbon.bottom, 150, status.top));
    EXPECT_EQ(rectIn(m_panes[1].GetSafeHwnd()), left) << "a tab of the group shares its place";
    EXPECT_EQ(right, CRect(client.right - 190, ribbon.bottom, client.right, status.top));
    EXPECT_EQ(mdi, CRect(left.right, ribbon.bottom, right.left, status.top));

    ASSERT_TRUE(m_panes[2].SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT));
    m_frame->RecalcLayout();
    EXPECT_EQ(rectIn(m_frame->m_hWndMDIClient).right, client.right - CBCGPMDIFrameWnd::kAutoHideStripSize)
        << "the right pane leaves its auto-hide strip";
    std::vector<CBCGPDockingControlBar*> bars;
    std::vector<CRect> buttons;
    // The buttons belong to the strip that the frame itself draws and their rectangles are in its
    // client area, so the press is sent to the frame and not to a pane.
    m_frame->GetAutoHideButtons(bars, buttons);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], &m_panes[2]);
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(buttons[0].CenterPoint().x, buttons[0].CenterPoint().y));
    EXPECT_FALSE(m_panes[2].IsAutoHideMode()) << "its button brings the pane back";
    // The test asks for no layout here: the press must have brought one about, and the pane has
    // its former width of 190 again.
    EXPECT_EQ(rectIn(m_frame->m_hWndMDIClient).right, client.right - 190);
}

TEST_F(RibbonFrameTest, ClicksOnTheBarsNotifyTheirCommandsToTheFrame)
{
    ClickOn(m_ribbon, RectOf(kLarge));
    ClickOn(m_ribbon, RectOf(kGroupSecond));
    // The plain search finds the copy on the quick-access toolbar, the one place where this
    // element has a rectangle to click. The copy sends the id of the original.
    CBCGPBaseRibbonElement* copy = m_ribbon.FindByID(kHidden);
    ASSERT_NE(copy, nullptr);
    ClickOn(m_ribbon, copy->GetRect());
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kLarge, kGroupSecond, kHidden}));

    // A quick second click comes as a double click: it presses the button again.
    m_frame->m_commands.clear();
    const CRect large = RectOf(kLarge);
    ClickOn(m_ribbon, large);
    // The point is worked out by hand because ClickOn sends plain presses only. Windows replaces
    // the second press by the double click message, followed by a release of its own.
    const LPARAM centre = MAKELPARAM(large.CenterPoint().x, large.CenterPoint().y);
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, centre);
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_LBUTTONUP, 0, centre);
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kLarge, kLarge}));

    m_frame->m_commands.clear();
    EXPECT_TRUE(RectOf(kSecondTab).IsRectEmpty()) << "a category that is not active is not laid out";
    // Categories count from 0 in the order they were added, so 1 is Second.
    CBCGPRibbonCategory* second = m_ribbon.GetCategory(1);
    ClickOn(m_ribbon, second->m_rectTab);
    EXPECT_EQ(m_ribbon.GetActiveCategory(), second);
    // Changing the category takes the rectangles from the elements of the former one, so a click
    // cannot fall on a button that is no longer shown.
    EXPECT_TRUE(RectOf(kLarge).IsRectEmpty());
    ClickOn(m_ribbon, RectOf(kSecondTab));
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kSecondTab}));

    // The slider's track moves the thumb where it was pressed and notifies.
    m_slider->SetRange(0, 100);
    // Drops the command noted for the click above; this part reads the slider's position and not
    // the list.
    m_frame->m_commands.clear();
    const CRect track = m_slider->GetRect();
    // The right edge of a rectangle lies just outside it, so one pixel less is the last point on
    // the track. Pressing there has to give the end of the range, exactly 100. The slider sits on
    // the status bar, which therefore gets the mouse messages.
    LPARAM atRight = MAKELPARAM(track.right - 1, track.top + track.Height() / 2);
    ::SendMessageA(m_status.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, atRight);
    ::SendMessageA(m_status.GetSafeHwnd(), WM_LBUTTONUP, 0, atRight);
    EXPECT_EQ(m_slider->GetPos(), 100);
}

TEST_F(RibbonFrameTest, TheIdleUpdateSetsStatesThroughTheFramesRouting)
{
    // Set before the update message, since the elements change only when the frame has asked its
    // handlers.
    m_frame->m_smallEnabled = FALSE;
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(m_ribbon.FindByID(kCheck)->IsChecked());
    // The TRUE sent with the message asks for commands without a handler to be disabled. kLarge
    // has no update handler either but does have a command handler, so it stays enabled.
    EXPECT_TRUE(m_ribbon.FindByID(kUnhandled)->IsDisabled()) << "no handler anywhere";
    // This is the button on the panel and the next line the copy on the toolbar: one update has to
    // reach every element with the id.
    EXPECT_TRUE(m_ribbon.FindByID(kSmall, TRUE, TRUE)->IsDisabled());
    EXPECT_TRUE(m_ribbon.FindByID(kSmall)->IsDisabled()) << "the toolbar's copy as well";
    EXPECT_FALSE(m_ribbon.FindByID(kLarge)->IsDisabled());
    ClickOn(m_ribbon, RectOf(kSmall));
    EXPECT_TRUE(m_frame->m_commands.empty()) << "a disabled button notifies nothing";

    // Both flags are turned round and the message sent again, to show that an update also takes
    // back a state it set earlier.
    m_frame->m_checkState = FALSE;
    m_frame->m_smallEnabled = TRUE;
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(m_ribbon.FindByID(kCheck)->IsChecked());
    EXPECT_FALSE(m_ribbon.FindByID(kSmall)->IsDisabled());
}

TEST_F(RibbonFrameTest, CommandsReachTheActiveChildBeforeTheFrame)
{
    auto* child = new TestChild; // deletes itself with its window
    ASSERT_TRUE(child->Create(nullptr, "screen", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 200, 150), m_frame));
    // Commands are offered to the active child first, so the test makes sure that this window is
    // the active one.
    child->MDIActivate();
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_COMMAND, kChildCommand, 0);
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_COMMAND, kSmall, 0);
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_COMMAND, kLarge, 0);
    // The child gets kChildCommand and kSmall. Because it handles kSmall, the frame does not see
    // that command although its own range covers it, and only kLarge is passed on.
    EXPECT_EQ(child->m_childCommands, 2);
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kLarge}));
    child->DestroyWindow();
}

TEST_F(RibbonFrameTest, TheStatusBarKeepsLabelsFindsGroupMembersAndRightAlignsItsExtendedArea)
{
    // The separator counts as an element and a group counts as one, whatever it holds. Index 2,
    // used below, is therefore the group with the pane and the progress bar.
    EXPECT_EQ(m_status.GetCount(), 3);
    EXPECT_EQ(m_status.GetExCount(), 2);
    CBCGPBaseRibbonElement* sizePane = m_status.FindElement(35122);
    ASSERT_NE(sizePane, nullptr);
    EXPECT_NE(sizePane, m_progress) << "the pane comes first; the bar is reached by its pointer";
    EXPECT_STREQ(m_status.GetLabel(m_status.GetElement(2)), "Project size");
    CRect client;
    m_status.GetClientRect(&client);
    // The last extended element ends two pixels before the edge of the bar, and the earlier ones
    // lie to its left.
    EXPECT_EQ(m_slider->GetRect().right, client.right - 2);
    EXPECT_LT(m_status.FindElement(32971)->GetRect().right, m_slider->GetRect().left);
    m_progress->SetRange(0, 100);
    // A position beyond the range is brought back to its end: 150 becomes 100.
    m_progress->SetPos(150);
    EXPECT_EQ(m_progress->GetPos(), 100);
    m_progress->SetText("1234 bytes");
    // The tip test needs the real place of the bar inside its group, so the point is taken from
    // the laid-out rectangle.
    const CPoint onBar = m_progress->GetRect().CenterPoint();
    ::SendMessageA(m_status.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(onBar.x, onBar.y));
    EXPECT_STREQ(m_status.GetShownTip(), "1234 bytes") << "the pointer over the bar shows its text";
    m_status.ShowElement(m_status.GetElement(2), FALSE);
    EXPECT_TRUE(sizePane->GetRect().IsRectEmpty()) << "one label hides its whole group";
    EXPECT_TRUE(m_progress->GetRect().IsRectEmpty());
}

TEST_F(RibbonFrameTest, TheMDITabsFollowTheDocumentWindows)
{
    CBCGPMDITabParams params;
    m_frame->EnableMDITabbedGroups(TRUE, params);
    // Lets the messages posted while windows open and close run before the tabs are read, so that
    // the tabs match the windows that exist.
    auto pump = []()
    {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
    };
    auto* first = new TestChild;
    ASSERT_TRUE(first->Create(nullptr, "first", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 200, 150), m_frame));
    auto* second = new TestChild;
    ASSERT_TRUE(second->Create(nullptr, "second", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, 200, 150), m_frame));
    pump();
    std::vector<HWND> children;
    std::vector<CRect> tabs;
    m_frame->GetMDITabs(children, tabs);
    ASSERT_EQ(children, (std::vector<HWND>{first->GetSafeHwnd(), second->GetSafeHwnd()}))
        << "in opening order";
    CRect client;
    ::GetWindowRect(m_frame->m_hWndMDIClient, &client);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&client), 2);
    // The MDI client has moved down to make room, so its top is exactly the bottom of the tabs.
    EXPECT_EQ(client.top, tabs[0].bottom) << "the strip sits above the client";
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(tabs[0].CenterPoint().x, tabs[0].CenterPoint().y));
    EXPECT_EQ(m_frame->MDIGetActive(), first) << "a tab activates its window";
    // A window its program hid comes back in front with its tab.
    second->ShowWindow(SW_HIDE);
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(tabs[1].CenterPoint().x, tabs[1].CenterPoint().y));
    // A press on the tab has to do more than activate a window that was hidden: it must also show
    // it and bring it to the top.
    EXPECT_EQ(m_frame->MDIGetActive(), second);
    EXPECT_TRUE(second->IsWindowVisible());
    // GW_CHILD gives the child at the top of the z-order, which is the window in front.
    EXPECT_EQ(::GetWindow(m_frame->m_hWndMDIClient, GW_CHILD), second->GetSafeHwnd()) << "in front";
    first->DestroyWindow();
    second->DestroyWindow();
    pump();
    // The lists still hold the two former windows, so an empty result shows that the call refills
    // them and does not append.
    m_frame->GetMDITabs(children, tabs);
    EXPECT_TRUE(children.empty());
    ::GetWindowRect(m_frame->m_hWndMDIClient, &client);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(client.top, m_ribbon.CalcFixedHeight()) << "no strip without windows";
}

TEST_F(RibbonFrameTest, TheHighlightedElementShowsItsTipWhenTipsAreOn)
{
    m_mainButton.SetToolTipText("Application");
    // The ribbon's own button is wanted here, since the toolbar carries a copy with the same id.
    CBCGPBaseRibbonElement* large = m_ribbon.FindByID(kLarge, TRUE, TRUE);
    large->SetDescription("Makes it large");
    // Sends the move straight to the ribbon and leaves the real pointer where it is, so the test
    // does not depend on the screen.
    auto hover = [this](const CRect& rect)
    {
        ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0,
                       MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    };
    hover(m_mainButton.GetRect());
    EXPECT_TRUE(m_ribbon.GetShownTip().IsEmpty()) << "tips are off";
    m_ribbon.EnableToolTips(TRUE, FALSE);
    // The main button is still the highlighted element from the move made while tips were off.
    // Going over another element first makes the return to it a change of highlight.
    hover(large->GetRect());
    hover(m_mainButton.GetRect());
    EXPECT_STREQ(m_ribbon.GetShownTip(), "Application") << "the tooltip text before the element's text";
    // The second argument adds the description, which follows the text on a line of its own.
    m_ribbon.EnableToolTips(TRUE, TRUE);
    hover(large->GetRect());
    EXPECT_STREQ(m_ribbon.GetShownTip(), "Large\nMakes it large");
    ASSERT_NE(m_ribbon.GetToolTipWindow(), nullptr);
    // When the pointer leaves the bar nothing is highlighted, so the tip goes as well.
    m_ribbon.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(m_ribbon.GetShownTip().IsEmpty());
}

// A quick-access button's tip is its menu text as the menu shows it; a button shown by its image
// alone takes the tip of its command's prompt.
TEST_F(RibbonFrameTest, ATipShowsTheTextWithoutItsMnemonicMarkerOrTheCommandsTip)
{
    // A single marker is dropped and a double one stands for the character itself. In "&&&Both"
    // the first two give one character and the third is dropped, which leaves "&Both". A marker at
    // the very end has nothing to mark and is dropped too.
    const struct
    {
        const char* text;
        const char* tip;
    } cases[] = {
        {"&Save Project", "Save Project"},
        {"Save Project &As...", "Save Project As..."},
        {"Load && Go", "Load & Go"},
        {"&&&Both", "&Both"},
        {"Trailing&", "Trailing"},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.tip, CBCGPRibbonElementHost::WithoutMnemonic(c.text)) << c.text;

    m_ribbon.EnableToolTips(TRUE, FALSE);
    CBCGPBaseRibbonElement* large = m_ribbon.FindByID(kLarge, TRUE, TRUE);
    large->SetText("&Large && wide");
    // Read after the new text is set, because a longer text may have given the button another
    // place.
    const CPoint centre = large->GetRect().CenterPoint();
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_STREQ("Large & wide", m_ribbon.GetShownTip());

    // The prompt is looked up by the command's id, so the string in the test's resources has to
    // carry the number of the group button. This stops the build when one of the two is changed
    // alone.
    static_assert(IDS_GROUP_FIRST_PROMPT == kGroupFirst, "the fixture's prompt is the group button's");
    CBCGPBaseRibbonElement* imageOnly = m_ribbon.FindByID(kGroupFirst, TRUE, TRUE);
    const CPoint onImage = imageOnly->GetRect().CenterPoint();
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(onImage.x, onImage.y));
    EXPECT_STREQ("First of the group", m_ribbon.GetShownTip()) << "a button without text: its command's tip";
    EXPECT_STREQ("", CBCGPRibbonElementHost::CommandTip(kGroupSecond)) << "no prompt";

    // A caption of blanks names nothing: the command's tip, and no empty box where there is none.
    imageOnly->SetText("  ");
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(onImage.x, onImage.y));
    // The pointer went to the large button and back after the caption was changed, so that the tip
    // was worked out anew and not left over from the earlier move.
    EXPECT_STREQ("First of the group", m_ribbon.GetShownTip()) << "a blank caption: its command's tip";
    CBCGPBaseRibbonElement* second = m_ribbon.FindByID(kGroupSecond, TRUE, TRUE);
    second->SetText(" ");
    const CPoint onSecond = second->GetRect().CenterPoint();
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(onSecond.x, onSecond.y));
    EXPECT_STREQ("", m_ribbon.GetShownTip()) << "a blank caption and no prompt: no tip";
}

namespace
{
// What the tip showed while a button's menu was open; the menu is closed by the timer that looks.
struct OpenMenuSight
{
    // Filled in by the test before the press; the timer's function fills in the two flags.
    HWND tip = nullptr;
    // Tells a tip that was seen to be hidden from a menu that never opened: without it, both would
    // leave tipShown false.
    bool looked = false;
    bool tipShown = false;
};
// A timer function is given no pointer of the caller's, so it shares its findings with the test
// through this object.
OpenMenuSight g_openMenu;

// Runs from the message loop of the open menu, which goes on dispatching timers while the test
// waits inside its press. The timer is stopped first so that it fires once, and ending the menu
// lets the press return.
void CALLBACK LookAtTheOpenMenuAndCloseIt(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    g_openMenu.looked = true;
    g_openMenu.tipShown = g_openMenu.tip != nullptr && ::IsWindowVisible(g_openMenu.tip);
    ::EndMenu();
}
} // namespace

// A press on a button hides its tip: a button with a menu would leave the tip over the menu and, the
// pointer having left the bar for the menu, over whatever the chosen command opens. Once the menu has
// closed with the pointer elsewhere, the button is no longer highlighted either.
TEST_F(RibbonFrameTest, APressedButtonsTipGoesAndStaysAwayAfterItsMenuCloses)
{
    auto* button = dynamic_cast<CBCGPRibbonButton*>(m_ribbon.FindByID(kLarge, TRUE, TRUE));
    ASSERT_NE(nullptr, button);
    // An element with a sub-item has a drop-down, so pressing it opens a menu instead of just
    // sending its command.
    button->AddSubItem(new CBCGPRibbonButton(kUnhandled, "Choice", 4));
    ASSERT_TRUE(button->HasDropDown());
    m_ribbon.EnableToolTips(TRUE, FALSE);
    const CPoint on = button->GetRect().CenterPoint();
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
    ASSERT_STREQ("Large", m_ribbon.GetShownTip());
    // Starts from cleared flags, so that a sight from an earlier run in the same process cannot
    // pass for this one.
    g_openMenu = OpenMenuSight();
    g_openMenu.tip = m_ribbon.GetToolTipWindow();
    // The tip must be on the screen before the press, or finding it gone later would prove
    // nothing.
    ASSERT_TRUE(::IsWindowVisible(g_openMenu.tip));

    // The pointer is over the menu, far from the bar, when the menu closes.
    ::SetCursorPos(1200, 1000);
    ::SetTimer(nullptr, 0, 200, LookAtTheOpenMenuAndCloseIt);
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on.x, on.y));
    ::SendMessageA(m_ribbon.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(on.x, on.y));

    // The press came back only when the menu had closed, which is why the timer had to be started
    // before it. Had no menu opened, the timer would not have had its turn and this would stop the
    // test.
    ASSERT_TRUE(g_openMenu.looked) << "the menu opened";
    EXPECT_FALSE(g_openMenu.tipShown) << "no tip over the open menu";
    EXPECT_FALSE(::IsWindowVisible(g_openMenu.tip)) << "no tip after it closed";
    EXPECT_TRUE(m_ribbon.GetShownTip().IsEmpty());
    EXPECT_EQ(nullptr, m_ribbon.GetHighlighted()) << "the pointer went elsewhere";
}

TEST_F(RibbonFrameTest, ALongerTextWidensItsPane)
{
    CBCGPBaseRibbonElement* zoom = m_status.FindElement(32971);
    const int before = zoom->GetRect().Width();
    zoom->SetText("1000 % and more");
    EXPECT_GT(zoom->GetRect().Width(), before) << "laid out again for the new text";
    // The slider holds the right end of the bar, so the wider pane has to grow to the left and
    // must not reach under it.
    EXPECT_LT(zoom->GetRect().right, m_slider->GetRect().left);
}

// A text of the same width keeps the layout: only the pane is drawn again, in a group as alone.
TEST_F(RibbonFrameTest, AnEquallyWideTextRedrawsOnlyItsPane)
{
    // The first pane stands alone in the extended area and the second is a member of a group; the
    // redrawing has to be as narrow for both.
    for (UINT id : {32971u, 35122u})
    {
        CBCGPBaseRibbonElement* pane = m_status.FindElement(id);
        ASSERT_NE(pane, nullptr);
        const CString text = pane->GetText();
        // The first digit makes the pane wider and brings a new layout. Only the exchange of that
        // digit for another, as from "50 %0" to "50 %1", is the change of equal width under test.
        pane->SetText(text + "0");
        const CRect wider = pane->GetRect();
        const CRect slider = m_slider->GetRect();
        ::ValidateRect(m_status.GetSafeHwnd(), nullptr);
        // The update region was emptied just before, so what is pending afterwards comes from this
        // change alone.
        pane->SetText(text + "1");
        EXPECT_EQ(pane->GetRect(), wider) << id;
        EXPECT_EQ(m_slider->GetRect(), slider) << id;
        CRect pending;
        ASSERT_TRUE(::GetUpdateRect(m_status.GetSafeHwnd(), &pending, FALSE)) << id;
        EXPECT_EQ(pending, wider) << id << ": the pane alone waits to be drawn";
        // Taking the digit away makes the text narrower, and the pane must not keep the wider
        // place.
        pane->SetText(text);
        EXPECT_LT(pane->GetRect().Width(), wider.Width()) << id << ": a narrower text is laid out again";
    }
}

// A line feed ends an element's text and its key tip follows: a status pane given a position with the
// line feed its sender ends it with shows the position alone.
TEST_F(RibbonFrameTest, ALineFeedEndsTheTextAndTheKeyTipFollowsIt)
{
    CBCGPBaseRibbonElement* pane = m_status.FindElement(35119);
    ASSERT_NE(pane, nullptr);
    const struct
    {
        const char* given;
        const char* text;
        const char* keys;
    } cases[] = {
        {"X:457\n", "X:457", ""},
        {"Margins\nm", "Margins", "m"},
        {"Line Numbers\nln", "Line Numbers", "ln"},
    };
    // The cases run on one pane, so each new text has to replace both the text and the key tip of
    // the case before it.
    for (const auto& c : cases)
    {
        pane->SetText(c.given);
        EXPECT_STREQ(pane->GetText(), c.text) << c.given;
        EXPECT_STREQ(pane->GetKeys(), c.keys) << c.given;
    }
}

// A pane with a width template keeps its width whatever its text, so a new text only draws the pane.
TEST_F(RibbonFrameTest, APaneWithAWidthTemplateRedrawsOnlyItselfForAnyText)
{
    auto* pane = dynamic_cast<CBCGPRibbonStatusBarPane*>(m_status.FindElement(35122));
    ASSERT_NE(pane, nullptr);
    // The template gives the pane its width from here on, but the place already laid out does not
    // follow by itself in this test; the layout is asked for before the rectangle is noted.
    pane->SetAlmostLargeText("Size 000000");
    m_status.RecalcLayout();
    const CRect fixed = pane->GetRect();
    const CRect slider = m_slider->GetRect();
    // One text shorter than the template, one longer and an empty one: none of them may move the
    // pane or the slider.
    for (const char* text : {"Size 1", "Size 123456789012", ""})
    {
        ::ValidateRect(m_status.GetSafeHwnd(), nullptr);
        pane->SetText(text);
        EXPECT_STREQ(pane->GetText(), text);
        EXPECT_EQ(pane->GetRect(), fixed) << text;
        EXPECT_EQ(m_slider->GetRect(), slider) << text;
        CRect pending;
        // Setting the text has to leave something to draw even though no rectangle changed.
        ASSERT_TRUE(::GetUpdateRect(m_status.GetSafeHwnd(), &pending, FALSE)) << text;
        EXPECT_EQ(pending, fixed) << text << ": the pane alone waits to be drawn";
    }
}

// Panes changed together wait for the end of the joining, then are drawn again as one rectangle
// around them both; a joining inside another ends with the outer one.
TEST_F(RibbonFrameTest, PanesChangedTogetherAreDrawnAgainAsOneRectangleAtTheEnd)
{
    CBCGPBaseRibbonElement* size = m_status.FindElement(35122);
    CBCGPBaseRibbonElement* zoom = m_status.FindElement(32971);
    ASSERT_NE(size, nullptr);
    ASSERT_NE(zoom, nullptr);
    // The texts are noted so that each change can be built from the same beginning and the widths
    // stay comparable.
    const CString sizeText = size->GetText();
    const CString zoomText = zoom->GetText();
    // Texts of one width, so that the layout stays.
    size->SetText(sizeText + "0");
    zoom->SetText(zoomText + "0");
    ::ValidateRect(m_status.GetSafeHwnd(), nullptr);
    m_status.BeginJoinedInvalidation();
    // Beginnings are counted: the first end closes this inner one and must leave the changes
    // waiting, the second end releases them.
    m_status.BeginJoinedInvalidation();
    size->SetText(sizeText + "1");
    zoom->SetText(zoomText + "1");
    m_status.EndJoinedInvalidation();
    CRect pending;
    EXPECT_FALSE(::GetUpdateRect(m_status.GetSafeHwnd(), &pending, FALSE)) << "nothing drawn before the outer end";
    m_status.EndJoinedInvalidation();
    ASSERT_TRUE(::GetUpdateRect(m_status.GetSafeHwnd(), &pending, FALSE));
    CRect both;
    // One pane is at the left of the bar and the other at the right, so the joined rectangle also
    // covers what lies between them. Panes from 10 to 60 and from 700 to 750 give 10 to 750.
    both.UnionRect(size->GetRect(), zoom->GetRect());
    EXPECT_EQ(pending, both);

    ::ValidateRect(m_status.GetSafeHwnd(), nullptr);
    // After the last end the joining must be over completely, so that this single change is
    // pending without any further call.
    size->SetText(sizeText);
    EXPECT_TRUE(::GetUpdateRect(m_status.GetSafeHwnd(), &pending, FALSE)) << "outside a joining, at once";
}

// The quick-access toolbar kept between runs: the commands come back in their order, one the ribbon
// no longer has is left out, the position below the ribbon comes back, and a damaged value counts as
// nothing kept.
TEST_F(RibbonFrameTest, TheKeptQuickAccessToolbarComesBackWithoutTheCommandsTheRibbonLacks)
{
    // Copies the ids in list order, because the order of the commands is part of what has to come
    // back.
    auto idsOf = [](const CList<UINT, UINT>& list)
    {
        std::vector<UINT> ids;
        for (POSITION position = list.GetHeadPosition(); position != nullptr;)
            ids.push_back(list.GetNext(position));
        return ids;
    };
    CList<UINT, UINT> kept;
    // Holds one id the ribbon lacks and a 0. The first is dropped on the way back while the 0
    // keeps its place between the two commands.
    for (UINT id : {kLarge, 49999u, 0u, kHidden})
        kept.AddTail(id);
    m_ribbon.SetQuickAccessCommands(kept);
    m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
    ASSERT_TRUE(m_ribbon.SaveQuickAccessState());
    // Measured with the toolbar below the ribbon, where it takes a row of its own, to be compared
    // after the reload.
    const int heightBelow = m_ribbon.CalcFixedHeight();

    CBCGPRibbonQATDefaultState defaults;
    defaults.AddCommand(kSmall);
    // Sets the opposite of what was saved, so that the position found below can come only from the
    // kept state.
    m_ribbon.SetQuickAccessToolbarOnTop(TRUE);
    // This call reads the kept state: when there is one, its commands and position win over the
    // defaults passed here. The defaults are still remembered for a reset.
    m_ribbon.SetQuickAccessDefaultState(defaults);
    CList<UINT, UINT> shown;
    m_ribbon.GetQuickAccessCommands(shown);
    EXPECT_EQ(idsOf(shown), (std::vector<UINT>{kLarge, 0u, kHidden})) << "49999 is no command of the ribbon";
    EXPECT_FALSE(m_ribbon.IsQuickAccessToolbarOnTop());
    EXPECT_EQ(heightBelow, m_ribbon.CalcFixedHeight());
    EXPECT_EQ(heightBelow, CBCGPRibbonBar::kTopRowHeight + CBCGPRibbonBar::kTabRowHeight +
                               CBCGPRibbonBar::kPanelsHeight + CBCGPRibbonBar::kQATBelowRowHeight);
    CList<UINT, UINT> defaultIds;
    m_ribbon.GetQuickAccessDefaultCommands(defaultIds);
    EXPECT_EQ(idsOf(defaultIds), (std::vector<UINT>{kSmall})) << "reset goes back to these";

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, m_ribbon.GetQuickAccessStateKey(), 0, KEY_WRITE, &key));
    const BYTE damaged[5] = {1, 2, 3, 4, 5};
    // Overwrites the commands under the name the ribbon keeps them by. Another name would leave
    // the good value in place and the fallback untested.
    RegSetValueExA(key, "QuickAccessCommands", 0, REG_BINARY, damaged, sizeof damaged);
    RegCloseKey(key);
    // Passing the same defaults again makes the ribbon read the registry a second time, now with
    // the damaged value.
    m_ribbon.SetQuickAccessDefaultState(defaults);
    shown.RemoveAll();
    m_ribbon.GetQuickAccessCommands(shown);
    EXPECT_EQ(idsOf(shown), (std::vector<UINT>{kSmall})) << "a damaged value: the defaults";

    // The next fixture sets its defaults too and would take a state left behind here instead of
    // them, so the kept one has to go.
    EXPECT_TRUE(m_ribbon.EraseQuickAccessState());
    CList<UINT, UINT> none;
    BOOL onTop = FALSE;
    EXPECT_FALSE(m_ribbon.LoadQuickAccessState(none, onTop));
    m_ribbon.SetQuickAccessToolbarOnTop(TRUE);
}

// The keys the keyboard dialog gives: a key moves to the command it is given to last, a removed key
// no longer runs its command, the frame runs a command from its key message once the keys are
// applied, and the keys come back with the ribbon on the next run; a damaged value is nothing kept.
TEST_F(RibbonFrameTest, AssignedKeysRunTheirCommandsAndComeBackOnTheNextRun)
{
    // Noted once because the same key is used twice below: to load the shortcuts directly and to
    // damage their value.
    const CString stateKey = m_ribbon.GetQuickAccessStateKey();
    CBCGPKeyboardShortcuts& shortcuts = m_ribbon.GetKeyboardShortcuts();
    // Begins with the keys the frame already has, so that applying the new ones later does not
    // lose those.
    shortcuts.StartFrom(m_frame->GetAcceleratorTable());
    ASSERT_TRUE(shortcuts.Assign(FCONTROL, 'K', kLarge));
    // A key can run one command only. Giving Ctrl+K to Small takes it from Large, which is left
    // with F7 alone once all keys are given.
    ASSERT_TRUE(shortcuts.Assign(FCONTROL, 'K', kSmall));
    ASSERT_TRUE(shortcuts.Assign(FSHIFT, VK_F5, kSmall));
    ASSERT_TRUE(shortcuts.Assign(0, VK_F7, kLarge));
    EXPECT_FALSE(shortcuts.Assign(FCONTROL, 0, kLarge)) << "no key";
    ASSERT_EQ(2u, shortcuts.KeysOf(kSmall).size()) << "Ctrl+K moved from Large to Small";
    ASSERT_EQ(1u, shortcuts.KeysOf(kLarge).size());
    EXPECT_EQ(CString("Ctrl+K"), CBCGPKeyboardShortcuts::KeyText(shortcuts.KeysOf(kSmall)[0]));
    // The number is the place in the command's own list, where 0 was just shown to be Ctrl+K.
    // After the removal Shift+F5 moves up to 0 and there is no 1 any more.
    EXPECT_TRUE(shortcuts.Remove(kSmall, 0));
    EXPECT_FALSE(shortcuts.Remove(kSmall, 1)) << "one key is left";
    ASSERT_EQ(1u, shortcuts.KeysOf(kSmall).size());
    EXPECT_EQ(VK_F5, shortcuts.KeysOf(kSmall)[0].key);

    // Until this call the keys are only a list; now the frame answers to them.
    ASSERT_TRUE(m_ribbon.ApplyKeyboardShortcuts());
    // Hands a key message to the frame as the message loop would, and returns whether the frame
    // took it. The list is cleared first, so that what it holds afterwards comes from this key.
    // Shift and Ctrl are not part of the message, which is why the keys tried here are plain ones.
    auto pressKey = [this](WORD key)
    {
        m_frame->m_commands.clear();
        MSG message = {m_frameWindow(), WM_KEYDOWN, key, 1};
        return m_frame->PreTranslateMessage(&message);
    };
    EXPECT_TRUE(pressKey(VK_F7));
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kLarge}));
    EXPECT_FALSE(pressKey(VK_F8)) << "a key nobody was given";
    EXPECT_TRUE(m_frame->m_commands.empty());

    // the next run: a frame without keys gets the kept ones with the ribbon's defaults
    m_frame->SetAcceleratorTable(nullptr);
    CBCGPRibbonQATDefaultState defaults;
    defaults.AddCommand(kSmall);
    // Setting the defaults also loads the kept keys and gives them to the frame, whose table was
    // taken away just above.
    m_ribbon.SetQuickAccessDefaultState(defaults);
    EXPECT_TRUE(pressKey(VK_F7));
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kLarge}));
    CBCGPKeyboardShortcuts kept;
    ASSERT_TRUE(kept.Load(stateKey));
    // F7 for Large and Shift+F5 for Small; the removed Ctrl+K was not kept.
    ASSERT_EQ(2u, kept.Entries().size());
    // The key was given with FSHIFT alone; the virtual-key flag was added to it, since F5 is a
    // virtual key and no character.
    EXPECT_EQ(FVIRTKEY | FSHIFT, kept.KeysOf(kSmall)[0].fVirt);

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, stateKey, 0, KEY_WRITE, &key));
    const BYTE damaged[7] = {1, 0, 0x76, 0, 0xa4, 0x9c, 0};
    RegSetValueExA(key, "KeyboardShortcuts", 0, REG_BINARY, damaged, sizeof damaged);
    RegCloseKey(key);
    CBCGPKeyboardShortcuts none;
    EXPECT_FALSE(none.Load(stateKey)) << "a size that is no whole number of entries";
    EXPECT_TRUE(none.Entries().empty());
    // The shortcuts lie under the same key as the toolbar's commands, and a fixture after this one
    // would load what is left there.
    EXPECT_TRUE(m_ribbon.EraseQuickAccessState());
}

// The gallery's popup lists its items group by group, each under its tip (else its number) with its
// index plus one; the chosen item becomes the selection and the gallery's command is notified.
TEST_F(RibbonFrameTest, TheGallerysPopupListsItsItemsAndTheChosenOneIsNotified)
{
    auto* gallery = dynamic_cast<CBCGPRibbonPaletteButton*>(m_ribbon.FindByID(kGallery));
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItemCount(), 6);
    // The menu is built without being shown, so its entries can be read one by one; the test owns
    // it and destroys it afterwards.
    HMENU menu = gallery->BuildItemMenu();
    std::vector<std::string> entries;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position)
    {
        char text[32] = {};
        ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        // Writes each entry in one short form: "-" for a separator, brackets for a grayed heading,
        // otherwise the command id and the text. Item 4 has a tip and becomes "5 Square", item 1
        // has none and becomes "2 2". The second group has no name, so a separator stands where
        // its heading would be.
        entries.push_back((state & MF_SEPARATOR) != 0 ? "-"
                          : (state & MF_GRAYED) != 0  ? std::string("[") + text + "]"
                                                      : std::to_string(::GetMenuItemID(menu, position)) + " " + text);
    }
    ::DestroyMenu(menu);
    EXPECT_EQ(entries, (std::vector<std::string>{"[Lines]", "1 Line", "2 2", "3 3", "-", "4 4", "5 Square", "6 6"}));

    // Takes the item's index, not the menu id, which is one higher.
    gallery->ChooseItem(4);
    EXPECT_EQ(gallery->GetSelectedItem(), 4);
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kGallery}));
    // Six items have the indices 0 to 5, so 6 is the first one past the end. Neither the selection
    // nor the list of commands may change.
    gallery->ChooseItem(6);
    EXPECT_EQ(gallery->GetSelectedItem(), 4) << "an item the gallery lacks changes nothing";
    EXPECT_EQ(m_frame->m_commands.size(), 1u);
}
// At the bottom of the screen, as the main window's status bar is, a button's tip shows clear of the
// button: a press on its left part, where a tip pushed back onto the screen lay, reaches the bar and
// presses the button.
TEST_F(RibbonFrameTest, AStatusBarButtonsTipLeavesTheButtonToThePressAtTheBottomOfTheScreen)
{
    auto* group = new CBCGPRibbonButtonsGroup;
    auto* button = new CBCGPRibbonButton(kAppCommand, "Preview", 2);
    group->AddButton(button);
    m_status.AddExtendedElement(group, "Preview");
    // The work area ends above a task bar, so the frame is placed against its lower edge. With an
    // edge at 1040 the frame's top is 1040 - 600 = 440, and the status bar ends up where a tip
    // below it has no room.
    RECT work = {};
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    m_frame->SetWindowPos(nullptr, 0, work.bottom - 600, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    m_frame->RecalcLayout();
    // The button was added after the fixture's layout and has no place until the bar is laid out
    // again.
    m_status.RecalcLayout();
    const CRect rect = button->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    // Three pixels inside the left edge, on the part of the button that a tip moved back onto the
    // screen would cover first.
    const CPoint left(rect.left + 3, rect.CenterPoint().y);
    ::SendMessageA(m_status.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(left.x, left.y));
    ASSERT_STREQ(m_status.GetShownTip(), "Preview");
    HWND tip = m_status.GetToolTipWindow();
    ASSERT_TRUE(tip != nullptr && ::IsWindowVisible(tip));
    CRect tipRect;
    ::GetWindowRect(tip, &tipRect);
    // The tip's rectangle is in screen coordinates and the button's in those of the bar, so the
    // button's is mapped before the two are compared.
    CRect onScreen(rect);
    ::MapWindowPoints(m_status.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
    RECT common = {};
    // IntersectRect returns zero when the rectangles have no area in common.
    EXPECT_FALSE(::IntersectRect(&common, &tipRect, &onScreen))
        << "tip " << tipRect.left << "," << tipRect.top << "-" << tipRect.right << "," << tipRect.bottom
        << " over the button " << onScreen.left << "," << onScreen.top << "-" << onScreen.right << ","
        << onScreen.bottom;

    POINT press = left;
    ::ClientToScreen(m_status.GetSafeHwnd(), &press);
    // Asks Windows which window lies at the point, as a real press would find it. Messages sent
    // straight to the bar would arrive even with the tip lying over the button.
    HWND under = ::WindowFromPoint(press);
    ASSERT_EQ(under, m_status.GetSafeHwnd()) << "the press falls on the bar, not on the tip";
    ::ScreenToClient(under, &press);
    ::SendMessageA(under, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    ::SendMessageA(under, WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
    EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kAppCommand}));
}

// A list's arrow lights under the mouse only while the list is enabled: a disabled list opens nothing,
// and its arrow keeps the bar's face as a disabled button keeps its own.
TEST(RibbonComboBoxTest, ADisabledListsArrowDoesNotLightUnderTheMouse)
{
    // The two cases differ in the enabled state alone; the highlight is on in both, so the face of
    // the arrow must follow from that state.
    const struct
    {
        BOOL enabled;
        COLORREF arrowFace;
    } cases[] = {{TRUE, CBCGPVisualManager::Highlight()}, {FALSE, CBCGPVisualManager::BarFace()}};
    for (const auto& c : cases)
    {
        // The list is used without a bar or a window, so its rectangle and state, which a layout
        // and an update would otherwise give it, are set by hand.
        CBCGPRibbonComboBox list(kEdit, FALSE, 100, "List");
        const CRect place(0, 0, 160, 22);
        list.SetRect(place);
        list.SetEnabledState(c.enabled);
        list.OnHighlight(TRUE);
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        // Made to match the screen and not the memory context, which starts with a monochrome
        // bitmap and would lose the colours to be compared.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, place.Width(), place.Height());
        // The former bitmap is kept to be selected again before the cleanup, as a bitmap cannot be
        // deleted while it is selected into a context.
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        list.OnDraw(CDC::FromHandle(memory));
        // a point of the arrow's face above its glyph, inside its frame
        const COLORREF face = ::GetPixel(memory, place.right - 3, place.top + 4);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        // The pixel was taken at 157, 4 in a list 160 wide and 22 high.
        EXPECT_EQ(face, c.arrowFace) << (c.enabled ? "enabled" : "disabled");
    }
}
} // namespace RibbonFrameTests

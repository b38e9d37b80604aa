// Editing a screen in its view with the installed screen-object library and grid-frame manager: the
// tool commands and their checks, placing with the mouse, the position shown in the status bar, the
// context menus of the Seva resource library, the arrow keys and the Tab walks, each driven by the
// view's window messages and checked through the document's lists and the objects' records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "CCmdUI.h"
#include "CMenu.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/CurrentTool.h"
#include "Screens/ScreenViewCommands.h"
#include "ScreenViewHost.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaScreenToolsMouseKeysTests
{
// Given both to the view host and to each screen's record, so the two agree on the size. Every
// mouse position in the tests has to be read against 400 x 300.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The box's right and bottom become the end point unchanged, so BoundsOf gives the same four
// numbers back. The owner key is not set here.
std::shared_ptr<FigureRecord> Rectangle(RECT box)
{
    auto record = std::make_shared<RectangleFigureRecord>();
    record->m_TypeCode = TYPE_RECTANGLE;
    record->m_StartPoint = CPoint(box.left, box.top);
    record->m_EndPoint = CPoint(box.right, box.bottom);
    record->m_LineColour = RGB(255, 0, 0);
    record->m_FillPattern = 1;
    record->m_LineWidth = 1;
    return record;
}

// What a context menu showed: its items' ids and states, by position.
struct ShownMenu
{
    int shown = 0;
    std::vector<UINT> ids;
    std::vector<UINT> states;
};
// Global because a timer procedure is given no pointer of the caller's. RightClick clears it
// before each menu and returns a copy of it.
ShownMenu g_shownMenu;
// The mnemonic of the item to choose from the menu; 0 closes it without a choice.
char g_choice = 0;

// Runs inside the menu's own loop: reads the menu, then closes it or picks an item by the keys.
VOID CALLBACK ReadShownMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32768" is the system's window class for menus. If the menu is not up yet, the callback
    // returns with the timer still running and the next tick tries again.
    HWND window = FindWindowA("#32768", nullptr);
    if (window == nullptr || !IsWindowVisible(window))
        return;
    // Stopped before the menu is read, so that later ticks do not read the same menu again and add
    // its items a second time.
    KillTimer(nullptr, timer);
    auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
    ++g_shownMenu.shown;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        // Separators and submenus are recorded too, the latter with the id (UINT)-1. This keeps an
        // index into ids and states equal to the position in the menu.
        g_shownMenu.ids.push_back(GetMenuItemID(menu, i));
        g_shownMenu.states.push_back(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION));
    }
    // The key is posted, not sent, so the menu's own loop handles it after this callback has
    // returned, as it would a typed mnemonic.
    if (g_choice == 0)
        EndMenu();
    else
        PostMessageA(window, WM_CHAR, static_cast<WPARAM>(g_choice), 0);
}

class SevaScreenToolsMouseKeysTest : public ::testing::Test
{
protected:
    // Brings the tests to one starting point: no tool, grid snapping off, dialogs answered by the
    // fixture. The tool's code, section and placement are reached through free functions and not
    // through the frame, so they are reset separately.
    void SetUp() override
    {
        // The answer is read when a dialog is run, not when the script is set, so a test can
        // change m_dialogAnswer after SetUp. Other messages to the dialog loader get 0.
        m_views.DialogLoader().SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT
                                         { return message == WM_DLGLOADER_RUN_DIALOG ? m_dialogAnswer : 0; });
        ASSERT_TRUE(m_views.Start({0, 0, 900, 760}));
        m_frame = m_views.Frame();
        // Goes through the grid manager's slot and therefore comes after Start. With snapping off,
        // mouse coordinates reach the objects unrounded.
        SetGrid(0, 10);
        m_frame->SetCurrentTool(0);
        // No tool command in the tests expects -1, so even the tool whose code is 0 must really
        // have been set by its command.
        SetCurrentToolCode(-1);
        SetCurrentToolSection(0);
        SetCurrentToolPlacement('M');
        m_resources = LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        // Kept for TearDown. From the next line on, MFC looks for menus and strings in the Seva
        // resource library first.
        m_programResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_resources);
    }
    void TearDown() override
    {
        // The handle is put back and the views are stopped before the library is freed, so that
        // neither is left using resources of an unloaded module.
        AfxSetResourceHandle(m_programResources);
        m_views.Stop();
        // Google Test runs TearDown also after a fatal failure in SetUp, and then the library may
        // never have been loaded.
        if (m_resources != nullptr)
            FreeLibrary(m_resources);
    }

    // Sends a whole settings record each time, so a call that only means to switch snapping has to
    // repeat the pitch. The same pitch is used across and down.
    static void SetGrid(int32_t snap, int32_t pitch)
    {
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        grid.m_SnapOn = snap;
        grid.m_GridKind = 1;
        grid.m_PitchX = pitch;
        grid.m_PitchY = pitch;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
    }

    // The key serves as owner key and as screen number, so two screens open in the same test need
    // different keys. All of them bear the same name.
    static ScreenFileRequest Screen(uint32_t key)
    {
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        record.ScreenKind() = 0;
        record.ScreenNumber() = static_cast<int32_t>(key);
        record.ScreenName() = "Line";
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        return record;
    }

    // The objects are handed to the host before the screen is opened. Their order becomes the list
    // order, which is what ObjectAt(view, 0) relies on. A function that returns a value cannot use
    // ASSERT, so the callers check the pointer again.
    CSevaScreenView* Open(uint32_t key, std::vector<RECT> rectangles = {})
    {
        ScreenViewHost::Records records;
        for (const RECT& box : rectangles)
            records.push_back(Rectangle(box));
        m_views.SetScreenObjects(key, records);
        CSevaScreenView* view = m_views.Open(Screen(key));
        EXPECT_NE(view, nullptr) << "screen " << key;
        return view;
    }

    // A reference to the document's own list, not a copy: what Select does to it changes the
    // selection itself.
    static CObjectGroupList& Selection(CSevaScreenView& view)
    {
        return view.GetScreenDocument()->GetSelection();
    }
    static int ObjectCount(CSevaScreenView& view)
    {
        CObjectGroupList all;
        view.GetScreenDocument()->CopyObjectsTo(all);
        return all.GetObjectCount();
    }
    // The reference of the screen's object at a list position.
    static uint32_t ObjectAt(CSevaScreenView& view, int index)
    {
        CObjectGroupList all;
        view.GetScreenDocument()->CopyObjectsTo(all);
        return all.GetObjectReference(index);
    }
    // Sets the selection directly, without a click, so no mouse mode is changed on the way.
    // Positions count items of the document's list, from 0.
    static void Select(CSevaScreenView& view, std::vector<int> positions)
    {
        CObjectGroupList all;
        view.GetScreenDocument()->CopyObjectsTo(all);
        Selection(view).RemoveAll();
        for (int index : positions)
        {
            CObjectGroupItem item;
            all.GetAt(index, item);
            // The selection gets its own copy of the item, under the section the object has in the
            // document's list.
            Selection(view).InsertAt(new CObjectGroupItem(item), all.FindSection(index), -1);
        }
    }
    // Walks items, not objects, so the markers of a selected group are returned as well: a group
    // of two objects gives four references.
    static std::vector<uint32_t> Selected(CSevaScreenView& view)
    {
        std::vector<uint32_t> references;
        for (int i = 0; i < Selection(view).GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            Selection(view).GetAt(i, item);
            references.push_back(item.GetReference());
        }
        return references;
    }
    // The object's rectangle as the library keeps it.
    static RECT BoundsOf(uint32_t reference)
    {
        // One record serves for question and answer: the object list goes in, and the rectangle
        // comes back in the start and end points. It starts a new list each time, so only the
        // object asked for counts.
        FigureRecord request;
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, 79, reinterpret_cast<LPARAM>(&request));
        return {request.m_StartPoint.x, request.m_StartPoint.y, request.m_EndPoint.x, request.m_EndPoint.y};
    }

    // Sent, not posted, so the view has finished handling the message when this returns and its
    // mode can be checked at once. The position is in client coordinates, and the flags tell which
    // button is down during a move.
    static LRESULT Mouse(CSevaScreenView& view, UINT message, int x, int y, WPARAM flags = 0)
    {
        return view.SendMessage(message, flags, MAKELPARAM(x, y));
    }
    static void Key(CSevaScreenView& view, UINT key)
    {
        view.SendMessage(WM_KEYDOWN, key, 1);
        // Bits 30 and 31 say that the key was down and is now being released, and the low word is
        // a repeat count of 1.
        view.SendMessage(WM_KEYUP, key, 0xC0000001);
    }
    static void Command(CSevaScreenView& view, UINT command) { view.SendMessage(WM_COMMAND, command, 0); }
    // The tool command's state as the update handlers leave it: checked, enabled.
    static std::pair<bool, bool> ToolState(CSevaScreenView& view, UINT command)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        // The item starts greyed and unchecked, so an enabled or checked result can only come from
        // an update handler.
        menu.AppendMenu(MF_STRING | MF_GRAYED, command, "tool");
        CCmdUI item;
        item.m_hMenu = menu.GetSafeHmenu();
        item.m_nIndex = 0;
        item.m_nID = command;
        // FALSE keeps MFC from greying a command for which it finds no handler, so the state read
        // below is the starting one plus what handlers changed.
        item.DoUpdate(&view, FALSE);
        const UINT state = GetMenuState(menu.GetSafeHmenu(), 0, MF_BYPOSITION);
        return {(state & MF_CHECKED) != 0, (state & MF_GRAYED) == 0};
    }

    // Right-clicks the view and reads the menu it shows; the chosen position or none.
    ShownMenu RightClick(CSevaScreenView& view, int x, int y, char choice = 0)
    {
        g_shownMenu = ShownMenu();
        g_choice = choice;
        // Started before the click because a menu runs its own loop inside the handling of that
        // message: Mouse returns only after the timer procedure has closed the menu.
        SetTimer(nullptr, 0, 10, ReadShownMenu);
        Mouse(view, WM_RBUTTONDOWN, x, y, MK_RBUTTON);
        MSG pending;
        // KillTimer does not take back a WM_TIMER that is already in the queue. Such messages are
        // removed here without being dispatched.
        while (PeekMessageA(&pending, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
        {
        }
        return g_shownMenu;
    }

    ScreenViewHost m_views{kWidth, kHeight};
    CSevaMainFrame* m_frame = nullptr;
    // Cancel unless a test says otherwise. It decides whether a placed text is kept, as the two
    // text tests show.
    LRESULT m_dialogAnswer = IDCANCEL;
    HMODULE m_resources = nullptr;
    HINSTANCE m_programResources = nullptr;
};

// ---- tools ----

TEST_F(SevaScreenToolsMouseKeysTest, AToolCommandArmsItsToolForOnePlacementAndClearsOnlyItsOwnSelection)
{
    const struct
    {
        UINT command;
        int32_t code;
        int32_t section;
        char placement;
    } cases[] = {
        {27001, 0, 0, 'M'},   {27004, 9, 0, 'M'},   {27013, 6, 0, 'M'},   {25616, 14, 0, 'M'},
        {25617, 13, 0, 'M'},  {35046, 501, 1, 'M'}, {32828, 525, 1, 'L'}, {32825, 513, 1, 'L'},
        {32829, 543, 1, 'L'}, {25642, 530, 1, 'M'}, {25621, 526, 1, 'M'}, {33023, 536, 1, 'M'},
    };
    // Two screens, each with a selected object: the command goes to the second, and the first must
    // still have its selection after all twelve cases.
    CSevaScreenView* other = Open(1, {{10, 10, 50, 50}});
    CSevaScreenView* view = Open(2, {{10, 10, 50, 50}});
    ASSERT_NE(other, nullptr);
    ASSERT_NE(view, nullptr);
    Select(*other, {0});
    for (const auto& c : cases)
    {
        Select(*view, {0});
        // Without this reset the state left by the previous case would already be kToolStateOnce,
        // and the check below would hold even if the command did nothing to it.
        m_frame->SetCurrentTool(0);
        Command(*view, c.command);
        EXPECT_EQ(CurrentToolCode(), c.code) << "command " << c.command;
        EXPECT_EQ(CurrentToolSection(), c.section) << "command " << c.command;
        EXPECT_EQ(CurrentToolPlacement(), c.placement) << "command " << c.command;
        EXPECT_EQ(m_frame->GetCurrentTool(), CSevaScreenView::kToolStateOnce) << "command " << c.command;
        EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeToolArmed) << "command " << c.command;
        EXPECT_EQ(Selection(*view).GetItemCount(), 0) << "command " << c.command;
    }
    EXPECT_EQ(Selection(*other).GetItemCount(), 1);
}

TEST_F(SevaScreenToolsMouseKeysTest, AToolHeldInTheToolBoxStaysArmedForRepeatedPlacement)
{
    CSevaScreenView* view = Open(3);
    ASSERT_NE(view, nullptr);
    // The state before the command decides the one after it: from none it becomes once, as in the
    // test above, and from held it becomes repeated.
    m_frame->SetCurrentTool(CSevaScreenView::kToolStateHeld);
    Command(*view, 27004);
    EXPECT_EQ(m_frame->GetCurrentTool(), CSevaScreenView::kToolStateRepeated);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeToolArmed);
}

TEST_F(SevaScreenToolsMouseKeysTest, AToolIsCheckedOnlyWhileArmedAndTheRibbonCopiesNever)
{
    CSevaScreenView* view = Open(4);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ToolState(*view, 27004).first) << "no tool at start";
    Command(*view, 27004);
    EXPECT_EQ(ToolState(*view, 27004), std::make_pair(true, false)) << "checked, its enabling left alone";
    // Another tool's command stays unchecked while 27004 is armed, so the check mark depends on
    // the tool and not only on the state.
    EXPECT_FALSE(ToolState(*view, 27005).first);
    m_frame->SetCurrentTool(CSevaScreenView::kToolStateRepeated);
    EXPECT_TRUE(ToolState(*view, 27004).first);
    // The tool's code is still that of 27004 here. Only the frame's state changes, which shows
    // that a matching code alone does not check the command.
    for (int state : {CSevaScreenView::kToolStateNone, CSevaScreenView::kToolStateHeld})
    {
        m_frame->SetCurrentTool(state);
        EXPECT_FALSE(ToolState(*view, 27004).first) << "tool state " << state;
    }
    Command(*view, 25634);
    EXPECT_EQ(ToolState(*view, 25634), std::make_pair(true, true)) << "the bar graph enables itself";
    Command(*view, 35049);
    EXPECT_EQ(ToolState(*view, 35049), std::make_pair(false, true))
        << "a ribbon copy: enabled, never checked";
}

TEST_F(SevaScreenToolsMouseKeysTest, TheSelectCommandEndsToolModeInEveryScreen)
{
    CSevaScreenView* first = Open(5);
    CSevaScreenView* second = Open(6);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Command(*second, 27005);
    // The command went to the second screen, yet the first is armed too. The tool state belongs to
    // the frame and each open view follows it.
    EXPECT_EQ(first->GetMouseMode(), CScrollViewEx::kModeToolArmed)
        << "the frame's state reaches every screen";
    Command(*second, CMD_SELECT_POINTER);
    EXPECT_EQ(m_frame->GetCurrentTool(), CSevaScreenView::kToolStateNone);
    EXPECT_EQ(first->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(second->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(CurrentToolCode(), TYPE_ELLIPSE) << "the current tool stays";
}

// ---- the mouse ----

TEST_F(SevaScreenToolsMouseKeysTest, TheStatusBarShowsThePointerInPanelDots)
{
    CSevaScreenView* view = Open(7);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ScreenViewHost::SetZoom(*view, 2.0f), 1);
    // At zoom 2 this move would show 20 and 10. The next one, at (101, 61), gives 50.5 and 30.5,
    // shown as 50 and 30, so the panes must hold the last position and drop the fraction.
    Mouse(*view, WM_MOUSEMOVE, 41, 21);
    Mouse(*view, WM_MOUSEMOVE, 101, 61);
    // Shown when the program waits for input again: the last move's position.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    const std::string x = m_frame->GetXPane()->GetText();
    const std::string y = m_frame->GetYPane()->GetText();
    // Only the end of the text is compared, so that a label in front of the number does not
    // matter.
    auto endsWith = [](const std::string& text, const std::string& end)
    { return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0; };
    EXPECT_TRUE(endsWith(x, "50")) << x;
    EXPECT_TRUE(endsWith(y, "30")) << y;
}

TEST_F(SevaScreenToolsMouseKeysTest, ADragWithTheRectangleToolPlacesOneRectangleAndEndsTheTool)
{
    CSevaScreenView* view = Open(8);
    ASSERT_NE(view, nullptr);
    Command(*view, 27004);
    // The press alone creates nothing that can be checked as finished: the view waits for the
    // drag, and the release at (140, 120) fixes the second corner. With snapping off the rectangle
    // is exactly (40, 50) to (140, 120).
    Mouse(*view, WM_LBUTTONDOWN, 40, 50, MK_LBUTTON);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModePlacedWaiting) << "waits for the drag";
    Mouse(*view, WM_MOUSEMOVE, 100, 90, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 140, 120, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 140, 120);
    ASSERT_EQ(ObjectCount(*view), 1);
    const RECT placed = BoundsOf(ObjectAt(*view, 0));
    EXPECT_EQ(placed.left, 40);
    EXPECT_EQ(placed.top, 50);
    EXPECT_EQ(placed.right, 140);
    EXPECT_EQ(placed.bottom, 120);
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{ObjectAt(*view, 0)});
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeIdle);
    // The tool was armed for one placement, so finishing it returns the frame to no tool. A held
    // tool behaves differently, as the cancelled text test shows.
    EXPECT_EQ(m_frame->GetCurrentTool(), CSevaScreenView::kToolStateNone);
}

TEST_F(SevaScreenToolsMouseKeysTest, AClickWithThePolylineToolCollectsVertices)
{
    CSevaScreenView* view = Open(9);
    ASSERT_NE(view, nullptr);
    Command(*view, 27002);
    // The same press that makes the rectangle tool wait for a drag starts a series of vertices
    // here, so the mode after the press depends on the tool.
    Mouse(*view, WM_LBUTTONDOWN, 40, 50, MK_LBUTTON);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeAddingVertices);
}

// ---- the context menus ----

TEST_F(SevaScreenToolsMouseKeysTest, AnEmptyScreenOfTheVideoModelShowsItsOwnMenuWithTheStateItemGreyed)
{
    CSevaScreenView* view = Open(10);
    ASSERT_NE(view, nullptr);
    const ShownMenu menu = RightClick(*view, 50, 50);
    ASSERT_EQ(menu.shown, 1);
    // The expected menu is read from the same resource library, so the test follows its contents
    // and needs no list of ids of its own.
    HMENU expected = LoadMenuA(m_resources, MAKEINTRESOURCEA(IDR_SEVA_VIDEO_SCREEN_MENU));
    HMENU popup = GetSubMenu(expected, 0);
    // An ASSERT, because the loop below uses the index of one menu in the other and is meaningful
    // only if both have the same length.
    ASSERT_EQ(menu.ids.size(), static_cast<size_t>(GetMenuItemCount(popup)));
    for (size_t i = 0; i < menu.ids.size(); ++i)
        EXPECT_EQ(menu.ids[i], GetMenuItemID(popup, static_cast<int>(i))) << "position " << i;
    // A menu from LoadMenu that belongs to no window has to be destroyed by its loader. This frees
    // its popup as well, so it comes after the comparison.
    DestroyMenu(expected);
    EXPECT_NE(menu.states[0] & MF_GRAYED, 0u) << "no object with states is selected";
    EXPECT_NE(menu.states[1] & MF_GRAYED, 0u) << "Paste takes its update handler's state: nothing was copied";
}

TEST_F(SevaScreenToolsMouseKeysTest, TheChosenMenuCommandReachesTheMainWindow)
{
    CSevaScreenView* view = Open(11);
    ASSERT_NE(view, nullptr);
    const ShownMenu menu = RightClick(*view, 50, 50, 'z'); // "&Zoom..."
    ASSERT_EQ(menu.shown, 1);
    // Comparing with the whole list of dialog runs also shows that the command opened one dialog
    // and no second one.
    EXPECT_EQ(m_views.DialogLoader().WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_ZOOM_PERCENT})
        << "the main window routed the view's zoom command to it";
}

// Every item goes through the update handlers: a rectangle, which has no states, shows the state item
// greyed and Group greyed for one object; a text, which has states, shows greyed an item no handler
// enables.
TEST_F(SevaScreenToolsMouseKeysTest, AFigureWithStatesRunsTheFiguresMenuThroughTheUpdateHandlers)
{
    // A position in the menu, counted from 0 with separators. The check for command 25409 confirms
    // it on the rectangle's menu, before the same position is read in the text's menu.
    constexpr size_t kEditVertices = 2;
    // The text tool asks for the content in a dialog, and OK lets the new text stay. With the
    // default Cancel the object count checked further down would remain 1.
    m_dialogAnswer = IDOK;
    CSevaScreenView* view = Open(12, {{10, 10, 50, 50}});
    ASSERT_NE(view, nullptr);
    Select(*view, {0});
    const ShownMenu plain = RightClick(*view, 20, 20);
    ASSERT_EQ(plain.shown, 1);
    ASSERT_GT(plain.ids.size(), kEditVertices);
    EXPECT_EQ(plain.ids[0], 32906u);
    EXPECT_EQ(plain.ids[kEditVertices], 25409u);
    EXPECT_NE(plain.states[0] & MF_GRAYED, 0u);
    // Looked up by command id, so the check does not depend on where Group stands. The ASSERT
    // below guards the subtraction that turns the iterator into an index.
    const auto group = std::find(plain.ids.begin(), plain.ids.end(), 25406u);
    ASSERT_NE(group, plain.ids.end());
    EXPECT_NE(plain.states[static_cast<size_t>(group - plain.ids.begin())] & MF_GRAYED, 0u)
        << "Group takes two or more objects";

    Command(*view, 25617); // the text tool
    // A press and release on one spot is enough to place a text. It then becomes the only selected
    // object, so the right click at (105, 105) is answered for the text and no longer for the
    // rectangle.
    Mouse(*view, WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 100, 100);
    ASSERT_EQ(ObjectCount(*view), 2) << "the text was given its content";
    ASSERT_EQ(Selection(*view).GetObjectCount(), 1);
    const ShownMenu text = RightClick(*view, 105, 105);
    ASSERT_EQ(text.shown, 1);
    ASSERT_GT(text.states.size(), kEditVertices);
    EXPECT_NE(text.states[kEditVertices] & MF_GRAYED, 0u) << "a text has no vertices to edit";
}

TEST_F(SevaScreenToolsMouseKeysTest, ATextWhoseContentIsCancelledGoesWithoutAnUndoEntryAndTheHeldToolStays)
{
    CSevaScreenView* view = Open(17, {{10, 10, 50, 50}});
    ASSERT_NE(view, nullptr);
    m_frame->SetCurrentTool(CSevaScreenView::kToolStateHeld);
    Command(*view, 25617);
    // Counted after the tool command and just before the press, so that only entries made by the
    // placement and its cancelling could raise the number.
    const int pushesBefore = m_views.UndoRedo().Count(WM_UNDO_PUSH);
    Mouse(*view, WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 100, 100);
    // The one object left is the rectangle the screen was opened with. The text, whose dialog was
    // answered with Cancel, is gone and is not left in the selection either.
    EXPECT_EQ(ObjectCount(*view), 1);
    EXPECT_EQ(Selection(*view).GetItemCount(), 0);
    EXPECT_EQ(m_views.UndoRedo().Count(WM_UNDO_PUSH), pushesBefore);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeToolArmed) << "the tool places again";
}

TEST_F(SevaScreenToolsMouseKeysTest, NoMenuIsShownWhileVerticesAreEdited)
{
    CSevaScreenView* view = Open(12, {{10, 10, 50, 50}});
    ASSERT_NE(view, nullptr);
    Select(*view, {0});
    // The mode is set directly, without going through BeginPointEdit, since only the mode's effect
    // on the right click is wanted here.
    view->SetMouseMode(CScrollViewEx::kModePointEdit);
    const ShownMenu menu = RightClick(*view, 20, 20);
    EXPECT_EQ(menu.shown, 0);
    KillTimer(nullptr, 0);
}

// ---- the keys ----

TEST_F(SevaScreenToolsMouseKeysTest, ArrowKeysMoveTheSelectionByADotOrByTheGridPitch)
{
    CSevaScreenView* view = Open(13, {{20, 30, 60, 70}});
    ASSERT_NE(view, nullptr);
    int32_t pitch[2] = {0, 0};
    SetGrid(1, 10);
    // Asks the grid manager itself, so that a wrong pitch is reported here and not as a puzzling
    // position in the table below.
    ASSERT_EQ(
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_GET_PITCH, GRID_PITCH_SELECTOR, reinterpret_cast<LPARAM>(pitch)),
        1);
    ASSERT_EQ(pitch[0], 10) << "the pitch the grid is set to";
    const uint32_t object = ObjectAt(*view, 0);
    Select(*view, {0});
    // With snapping on, the step of a pitch ends on the grid, as a drag does: (19, 31) + 10 across
    // lands on (30, 30).
    const struct
    {
        int32_t snap;
        UINT key;
        POINT expected;
    } cases[] = {
        {0, VK_LEFT, {19, 30}},
        {0, VK_DOWN, {19, 31}},
        {1, VK_RIGHT, {30, 30}},
        {1, VK_UP, {30, 20}},
        {0, VK_UP, {30, 19}},
    };
    for (const auto& c : cases)
    {
        SetGrid(c.snap, 10);
        Key(*view, c.key);
        const RECT moved = BoundsOf(object);
        EXPECT_EQ(moved.left, c.expected.x) << "key " << c.key << " snap " << c.snap;
        EXPECT_EQ(moved.top, c.expected.y) << "key " << c.key << " snap " << c.snap;
        // The box was opened 40 by 40. Checking the size next to the corner shows that the keys
        // move the object and do not stretch it.
        EXPECT_EQ(moved.right - moved.left, 40) << "key " << c.key << " snap " << c.snap;
        EXPECT_EQ(moved.bottom - moved.top, 40) << "key " << c.key << " snap " << c.snap;
    }
    EXPECT_TRUE(view->GetScreenDocument()->IsModified());
}

TEST_F(SevaScreenToolsMouseKeysTest, ArrowKeysWithNothingSelectedOrShiftHeldMoveNothing)
{
    CSevaScreenView* view = Open(14, {{20, 30, 60, 70}});
    ASSERT_NE(view, nullptr);
    const uint32_t object = ObjectAt(*view, 0);
    Key(*view, VK_RIGHT);
    EXPECT_EQ(BoundsOf(object).left, 20);
    EXPECT_FALSE(view->GetScreenDocument()->IsModified());
    // Keys the core passes on take the same road.
    LRESULT answer = 0;
    // The answer is 1 although nothing is selected and nothing moves, so it says that the key was
    // taken, not that an object changed.
    m_views.Workspace().HandleComponentMessage(WM_CORE_VIEW_KEY, VK_RIGHT, 0, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(BoundsOf(object).left, 20);
    Select(*view, {0});
    // The same call with a selection moves the object. Snapping is off from SetUp, so the step is
    // one dot, from 20 to 21.
    m_views.Workspace().HandleComponentMessage(WM_CORE_VIEW_KEY, VK_RIGHT, 0, &answer);
    EXPECT_EQ(BoundsOf(object).left, 21);
}

TEST_F(SevaScreenToolsMouseKeysTest, TabWalksTheObjectsInListOrderAndWraps)
{
    CSevaScreenView* view = Open(15, {{10, 10, 30, 30}, {40, 10, 60, 30}, {70, 10, 90, 30}});
    ASSERT_NE(view, nullptr);
    const uint32_t a = ObjectAt(*view, 0);
    const uint32_t b = ObjectAt(*view, 1);
    const uint32_t c = ObjectAt(*view, 2);
    Key(*view, VK_TAB);
    EXPECT_TRUE(Selected(*view).empty()) << "nothing selected, nothing to walk from";
    Select(*view, {0});
    // Starting from a, three presses of Tab give b, c and then a again, the last being the wrap.
    const uint32_t forward[] = {b, c, a};
    for (uint32_t expected : forward)
    {
        Key(*view, VK_TAB);
        EXPECT_EQ(Selected(*view), std::vector<uint32_t>{expected});
    }
    // The loop ended with a selected, so stepping back passes the start of the list and lands on
    // c, and then on b.
    view->SelectPreviousObject();
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{c}) << "back from the first wraps to the last";
    view->SelectPreviousObject();
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{b});
}

TEST_F(SevaScreenToolsMouseKeysTest, TabStepsOverAGroupAsAWhole)
{
    CSevaScreenView* view = Open(16, {{10, 10, 30, 30}, {40, 10, 60, 30}, {70, 10, 90, 30}});
    ASSERT_NE(view, nullptr);
    const uint32_t a = ObjectAt(*view, 0);
    const uint32_t b = ObjectAt(*view, 1);
    const uint32_t c = ObjectAt(*view, 2);
    Select(*view, {1, 2});
    // GroupObjects is given a copy of the selection, so the document's own selection list is not
    // the object being worked on.
    CObjectGroupList grouped(Selection(*view));
    ASSERT_NE(view->GetScreenDocument()->GroupObjects(grouped), 0);
    CObjectGroupList all;
    view->GetScreenDocument()->CopyObjectsTo(all);
    // Five items for three objects: a, an opening marker, b, c and a closing marker.
    ASSERT_EQ(all.GetItemCount(), 5) << "a, then the group of b and c with its markers";
    ASSERT_EQ(all.GetObjectReference(0), a);
    CObjectGroupList group(all);
    // Position 1 is the group's opening marker, right after a. The result holds four items, with b
    // and c at 1 and 2 between the markers.
    all.GetGroupMembers(1, group);
    ASSERT_EQ(group.GetItemCount(), 4);
    // Called on the spot, so groupItems is the finished list of references, markers included. That
    // is the form Selected returns for a selected group, and the two can be compared directly.
    const auto groupItems = [&group]
    {
        std::vector<uint32_t> items;
        for (int i = 0; i < group.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            group.GetAt(i, item);
            items.push_back(item.GetReference());
        }
        return items;
    }();
    ASSERT_EQ(groupItems[1], b);
    ASSERT_EQ(groupItems[2], c);

    Select(*view, {0});
    Key(*view, VK_TAB);
    EXPECT_EQ(Selected(*view), groupItems) << "the whole group with its markers";
    // With the group as one stop the walk has two stops only, so this second Tab already wraps to
    // a. If members were stops of their own, it would land inside the group.
    Key(*view, VK_TAB);
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{a}) << "past the group, wrapping";
    view->SelectPreviousObject();
    EXPECT_EQ(Selected(*view), groupItems) << "back from the first onto the last group";
    view->SelectPreviousObject();
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{a});
}

// ---- selecting, moving and resizing with the mouse ----

TEST_F(SevaScreenToolsMouseKeysTest, AClickSelectsARubberBandSelectsSeveralAndADragMovesThem)
{
    CSevaScreenView* view = Open(18, {{20, 30, 60, 70}, {100, 30, 140, 70}, {250, 200, 300, 250}});
    ASSERT_NE(view, nullptr);
    const uint32_t a = ObjectAt(*view, 0);
    const uint32_t b = ObjectAt(*view, 1);
    // (30, 40) lies inside the first rectangle and away from its edges. The later band has to
    // start on empty ground instead, at (10, 10), or the press would select or move an object.
    Mouse(*view, WM_LBUTTONDOWN, 30, 40, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 30, 40);
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{a});

    Mouse(*view, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    // The band ends up as (10, 10) to (160, 90). It holds the first two rectangles, which reach to
    // (60, 70) and (140, 70), while the third begins at (250, 200).
    Mouse(*view, WM_MOUSEMOVE, 80, 50, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 160, 90, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 160, 90);
    EXPECT_EQ(Selected(*view), (std::vector<uint32_t>{a, b})) << "the two wholly inside the band";
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeIdle);

    // The press falls on b, which is already selected, so the selection is kept and both objects
    // move. From (110, 40) to (130, 60) is 20 each way: a goes from (20, 30) to (40, 50) and b
    // from (100, 30) to (120, 50).
    Mouse(*view, WM_LBUTTONDOWN, 110, 40, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 115, 45, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 130, 60, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 130, 60);
    EXPECT_EQ(BoundsOf(a).left, 40);
    EXPECT_EQ(BoundsOf(a).top, 50);
    EXPECT_EQ(BoundsOf(b).left, 120);
    EXPECT_EQ(BoundsOf(b).top, 50);
    EXPECT_EQ(BoundsOf(ObjectAt(*view, 2)).left, 250) << "the unselected object stays";
    EXPECT_TRUE(view->GetScreenDocument()->IsModified());
}

// The press on a handle only grabs it; the arrow keys then move that edge, and the release ends the
// keyboard resize without moving anything.
TEST_F(SevaScreenToolsMouseKeysTest, AGrabbedHandleIsSteppedByTheArrowKeysAndTheReleaseOnlyEndsIt)
{
    CSevaScreenView* view = Open(19, {{20, 30, 60, 70}});
    ASSERT_NE(view, nullptr);
    const uint32_t object = ObjectAt(*view, 0);
    Select(*view, {0});
    // The right handle sits at the middle of the edge: x is 60, and y is 50 between 30 and 70. The
    // move without a button puts the view in the over-handle mode, from which the press takes hold
    // of the handle.
    Mouse(*view, WM_MOUSEMOVE, 60, 50);
    ASSERT_EQ(view->GetMouseMode(), CScrollViewEx::kModeOverHandle) << "the pointer on the right handle";
    const int pushes = m_views.UndoRedo().Count(WM_UNDO_PUSH);
    Mouse(*view, WM_LBUTTONDOWN, 60, 50, MK_LBUTTON);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeResizing);
    EXPECT_EQ(m_views.UndoRedo().Count(WM_UNDO_PUSH), pushes) << "the press changes nothing";
    // Snapping is off, so each press moves the right edge by one dot, from 60 to 62 in two steps.
    // The other three edges must not move.
    Key(*view, VK_RIGHT);
    Key(*view, VK_RIGHT);
    RECT resized = BoundsOf(object);
    EXPECT_EQ(resized.right, 62);
    EXPECT_EQ(resized.left, 20);
    EXPECT_EQ(resized.top, 30);
    EXPECT_EQ(resized.bottom, 70);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeResizing);
    EXPECT_EQ(m_views.UndoRedo().Count(WM_UNDO_PUSH), pushes + 2) << "one undo entry per step";
    // Released far from the handle on purpose: if the release counted as a drag, the right edge
    // would not stay at 62.
    Mouse(*view, WM_LBUTTONUP, 200, 200);
    resized = BoundsOf(object);
    EXPECT_EQ(resized.right, 62) << "the release moves nothing";
    EXPECT_EQ(resized.left, 20);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeIdle);
}

TEST_F(SevaScreenToolsMouseKeysTest, AHandleDraggedWithTheMouseResizesTheObject)
{
    CSevaScreenView* view = Open(20, {{20, 30, 60, 70}});
    ASSERT_NE(view, nullptr);
    const uint32_t object = ObjectAt(*view, 0);
    Select(*view, {0});
    // (60, 70) is the bottom right corner, so both the right and the bottom edge follow the drag
    // of 40 dots each way, giving 100 and 110, while the top left corner stays.
    Mouse(*view, WM_MOUSEMOVE, 60, 70);
    ASSERT_EQ(view->GetMouseMode(), CScrollViewEx::kModeOverHandle);
    Mouse(*view, WM_LBUTTONDOWN, 60, 70, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 80, 90, MK_LBUTTON);
    Mouse(*view, WM_MOUSEMOVE, 100, 110, MK_LBUTTON);
    Mouse(*view, WM_LBUTTONUP, 100, 110);
    const RECT resized = BoundsOf(object);
    EXPECT_EQ(resized.left, 20);
    EXPECT_EQ(resized.top, 30);
    EXPECT_EQ(resized.right, 100);
    EXPECT_EQ(resized.bottom, 110);
}

TEST_F(SevaScreenToolsMouseKeysTest, TheMouseOverAScreenWhoseFrameIsNotActiveOnlySetsTheCursor)
{
    // The screen opened last is the active one, so this one lies behind it. On an active screen
    // with this selection the position (60, 50) would be the right handle.
    CSevaScreenView* back = Open(21, {{20, 30, 60, 70}});
    CSevaScreenView* front = Open(22);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    Select(*back, {0});
    Mouse(*back, WM_MOUSEMOVE, 60, 50);
    EXPECT_EQ(back->GetMouseMode(), CScrollViewEx::kModeIdle) << "no hover tracking behind the active screen";
    Command(*front, 27004);
    // The cursor is cleared so that the check after the move can see whether the view set one. The
    // tool was armed through the front screen but applies to the back one too.
    SetCursor(nullptr);
    Mouse(*back, WM_MOUSEMOVE, 100, 100);
    EXPECT_NE(GetCursor(), nullptr) << "the creation cursor";
}

TEST_F(SevaScreenToolsMouseKeysTest, AGrabbedCornerIgnoresTheArrowKeys)
{
    CSevaScreenView* view = Open(23, {{20, 30, 60, 70}});
    ASSERT_NE(view, nullptr);
    const uint32_t object = ObjectAt(*view, 0);
    Select(*view, {0});
    Mouse(*view, WM_MOUSEMOVE, 60, 70);
    ASSERT_EQ(view->GetMouseMode(), CScrollViewEx::kModeOverHandle);
    Mouse(*view, WM_LBUTTONDOWN, 60, 70, MK_LBUTTON);
    const int pushes = m_views.UndoRedo().Count(WM_UNDO_PUSH);
    // One key for each direction the corner could follow. Neither changes the rectangle or adds an
    // undo entry, and the handle stays grabbed, unlike the edge handle in the test above.
    Key(*view, VK_RIGHT);
    Key(*view, VK_DOWN);
    EXPECT_EQ(BoundsOf(object).right, 60);
    EXPECT_EQ(BoundsOf(object).bottom, 70);
    EXPECT_EQ(m_views.UndoRedo().Count(WM_UNDO_PUSH), pushes);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeResizing);
}

// The tool box's figures page and its rectangle, clicked as the mouse clicks them.
TEST_F(SevaScreenToolsMouseKeysTest, TheRectangleOfTheToolBoxArmsTheActiveScreen)
{
    // The tool box is found by its control id. The two heights turn a page or row number into the
    // point to click, so they must match the heights the tool box draws with.
    constexpr int kToolBoxId = 35149;
    constexpr int kTitleHeight = 20;
    constexpr int kRowHeight = 22;
    CSevaScreenView* view = Open(24);
    ASSERT_NE(view, nullptr);
    HWND toolBox = nullptr;
    // A std::function because the lambda calls itself by name to search the child windows at every
    // depth. It returns the first match, or null when a branch has none.
    std::function<HWND(HWND)> find = [&](HWND parent) -> HWND
    {
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
        {
            if (GetDlgCtrlID(child) == kToolBoxId)
                return child;
            if (HWND found = find(child))
                return found;
        }
        return nullptr;
    };
    toolBox = find(m_frame->GetSafeHwnd());
    ASSERT_NE(toolBox, nullptr);
    std::vector<HWND> pages;
    for (HWND child = GetWindow(toolBox, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        pages.push_back(child);
    ASSERT_GT(pages.size(), 1u);
    RECT box;
    GetClientRect(toolBox, &box);
    // The middle of the second page's title. The titles after the first are stacked at the bottom,
    // 20 high each: with four pages and a client height of 300 this is 300 - 60 + 10 = 250, inside
    // the title from 240 to 260.
    const int titleY = box.bottom - static_cast<int>(pages.size() - 1) * kTitleHeight + kTitleHeight / 2;
    SendMessageA(toolBox, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, titleY));
    SendMessageA(toolBox, WM_LBUTTONUP, 0, MAKELPARAM(20, titleY));
    // Row 3, counted from 0: 3 * 22 + 10 = 76, inside the row from 66 to 88. The message goes to
    // the page itself, so the position is relative to the page.
    SendMessageA(pages[1], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 3 * kRowHeight + 10));
    SendMessageA(pages[1], WM_LBUTTONUP, 0, MAKELPARAM(30, 3 * kRowHeight + 10));
    EXPECT_EQ(CurrentToolCode(), TYPE_RECTANGLE);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModeToolArmed);
    EXPECT_EQ(m_frame->GetCurrentTool(), CSevaScreenView::kToolStateOnce);
}

TEST_F(SevaScreenToolsMouseKeysTest, InVertexEditingAPressOnAVertexGrabsItAndOneBesideKeepsTheEditing)
{
    CSevaScreenView* view = Open(25);
    ASSERT_NE(view, nullptr);
    ArcFigureRecord arc;
    arc.m_TypeCode = TYPE_ARC;
    arc.m_OwnerKey = 25;
    arc.m_StartPoint = CPoint(100, 40);
    arc.m_EndPoint = CPoint(180, 120);
    // The test owns this item and the document is given a copy, so the item can still be asked for
    // its reference afterwards.
    std::unique_ptr<CObjectGroupItem> item(ScreenViewHost::CreateObject(arc));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(view->GetScreenDocument()->InsertObjectCopy(*item, 0));
    Select(*view, {0});
    // The arc's start was not set in the record above, so it is read back from the library and
    // used as the point to press on.
    ArcFigureRecord stored;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item->GetReference(),
               reinterpret_cast<LPARAM>(&stored));
    view->BeginPointEdit();
    ASSERT_EQ(view->GetMouseMode(), CScrollViewEx::kModePointEdit);

    // Well away from the arc's box, which ends at (180, 120), but still on the 400 x 300 screen,
    // so the press misses every vertex without leaving the screen.
    Mouse(*view, WM_LBUTTONDOWN, 300, 250, MK_LBUTTON);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModePointEdit) << "beside every vertex";
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    Mouse(*view, WM_LBUTTONUP, 300, 250);
    Mouse(*view, WM_LBUTTONDOWN, stored.m_ArcStart.x, stored.m_ArcStart.y, MK_LBUTTON);
    EXPECT_EQ(view->GetMouseMode(), CScrollViewEx::kModePointEditDragging)
        << "the arc's start at " << stored.m_ArcStart.x << ", " << stored.m_ArcStart.y;
}
} // namespace SevaScreenToolsMouseKeysTests

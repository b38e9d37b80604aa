// The editor frame's commands and requests that act on the active screen window: a screen frame
// in the MDI client whose active view shows a screen document. The value edit and the mode toggle,
// the overlay-layer drop-down, the screen dialogs and lists, and the layout edits' placement.
#include <gtest/gtest.h>

#include <vector>

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonButton.h"
#include "CCmdUI.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CoreResources.h"
#include "MessageBoxAnswerer.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/CVQRibbonEdit.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Screens/CSevaBaseScreenDoc.h"
#include "WorkspaceFixture.h"

namespace
{
// Stands in for the active screen view. Its window is a RecordingWindow, so what the frame sends
// to the view's handle runs through Answer, which keeps the placements in the order they came. No
// real view code runs.
class ScreenViewDouble : public CView
{
public:
    ScreenViewDouble() : m_window([this](UINT message, WPARAM, LPARAM lParam) { return Answer(message, lParam); })
    {
        // The view borrows the window of m_window and does not own it. The destructor detaches it
        // first, because members are destroyed before the CView base, which would otherwise still
        // hold the handle after m_window is gone.
        Attach(m_window.Handle());
        m_window.RecordAlso({WM_COMMAND});
    }
    ~ScreenViewDouble() override { Detach(); }
    LRESULT Answer(UINT message, LPARAM lParam)
    {
        // lParam points into the sender's memory, which need not outlive the call, so the
        // placement is copied by value.
        if (message == WM_CORE_VIEW_PLACE_SELECTION)
            m_placements.push_back(*reinterpret_cast<ActiveObjectsPlacement*>(lParam));
        return 1;
    }
    RecordingWindow m_window;
    std::vector<ActiveObjectsPlacement> m_placements;
};

// Catches the frame's answer to a command update without a menu or button behind it. m_enabled is
// 1 for enabled, 0 for greyed, and stays -1 when no handler called Enable.
class ScreenCmdUI : public CCmdUI
{
public:
    explicit ScreenCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { m_enabled = on ? 1 : 0; }
    int m_enabled = -1;
};

struct SentValueRequest
{
    UINT message;
    ValueTargetRequest request;
};

// Each test starts with a loaded frame but no screen window; OpenScreen adds one. The entity
// library, the string resources and the project manager are scripted windows in their slots. A
// test steers the library through m_supported and m_commonRect and reads what was asked from
// m_requests.
class SevaMainFrameScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_entities.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Value changes and support queries both carry their request in wParam and go into
                // one list. An Enabled call can therefore add a WM_SE_LIST_BY_KIND entry, so a
                // test that counts value changes clears the list first or counts before it asks
                // for a state.
                if (message == WM_SE_SET_VALUE_AND_TARGET || message == WM_SE_LIST_BY_KIND)
                    m_requests.push_back({message, *reinterpret_cast<ValueTargetRequest*>(wParam)});
                if (message == WM_SE_GET_COMMON_RECT_2)
                {
                    *reinterpret_cast<CommonRectAnswer*>(lParam) = m_commonRect;
                    return 1;
                }
                if (message == WM_SE_GET_RECORD)
                {
                    auto* line = reinterpret_cast<ColouredFigureRecord*>(lParam);
                    // The line runs from right to left, from x 10 down to x 5, so a test can tell
                    // whether the direction survives: a normalised rectangle would swap the two x
                    // values.
                    line->m_StartPoint = CPoint(10, 20);
                    line->m_EndPoint = CPoint(5, 40);
                    return 1;
                }
                return message == WM_SE_LIST_BY_KIND ? m_supported : 1;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return 0;
                // Text 40249 is the pattern of an overlay's entry: position, screen number and
                // name, so 1, 7 and "S107" give "1=7:S107". Other texts name their own number, as
                // "T40391".
                if (wParam == 40249)
                    TextAt(lParam) = "%d=%d:%s";
                else
                    TextAt(lParam).Format("T%u", static_cast<UINT>(wParam));
                return 1;
            });
        m_host.Register(SLOT_SCREEN_ENTITIES, m_entities);
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        // The fixture owns its document: losing its last view in TearDown must not delete it.
        m_document.m_bAutoDelete = FALSE;
        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
    }
    void TearDown() override
    {
        if (m_child != nullptr)
        {
            // The view and the document are fixture members, so the view is taken out of the child
            // frame and out of the document before the child window goes. The main frame, in which
            // the child lives, is destroyed last. Neither frame is deleted here, since frame
            // windows delete themselves when destroyed.
            m_child->SetActiveView(nullptr, FALSE);
            m_document.RemoveView(&m_view);
            m_child->DestroyWindow();
        }
        m_frame->DestroyWindow();
    }

    // Fills the screen record before the view and the child window are attached, then activates
    // the child, so that the frame's commands find this screen. Call it once in a test: m_child
    // keeps a single child, and TearDown destroys only that one.
    void OpenScreen(int32_t kind, int32_t number)
    {
        m_document.GetScreenRecord().ScreenKind() = kind;
        m_document.GetScreenRecord().ScreenNumber() = number;
        m_document.GetScreenRecord().m_OwnerKey = 4000 + static_cast<uint32_t>(number);
        m_document.AddView(&m_view);
        m_child = new CMDIChildWnd;
        ASSERT_TRUE(m_child->Create(nullptr, "Screen", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    RECT{0, 0, 200, 200}, m_frame));
        m_child->SetActiveView(&m_view, FALSE);
        m_child->MDIActivate();
    }
    void AddOverlay(uint16_t screenNumber)
    {
        // The record's list takes over the overlay, so the test does not delete it.
        auto* overlay = new SmallFlagsRecord;
        overlay->m_field2[0] = screenNumber;
        m_document.GetScreenRecord().LinkedScreens().Add(TakeOwnership(overlay));
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    int ModeImage()
    {
        auto* button = dynamic_cast<CBCGPRibbonButton*>(m_frame->GetRibbon().FindByID(35102));
        return button != nullptr ? button->GetImageIndex(FALSE) : -2;
    }
    int Enabled(UINT id)
    {
        ScreenCmdUI cmdUI(id);
        // FALSE leaves a command without a handler alone instead of disabling it, so such a
        // command shows as -1 and not as 0.
        cmdUI.DoUpdate(m_frame, FALSE);
        return cmdUI.m_enabled;
    }

    WorkspaceHost m_host;
    RecordingWindow m_entities;
    RecordingWindow m_strings;
    RecordingWindow m_projectManager;
    CSevaMainFrame* m_frame = nullptr;
    CSevaBaseScreenDoc m_document;
    ScreenViewDouble m_view;
    CMDIChildWnd* m_child = nullptr;
    LRESULT m_supported = 1;
    std::vector<SentValueRequest> m_requests;
    // The library's rectangle of the next selection announced: a single line from (10, 20) to (5, 40).
    CommonRectAnswer m_commonRect = {1, 1, {10, 20, 5, 40}};
};

// Id 35104 is the edit, 35105 its plus and 32951 its minus button, and 32952 sets the value to 0.
// The plus button stops at 999: 998 plus one sends 999, and a further plus sends nothing. A button
// at its end of the range is greyed.
TEST_F(SevaMainFrameScreenTest, TheValueEditAndItsButtonsApplyTheirValueAndStopAtTheEnds)
{
    EXPECT_EQ(Enabled(35104), 0) << "no screen window";
    EXPECT_EQ(Enabled(35105), 0);
    Command(35104);
    EXPECT_TRUE(m_requests.empty());
    OpenScreen(0, 1);
    EXPECT_EQ(Enabled(35104), 1);
    EXPECT_EQ(Enabled(32951), 0) << "the value is 0";
    m_requests.clear();

    m_frame->SetRibbonText(35104, "998");
    Command(35105);
    EXPECT_STREQ(m_frame->RibbonText(35104), "999");
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].message, static_cast<UINT>(WM_SE_SET_VALUE_AND_TARGET));
    EXPECT_EQ(m_requests[0].request.m_Mode, 1);
    EXPECT_EQ(m_requests[0].request.m_Operation, 2);
    EXPECT_EQ(m_requests[0].request.m_Value, 999);
    Command(35105);
    EXPECT_STREQ(m_frame->RibbonText(35104), "999");
    EXPECT_EQ(m_requests.size(), 1u) << "at 999 the plus button changes nothing";
    EXPECT_EQ(Enabled(35105), 0);
    EXPECT_EQ(Enabled(32951), 1);

    // The last request in the list is still the query made by Enabled(32951) above. Finding it
    // there shows that the empty edit sent no value.
    m_frame->SetRibbonText(35104, "");
    Command(35104);
    EXPECT_EQ(m_requests.back().message, static_cast<UINT>(WM_SE_LIST_BY_KIND))
        << "only the minus button's update asked; an empty edit applies nothing";

    Command(32952);
    EXPECT_STREQ(m_frame->RibbonText(35104), "0");
    EXPECT_EQ(m_requests.back().request.m_Operation, 3);
    EXPECT_EQ(m_requests.back().request.m_Value, 0);
}

// The toggle keeps its state between commands: the first press shows image 6 and sends operation
// 0, the second shows image 7 and sends operation 1. Once the library answers 0 to the kind query,
// the toggle is greyed.
TEST_F(SevaMainFrameScreenTest, TheModeToggleSwitchesItsImageAndTheOperation)
{
    OpenScreen(0, 1);
    Command(35102);
    EXPECT_EQ(ModeImage(), 6);
    EXPECT_EQ(m_requests.back().request.m_Operation, 0);
    Command(35102);
    EXPECT_EQ(ModeImage(), 7);
    EXPECT_EQ(m_requests.back().request.m_Operation, 1);
    m_supported = 0;
    EXPECT_EQ(Enabled(35102), 0);
}

TEST_F(SevaMainFrameScreenTest, TheLayerDropDownListsTheActiveScreensOverlays)
{
    // Finding a screen answers its number plus 100, and the record asked for with that answer is
    // named after it, so overlay 7 appears as S107. A name of S7 would mean that the screen number
    // was used where the found value belongs.
    m_projectManager.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_FIND_SCREEN)
                return static_cast<LRESULT>(wParam) + 100;
            if (message == WM_PM_GET_SCREEN_RECORD)
                reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenName().Format("S%d", static_cast<int>(wParam));
            return 1;
        });
    auto* dropDown = dynamic_cast<CBCGPRibbonButton*>(m_frame->GetRibbon().FindByID(35095));
    ASSERT_NE(dropDown, nullptr);
    OpenScreen(0, 1);
    m_frame->ScreenWindowActivated();
    EXPECT_EQ(m_frame->GetToolBoxTarget(), &m_view);
    EXPECT_EQ(dropDown->GetSubItemCount(), 0) << "a screen without overlays";

    AddOverlay(7);
    AddOverlay(8);
    AddOverlay(9);
    m_frame->ScreenWindowActivated();
    // One entry for the screen itself, a separator and three overlays. The ids run on from 32797
    // without counting the separator, so the third overlay, at index 4, has 32800. The first entry
    // ends in text 101 of the string resources, not in a screen name.
    ASSERT_EQ(dropDown->GetSubItemCount(), 5);
    EXPECT_EQ(dropDown->GetSubItem(0)->GetID(), 32797u);
    EXPECT_STREQ(dropDown->GetSubItem(0)->GetText(), "T40391T101");
    EXPECT_TRUE(dropDown->GetSubItem(1)->IsSeparator());
    EXPECT_EQ(dropDown->GetSubItem(2)->GetID(), 32798u);
    EXPECT_STREQ(dropDown->GetSubItem(2)->GetText(), "T403911=7:S107");
    EXPECT_EQ(dropDown->GetSubItem(4)->GetID(), 32800u);
    EXPECT_STREQ(dropDown->GetSubItem(4)->GetText(), "T403913=9:S109");
}

// One open document is used first as kind 2 and then as kind 1, so only the kind makes the
// difference. The manager accepts by answering 1 to WM_PM_ACTIVATE_SCREEN; it answers 0 to
// everything else.
TEST_F(SevaMainFrameScreenTest, TheScreenDialogsAreForBaseAndPopupScreensThatTheManagerAccepts)
{
    m_projectManager.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_PM_ACTIVATE_SCREEN ? 1 : 0; });
    OpenScreen(2, 5);
    EXPECT_EQ(Enabled(33019), 0) << "a library screen";
    Command(33019);
    EXPECT_EQ(m_projectManager.Count(WM_PM_CLOSE_SCREENS_DIALOG), 0);

    m_document.GetScreenRecord().ScreenKind() = 1;
    EXPECT_EQ(Enabled(33012), 1);
    Command(33019);
    Command(33014);
    ASSERT_EQ(m_projectManager.Count(WM_PM_CLOSE_SCREENS_DIALOG), 1);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_CLOSE_SCREENS_DIALOG), std::vector<WPARAM>{111});
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_DUPLICATE_SCREENS_DIALOG), std::vector<WPARAM>{109});

    EXPECT_EQ(Enabled(32885), 1) << "the screen's bit is clear";
    Command(59421);
    Command(32886);
    ASSERT_EQ(m_projectManager.Count(WM_PM_IMPORT_SCREEN_LIST), 1);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_IMPORT_SCREEN_LIST), std::vector<WPARAM>{5});
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_EXPORT_SCREEN_LIST), std::vector<WPARAM>{1});
}

TEST_F(SevaMainFrameScreenTest, ALayoutRectangleGoesToTheActiveViewAndTheSelectionToTheLibrary)
{
    RECT rect = {1, 2, 3, 4};
    // Answered with 1 even without a screen window. The single placement counted below shows that
    // only the second request reached the view.
    EXPECT_EQ(m_frame->SendMessage(WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST, 59397, reinterpret_cast<LPARAM>(&rect)), 1);
    OpenScreen(0, 1);
    EXPECT_EQ(m_frame->SendMessage(WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST, 59397, reinterpret_cast<LPARAM>(&rect)), 1);
    ASSERT_EQ(m_view.m_placements.size(), 1u);
    EXPECT_EQ(m_view.m_placements[0].m_Figure, 0) << "an empty screen holds no figure";
    EXPECT_EQ(m_view.m_placements[0].m_CommandId, 59397);
    EXPECT_EQ(m_view.m_placements[0].m_Rect.bottom, 4);

    EXPECT_EQ(m_frame->SendMessage(WM_CORE_MAIN_SEND_ACTIVE_OBJECTS, 33, 0), 1);
    EXPECT_EQ(m_entities.WParamsOf(WM_SE_QUERY_168), std::vector<WPARAM>{33});

}
TEST_F(SevaMainFrameScreenTest, ASingleLineKeepsItsDirectionWhenItsPositionOrSizeIsTyped)
{
    m_host.SetHubExtra(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_HUB_VALIDATE_INTEGER)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        });
    MessageBoxAnswerer boxes;
    OpenScreen(0, 1);
    m_document.GetSelection().InsertAt(new CObjectGroupItem(77, 0, ""), 0, -1);
    CObjectGroupList selection = m_document.GetSelection();
    m_frame->SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, reinterpret_cast<WPARAM>(&selection), 0);
    // X comes from the first end point, 10. The width is 10 - 5 + 1 = 6 and the height 40 - 20 + 1
    // = 21.
    EXPECT_STREQ(m_frame->RibbonText(59395), "10");
    EXPECT_STREQ(m_frame->RibbonText(59397), "6") << "a line counts both its end points";
    EXPECT_STREQ(m_frame->RibbonText(59398), "21");

    m_frame->SetRibbonText(59395, "30");
    Command(59395);
    ASSERT_EQ(m_view.m_placements.size(), 1u);
    const RECT moved = m_view.m_placements[0].m_Rect;
    EXPECT_EQ(moved.left, 30) << "X moves the first end point";
    EXPECT_EQ(moved.right, 5) << "the second stays";
    EXPECT_STREQ(m_frame->RibbonText(59397), "26");

    m_frame->SetRibbonText(59395, "10");
    // Writing the two fields places nothing; only the command does. With the first end point at
    // 10, the second to its left and a width of 8, the new end is 10 - (8 - 1) = 3.
    m_frame->SetRibbonText(59397, "8");
    Command(59397);
    ASSERT_EQ(m_view.m_placements.size(), 2u);
    EXPECT_EQ(m_view.m_placements[1].m_Rect.left, 10);
    EXPECT_EQ(m_view.m_placements[1].m_Rect.right, 3) << "the second end point lies left: the line grows left";
    EXPECT_EQ(m_view.m_placements[1].m_Rect.bottom, 40);
    EXPECT_EQ(boxes.Count(), 0u);
}

// A new selection's fields are shown when the program next waits for input, at a key or a click, or
// when a command reads them; a field written after the selection keeps what was written.
TEST_F(SevaMainFrameScreenTest, TheLayoutFieldsShowTheLastSelectionAndKeepWhatWasWrittenAfterIt)
{
    OpenScreen(0, 1);
    // Reads the edit's own text. RibbonText would not do here, because reading through it brings a
    // waiting selection into the fields, as the last step of this test shows.
    auto shown = [this](UINT id)
    { return CString(dynamic_cast<CVQRibbonEdit&>(*m_frame->GetRibbon().FindByID(id)).GetEditText()); };
    auto announce = [this](LONG x, LONG y)
    {
        // With the first two fields 0 the sizes are plain differences, 30 wide and 10 high,
        // without the extra one that a line gets.
        m_commonRect = {0, 0, {x, y, x + 30, y + 10}};
        CObjectGroupList selection;
        selection.InsertAt(new CObjectGroupItem(77, 0, ""), 0, -1);
        m_frame->SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, reinterpret_cast<WPARAM>(&selection), 0);
    };
    auto idle = [this] { m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); };

    announce(11, 12);
    announce(21, 22);
    idle();
    EXPECT_STREQ(shown(59395), "21") << "the last of two selections";
    EXPECT_STREQ(shown(59396), "22");
    EXPECT_STREQ(shown(59397), "30");

    announce(31, 32);
    // The write settles one field only: X keeps the 7, while Y still takes 32 from the waiting
    // selection.
    m_frame->SetRibbonText(59395, "7");
    idle();
    EXPECT_STREQ(shown(59395), "7") << "written after the selection";
    EXPECT_STREQ(shown(59396), "32");

    announce(41, 42);
    // The key goes through PreTranslateMessage and is not dispatched, so the fields must have been
    // filled in that call.
    MSG key = {m_frame->GetSafeHwnd(), WM_KEYDOWN, '5', 0, 0, {0, 0}};
    m_frame->PreTranslateMessage(&key);
    EXPECT_STREQ(shown(59395), "41") << "before the key reaches a field";

    announce(51, 52);
    EXPECT_STREQ(m_frame->RibbonText(59398), "10") << "read by a command";
    EXPECT_STREQ(shown(59396), "52");
}
} // namespace

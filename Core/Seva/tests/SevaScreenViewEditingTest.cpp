// Editing a screen with the mouse and keys in the screen editing view, over the installed screen-object
// library, grid-frame manager and undo/redo manager: click, Shift-click and rubber-band selection,
// moves (with Shift's axis lock and Ctrl's copy), handle resizes, placing with the current tool, the
// Delete and Escape keys, and the edit operations with their undo entries, undone and redone. Every
// gesture goes to the view's window as the mouse messages Windows sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/SelectionSummary.h"
#include "MessageBox.h"
#include "OlderCoreSeries.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/CurrentTool.h"
#include "ScreenViewHost.h"

namespace SevaScreenViewEditingTests
{
// The tests take their points within this 400 by 300 screen. Points such as (380, 280) and (390,
// 290) lie right of and below the three rectangles, whose largest right and bottom edges are 330
// and 250, so a press there hits none of them.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// One key ties the setup together: the rectangles are stored under it, the screen record carries
// it as owner key and screen number, and the undo and redo counts are asked for with it.
constexpr uint32_t kKey = 61;
constexpr int kRectangleCount = 3;
// Three rectangles apart from each other.
constexpr RECT kBoxes[kRectangleCount] = {{20, 30, 120, 90}, {150, 40, 260, 140}, {60, 170, 330, 250}};

using View = CSevaScreenView;

// Builds new records on each call, one for each box and in the order of kBoxes. The tests rely on
// that order when they pair m_objects[i] with kBoxes[i].
ScreenViewHost::Records Rectangles()
{
    ScreenViewHost::Records records;
    for (const RECT& box : kBoxes)
    {
        auto record = std::make_shared<RectangleFigureRecord>();
        record->m_TypeCode = TYPE_RECTANGLE;
        record->m_StartPoint = CPoint(box.left, box.top);
        record->m_EndPoint = CPoint(box.right, box.bottom);
        record->m_LineColour = RGB(255, 0, 0);
        record->m_SecondColour = RGB(255, 0, 0);
        record->m_FillPattern = 2;
        record->m_LineWidth = 1;
        records.push_back(record);
    }
    return records;
}

// SendMessage returns after the view's handler has finished, so a test can check modes and objects
// straight after the call. The point travels as two 16-bit words in the LPARAM, as in a real mouse
// message.
void Mouse(View& view, UINT message, UINT flags, CPoint point)
{
    view.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

// The press carries MK_LBUTTON and the release does not, since Windows reports the buttons as they
// are after the event. MK_SHIFT or MK_CONTROL in the flags stays set for both messages.
void Click(View& view, CPoint point, UINT flags = 0)
{
    Mouse(view, WM_LBUTTONDOWN, flags | MK_LBUTTON, point);
    Mouse(view, WM_LBUTTONUP, flags, point);
}

// Press, moves in steps with the button down, release.
void Drag(View& view, CPoint from, CPoint to, UINT flags = 0, int steps = 4)
{
    Mouse(view, WM_LBUTTONDOWN, flags | MK_LBUTTON, from);
    for (int step = 1; step <= steps; ++step)
    {
        // Multiplying before dividing makes the last step land exactly on the end point. A drag of
        // 30 in 4 steps passes 7, 15, 22 and 30; dividing first would stop at 28.
        const CPoint at(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps);
        Mouse(view, WM_MOUSEMOVE, flags | MK_LBUTTON, at);
    }
    Mouse(view, WM_LBUTTONUP, flags, to);
}

// Sends the key's release without a press before it, so the Delete and Escape tests depend on the
// view acting on WM_KEYUP.
void Key(View& view, UINT key)
{
    view.SendMessage(WM_KEYUP, key, 0);
}

// Reads the object's record from the library at the moment of the call, so the result shows what
// an edit really stored. A lookup not answered with 1 gives a box of -1s, which matches no
// expected box and so fails the comparison.
RECT BoxOf(uint32_t reference)
{
    RectangleFigureRecord record;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&record)) != 1)
        return RECT{-1, -1, -1, -1};
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

// RECT has no equality operator of its own, so boxes are compared as text such as "20,30,120,90".
// A failed expectation then prints both boxes in readable form.
std::string Text(const RECT& box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
           std::to_string(box.bottom);
}

CPoint Plus(CPoint point, int dx, int dy)
{
    return CPoint(point.x + dx, point.y + dy);
}

// Moves both corners by the same amount, so the size is kept: the first box shifted by 30, 20
// becomes 50, 50, 150, 110. A move that also changed the size would not match it.
RECT Shifted(const RECT& box, int dx, int dy)
{
    return RECT{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// Keeps the order of the list. The stacking, Delete and Shift-click tests compare that order as
// well as the contents.
std::vector<uint32_t> ReferencesOf(const CObjectGroupList& list)
{
    std::vector<uint32_t> references;
    for (int index = 0; index < list.GetItemCount(); ++index)
        references.push_back(list.GetObjectReference(index));
    return references;
}

// The context is the fixture's m_boxes. The handler notes the box's text there and answers IDOK,
// so a test can count the boxes a gesture raised and no user has to close them.
int MessageBoxAnswer(const AFX_MESSAGEBOX_REQUEST& request, void* context)
{
    static_cast<std::vector<std::string>*>(context)->push_back(request.lpszText);
    return IDOK;
}

// Opens one screen with the three rectangles before each test and closes it afterwards. Tests act
// through m_view, then check the result in the document, in the library's records and in the
// undo/redo manager's counts. A derived fixture can choose another undo/redo manager through the
// constructor.
class ScreenViewEditing : public ::testing::Test
{
protected:
    explicit ScreenViewEditing(ScreenViewHost::UndoManager undo = ScreenViewHost::UndoManager::Installed)
        : m_views(kWidth, kHeight, undo)
    {
    }
    void SetUp() override
    {
        // The handler is set before the host starts and removed after it stops, so boxes raised
        // while the host starts or stops also land in m_boxes.
        AfxSetMessageBoxHandler(MessageBoxAnswer, &m_boxes);
        ASSERT_TRUE(m_views.Start({0, 0, 900, 760}));
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        // Snapping is off because the tests expect exact distances, such as a drag by 5 or a
        // Shift-drag by 10 and 3.
        grid.m_SnapOn = 0;
        grid.m_GridKind = 1;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
        // The rectangles and the screen record must be in place before Open, which is what fills
        // the document's object list. The size check at the end of SetUp confirms that the three
        // arrived.
        m_views.SetScreenObjects(kKey, Rectangles());
        ScreenFileRequest record;
        record.m_OwnerKey = kKey;
        record.ScreenKind() = 0;
        record.ScreenNumber() = static_cast<int32_t>(kKey);
        record.ScreenName() = "Edit";
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        m_views.SetScreenRecord(kKey, record);
        m_view = m_views.Open(record);
        // A fatal check, because the lines after it go through the pointer.
        ASSERT_NE(m_view, nullptr);
        m_document = m_view->GetScreenDocument();
        m_objects = ReferencesOf(*m_document->GetObjectList());
        ASSERT_EQ(m_objects.size(), static_cast<size_t>(kRectangleCount));
    }
    // The current tool's code, section and placement are set through free functions and do not
    // belong to the fixture, so they are put back to 0 here. Otherwise a tool set in one test
    // would still be current in the next.
    void TearDown() override
    {
        m_views.Stop();
        AfxSetMessageBoxHandler(nullptr, nullptr);
        SetCurrentToolCode(0);
        SetCurrentToolSection(0);
        SetCurrentToolPlacement(0);
    }

    std::vector<uint32_t> Selection() const { return ReferencesOf(m_document->GetSelection()); }
    std::vector<uint32_t> Objects() const { return ReferencesOf(*m_document->GetObjectList()); }
    // Ten units in from the top left corner, which is inside the rectangle and away from the
    // corner itself. For the first box this is (30, 40).
    static CPoint Inside(int box) { return CPoint(kBoxes[box].left + 10, kBoxes[box].top + 10); }
    static int32_t Count(UINT message)
    {
        // Starts at -1 so that a manager that writes no count cannot be mistaken for one that
        // reports 0.
        int32_t count = -1;
        SendToSlot(SLOT_UNDO_REDO, message, kKey, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    static int32_t Undos() { return Count(WM_UNDO_GET_UNDO_COUNT); }
    static int32_t Redos() { return Count(WM_UNDO_GET_REDO_COUNT); }
    int ToolState() const { return m_views.Frame()->GetToolState(); }

    // The video-display tool armed in the view, as its tool command arms it.
    void ArmVideoDisplayTool()
    {
        // The tool itself is shared state, while the armed mode belongs to the view, so both have
        // to be set before a press places something. The mode goes back to idle after a placement
        // or a refusal, which is why tests call this again before the next press.
        SetCurrentToolCode(TYPE_VIDEO_DISPLAY);
        SetCurrentToolSection(1);
        SetCurrentToolPlacement(kToolPlacesPart);
        m_view->SetMouseMode(CScrollViewEx::kModeToolArmed);
    }

    ScreenViewHost m_views;
    // The view and its document come from m_views; the fixture only points at them and does not
    // delete them.
    View* m_view = nullptr;
    CScreenDocBase* m_document = nullptr;
    // The references of the starting rectangles in list order. Edits do not update this list, so
    // tests compare Objects() with it to see whether an undo brought the starting state back.
    std::vector<uint32_t> m_objects;
    std::vector<std::string> m_boxes;
};

class ScreenViewEditingArc : public ScreenViewEditing
{
protected:
    // Asks the library's record rather than the view, so the test sees whether starting and ending
    // vertex editing reached the stored figure.
    static int32_t PointEditState(uint32_t reference)
    {
        ArcFigureRecord record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&record));
        return record.m_PointEditState;
    }
};

TEST_F(ScreenViewEditing, AClickSelectsOneObjectAndShiftClicksAddAndRemove)
{
    Click(*m_view, Inside(0));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[0]}));
    Click(*m_view, Inside(1));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[1]})) << "a plain click replaces the selection";

    // A Shift-click adds at the end of the selection, so the expected order is the order of
    // clicking, with the second rectangle before the first.
    Click(*m_view, Inside(0), MK_SHIFT);
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[1], m_objects[0]}));
    Click(*m_view, Inside(1), MK_SHIFT);
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[0]})) << "Shift on a selected object removes it";

    Click(*m_view, CPoint(380, 280));
    EXPECT_TRUE(Selection().empty()) << "a click on no object empties the selection";
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(Undos(), 0) << "selecting changes nothing to undo";
}

TEST_F(ScreenViewEditing, ARubberBandSelectsTheObjectsWhollyInsideIt)
{
    // The band spans 5 to 280 across and 5 to 160 down. It encloses the first two boxes, whose
    // bottoms are at 90 and 140, while the third begins at 170.
    Drag(*m_view, CPoint(5, 5), CPoint(280, 160));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[0], m_objects[1]}))
        << "the third rectangle reaches beyond the band";
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);

    // Released where it was pressed: nothing new is selected and the view is idle.
    Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(380, 280));
    Mouse(*m_view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(390, 290));
    // The mode has to be checked between the move and the release, because the release puts the
    // view back to idle.
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeRubberBand);
    Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(380, 280));
    // The band before this one left two objects selected, so an empty selection shows that the
    // gesture also cleared the old one.
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
}

TEST_F(ScreenViewEditing, ADragMovesTheSelectionWithOneUndoEntryThatUndoAndRedoApply)
{
    // No click comes first: the press on an unselected rectangle selects it and the same drag
    // moves it.
    Drag(*m_view, Inside(0), Plus(Inside(0), 30, 20));
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(Shifted(kBoxes[0], 30, 20)));
    EXPECT_EQ(Text(BoxOf(m_objects[1])), Text(kBoxes[1])) << "an unselected object stays";
    // The drag sends four mouse moves, yet a single entry is kept for the whole gesture.
    EXPECT_EQ(Undos(), 1);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(kBoxes[0]));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[0]})) << "the restored objects are selected";
    EXPECT_EQ(Undos(), 0);
    EXPECT_EQ(Redos(), 1);
    m_view->UndoRedo(FALSE);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(Shifted(kBoxes[0], 30, 20)));

    // The redo before this left one entry, which the first call uses up. The second call finds a
    // count of 0 and must leave both the box and the list as they are.
    m_view->UndoRedo(TRUE);
    m_view->UndoRedo(TRUE); // nothing left: the view does nothing
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(kBoxes[0]));
    EXPECT_EQ(Objects(), m_objects);
}

TEST_F(ScreenViewEditing, WithShiftAMoveKeepsToTheAxisItWentFurtherAlong)
{
    // The pointer goes 10 across and 3 down, so the vertical part is dropped and the box shifts by
    // 10, 0.
    Drag(*m_view, Inside(0), Plus(Inside(0), 10, 3), MK_SHIFT);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(Shifted(kBoxes[0], 10, 0)));
    Click(*m_view, CPoint(380, 280)); // Shift on a selected object would take it out
    // The axis is chosen by distance without regard to sign: 25 down outweighs 4 to the left, so
    // the box shifts by 0, 25.
    Drag(*m_view, Inside(1), Plus(Inside(1), -4, 25), MK_SHIFT);
    EXPECT_EQ(Text(BoxOf(m_objects[1])), Text(Shifted(kBoxes[1], 0, 25)));
}

TEST_F(ScreenViewEditing, AHandleUnderThePointerResizesTheObjectAndUndoGivesItsSizeBack)
{
    Click(*m_view, Inside(0));
    const CPoint corner(kBoxes[0].right, kBoxes[0].bottom);
    // A move without a button has to come before the press. It puts the view over the handle, and
    // the press that follows then resizes the object instead of starting a move or a rubber band.
    Mouse(*m_view, WM_MOUSEMOVE, 0, corner);
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeOverHandle);
    // LoadCursor returns the shared handle of a system cursor, so comparing handles is enough to
    // tell which cursor is set.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENWSE));

    Drag(*m_view, corner, Plus(corner, 40, 30));
    const RECT resized = BoxOf(m_objects[0]);
    // The corner opposite the dragged handle stays put. The dragged one goes from (120, 90) to
    // (160, 120).
    EXPECT_EQ(resized.left, kBoxes[0].left);
    EXPECT_EQ(resized.top, kBoxes[0].top);
    EXPECT_EQ(resized.right, kBoxes[0].right + 40) << Text(resized);
    EXPECT_EQ(resized.bottom, kBoxes[0].bottom + 30) << Text(resized);
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(Undos(), 1);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(kBoxes[0]));
}

TEST_F(ScreenViewEditing, AMoveTheLibraryRefusesLeavesTheEarlierEntriesAlone)
{
    Drag(*m_view, Inside(0), Plus(Inside(0), 5, 5));
    ASSERT_EQ(Undos(), 1);
    // A selection naming an object the library does not know: the move is refused.
    m_document->GetSelection().RemoveAll();
    // The item is handed over to the list; the test does not delete it.
    m_document->GetSelection().InsertAt(new CObjectGroupItem(0x7FFF0001u, 0, CString()), 0, -1);
    // The move is set up by hand with the mode, the start point and then EndMove. A real mouse
    // press would choose a selection from what lies under the pointer and replace the unknown
    // object.
    m_view->SetMouseMode(CScrollViewEx::kModeMoving);
    m_view->GetTrackingRecord().m_StartPoint = CPoint(200, 200);
    m_view->EndMove(CPoint(230, 230), 1, 0);
    EXPECT_EQ(Undos(), 1) << "no entry for the refused move, and the earlier move's entry kept";
    // If the refused move had left an entry or removed the earlier one, this undo would not bring
    // the first rectangle back to its starting place.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(kBoxes[0])) << "the earlier move is still the one undone";
}

TEST_F(ScreenViewEditing, ACtrlDragLeavesTheOriginalAndMovesADuplicate)
{
    Click(*m_view, Inside(0));
    // With Ctrl the drag first duplicates the selection and then moves the duplicate, which ends
    // at 20, 130, 120, 190.
    Drag(*m_view, Inside(0), Plus(Inside(0), 0, 100), MK_CONTROL);
    const std::vector<uint32_t> objects = Objects();
    ASSERT_EQ(objects.size(), m_objects.size() + 1);
    EXPECT_EQ(Text(BoxOf(m_objects[0])), Text(kBoxes[0])) << "the original stays";
    // The duplicate is added at the end of the list, so the last reference is the new one.
    const uint32_t copy = objects.back();
    EXPECT_EQ(Text(BoxOf(copy)), Text(Shifted(kBoxes[0], 0, 100)));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({copy}));
    EXPECT_EQ(Undos(), 2) << "the duplicate's creation and its move";
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);

    // The first undo takes back the move and the second the creation. The selected duplicate is
    // then gone, so the selection ends up empty.
    m_view->UndoRedo(TRUE);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects) << "undoing the creation takes the duplicate out";
    EXPECT_TRUE(Selection().empty());
}

TEST_F(ScreenViewEditing, DeleteRemovesTheSelectionAndUndoRestoresTheWholeListInItsOrder)
{
    // The middle rectangle is chosen on purpose: if undo put it back at the end of the list, the
    // order would differ and the comparison would fail.
    Click(*m_view, Inside(1));
    Key(*m_view, VK_DELETE);
    EXPECT_EQ(Objects(), std::vector<uint32_t>({m_objects[0], m_objects[2]}));
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(Undos(), 1);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects) << "the middle rectangle is back in its place";
    EXPECT_EQ(Text(BoxOf(m_objects[1])), Text(kBoxes[1]));
    m_view->UndoRedo(FALSE);
    EXPECT_EQ(Objects(), std::vector<uint32_t>({m_objects[0], m_objects[2]}));

    // Without a selection the key changes nothing.
    Key(*m_view, VK_DELETE);
    EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(ScreenViewEditing, CopyLeavesTheDocumentCutAndPasteChangeItAndUndoAfterPasteTakesThePasteOut)
{
    Click(*m_view, Inside(0));
    // Clicking and setting up may have touched the flag, so it is cleared here to make the next
    // check speak for the copy alone.
    m_document->SetModifiedFlag(FALSE);
    m_view->CopySelection();
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Objects(), m_objects);

    m_view->PasteObjects();
    EXPECT_TRUE(m_document->IsModified());
    std::vector<uint32_t> objects = Objects();
    ASSERT_EQ(objects.size(), m_objects.size() + 1);
    const uint32_t pasted = objects.back();
    EXPECT_EQ(Selection(), std::vector<uint32_t>({pasted}));
    // One entry after a copy and a paste shows that the copy pushed none.
    EXPECT_EQ(Undos(), 1);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects);
    EXPECT_TRUE(Selection().empty());
    m_view->UndoRedo(FALSE);
    // The list is compared by reference, so redo has to bring the pasted object back under the
    // reference it had before.
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Selection(), std::vector<uint32_t>({pasted})) << "redone, the paste is selected again";

    Click(*m_view, Inside(2));
    m_document->SetModifiedFlag(FALSE);
    m_view->CutSelection();
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(Objects(), std::vector<uint32_t>({m_objects[0], m_objects[1], pasted}));
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), objects) << "undoing the cut restores the list as it was";
}

TEST_F(ScreenViewEditing, StackingStepsReorderTheListAndUndoRestoresIt)
{
    // The end of the list is the front. Bringing the first rectangle forward gives second, third,
    // first; sending the third back then gives third, second, first. Each step has its own entry,
    // so two undos restore the start.
    Click(*m_view, Inside(0));
    m_view->BringToFront();
    EXPECT_EQ(Objects(), std::vector<uint32_t>({m_objects[1], m_objects[2], m_objects[0]}));
    Click(*m_view, Inside(2));
    m_view->SendToBack();
    EXPECT_EQ(Objects(), std::vector<uint32_t>({m_objects[2], m_objects[1], m_objects[0]}));
    m_view->UndoRedo(TRUE);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects);
}

TEST_F(ScreenViewEditing, TheArmedToolPlacesAndSizesARectangleThenTheToolStateDecidesWhatFollows)
{
    SetCurrentToolCode(TYPE_RECTANGLE);
    SetCurrentToolSection(0);
    SetCurrentToolPlacement(kToolPlacesFigure);
    // State 1 arms the tool for one placement and state 3 keeps it armed. The boxes differ by
    // state so that the second does not cover the first: 200, 220, 260, 250 for state 1 and 200,
    // 260, 260, 290 for state 3.
    for (const int state : {1, 3})
    {
        m_views.Frame()->SetToolState(state);
        m_view->SetMouseMode(CScrollViewEx::kModeToolArmed);
        const size_t before = Objects().size();
        const int32_t undos = Undos();
        // For state 1 this point lies inside the third rectangle, so the test also shows that an
        // armed tool places a new object instead of selecting the one underneath.
        Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(200, 200 + 20 * state));
        // The screen view waits for the first drag; the drag then sizes the new object.
        EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModePlacedWaiting);
        Mouse(*m_view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(260, 230 + 20 * state));
        Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(260, 230 + 20 * state));
        const std::vector<uint32_t> objects = Objects();
        ASSERT_EQ(objects.size(), before + 1) << "state " << state;
        const RECT placed = BoxOf(objects.back());
        EXPECT_EQ(placed.left, 200) << Text(placed);
        EXPECT_EQ(placed.top, 200 + 20 * state) << Text(placed);
        EXPECT_EQ(placed.right, 260) << Text(placed);
        EXPECT_EQ(placed.bottom, 230 + 20 * state) << Text(placed);
        EXPECT_EQ(Selection(), std::vector<uint32_t>({objects.back()}));
        // Placing and sizing count as one edit, so the two undos after the loop are enough to
        // remove both rectangles.
        EXPECT_EQ(Undos(), undos + 1);
        if (state == 1)
        {
            EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
            EXPECT_EQ(ToolState(), 0) << "one placement hands the tool box back";
        }
        else
        {
            EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeToolArmed) << "ready for the next";
            EXPECT_EQ(ToolState(), 3);
        }
    }
    m_view->UndoRedo(TRUE);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects);
}

TEST_F(ScreenViewEditing, AVideoDisplayIsRefusedOnALibraryScreen)
{
    // The record is changed after the screen is open: kind 2 takes the place of the 0 from SetUp.
    // The refusal therefore has to follow the kind as it stands when the tool is used.
    ScreenFileRequest record = m_document->GetScreenRecord();
    record.ScreenKind() = 2;
    m_views.SetScreenRecord(kKey, record);
    ArmVideoDisplayTool();
    Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(200, 200));
    Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(200, 200));
    EXPECT_EQ(Objects(), m_objects);
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(Undos(), 0);
}

// The older series' tool boxes offer the video display, but their screens hold none: the placement is
// refused on a base screen with the screen kind's word, before the library is asked to build one.
TEST_F(ScreenViewEditing, AVideoDisplayIsRefusedOnEveryScreenOfASeriesWithoutOne)
{
    const struct
    {
        const char* name;
        const SeriesTable& (*table)();
    } rows[] = {{"Tavo", TavoSeries},
                {"Lobi", LobiSeries},
                {"Mivo", MivoSeries},
                {"Cimo", CimoSeries},
                {"Brax", BraxSeries}};
    for (const auto& row : rows)
    {
        // The scope object lives for one pass of the loop, so each series is in force just for its
        // own row.
        CoreSeriesScope series(row.table());
        m_boxes.clear();
        // The refusal in the pass before left the view idle, so the tool has to be armed again.
        // Without that the press would be a plain click and raise no box.
        ArmVideoDisplayTool();
        Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(200, 20));
        Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(200, 20));
        EXPECT_EQ(Objects(), m_objects) << row.name;
        EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle) << row.name;
        EXPECT_EQ(m_boxes.size(), 1u) << row.name;
        EXPECT_EQ(Undos(), 0) << row.name;
    }
}

// A project of a Seva model whose panels have no video display keeps none: a display copied where
// one is kept is neither placed nor pasted there, with one box each, and the screen stays unchanged.
TEST_F(ScreenViewEditing, AVideoDisplayIsNeitherPlacedNorPastedInAProjectOfAModelWithoutOne)
{
    m_views.Frame()->SetToolState(1);
    ArmVideoDisplayTool();
    Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(200, 20));
    Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(200, 20));
    const std::vector<uint32_t> withDisplay = Objects();
    // One placement adds three entries to the list: the display and the two markers of its group.
    ASSERT_EQ(withDisplay.size(), m_objects.size() + 3);
    m_view->CopySelection();
    // Taken after the first placement, which pushed an entry of its own. The refused placements
    // and pastes must leave this count unchanged.
    const int undos = Undos();
    for (int32_t model : {52, 48})
    {
        // The reply is checked first because the rest of the pass means nothing unless the project
        // really changed its model.
        ASSERT_EQ(1, SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(model), 0));
        m_boxes.clear();
        // The first placement changed the document, so the flag is cleared to let the check at the
        // end of the pass speak for the two refused edits.
        m_document->SetModifiedFlag(FALSE);
        ArmVideoDisplayTool();
        Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(300, 200));
        Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(300, 200));
        m_view->PasteObjects();
        EXPECT_EQ(Objects(), withDisplay) << model;
        EXPECT_EQ(m_boxes.size(), 2u) << model << ": the placement's box and the paste's";
        EXPECT_FALSE(m_document->IsModified()) << model;
        EXPECT_EQ(Undos(), undos) << model;
    }
    ASSERT_EQ(1, SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 54, 0));
    m_boxes.clear();
    // The display copied before the loop is still there to paste after two refusals. The list
    // grows by three again, from 6 entries to 9.
    m_view->PasteObjects();
    EXPECT_EQ(Objects().size(), withDisplay.size() + 3) << "the model with a video display takes the paste";
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ScreenViewEditing, CompositeObjectsLeaveAListTheirNeighboursStay)
{
    ChildObjectRecord marker;
    marker.m_TypeCode = TYPE_POPUP_MARKER;
    marker.m_OwnerKey = kKey;
    marker.m_StartPoint = CPoint(20, 30);
    marker.m_EndPoint = CPoint(21, 31);
    // The marker is new to the library and has to be created there first, while the two rectangles
    // around it are known already and need just an item with their reference.
    CObjectGroupItem* item = ScreenViewHost::CreateObject(marker);
    ASSERT_NE(item, nullptr);
    // The list starts as a copy of the selection and is emptied, so the selection in the document
    // stays untouched.
    CObjectGroupList list(m_document->GetSelection());
    list.RemoveAll();
    list.InsertAt(new CObjectGroupItem(m_objects[0], 0, CString()), 0, -1);
    // The marker goes between the rectangles, so its removal has to leave the items on both sides
    // and their order alone.
    list.InsertAt(item, 0, -1);
    list.InsertAt(new CObjectGroupItem(m_objects[2], 0, CString()), 0, -1);
    m_view->RemoveComposites(list);
    EXPECT_EQ(ReferencesOf(list), std::vector<uint32_t>({m_objects[0], m_objects[2]}));
}

TEST_F(ScreenViewEditing, AVideoDisplayIsPlacedAsOnePartOnABaseScreen)
{
    m_views.Frame()->SetToolState(1);
    ArmVideoDisplayTool();
    Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(200, 20));
    // Read before the button is released: the display and its markers are in the list from the
    // press on, and the release adds nothing more.
    const std::vector<uint32_t> objects = Objects();
    ASSERT_EQ(objects.size(), m_objects.size() + 3) << "the display in its group's markers";
    // The selection counts one object although the list grew by three, since the markers do not
    // count as objects.
    EXPECT_EQ(m_document->GetSelection().GetObjectCount(), 1);
    EXPECT_EQ(m_document->GetSelection().GetGroupShape(), 1) << "grouped as one part";
    EXPECT_EQ(m_document->GetObjectList()->FindSection(static_cast<int>(objects.size()) - 1), 1u);
    EXPECT_TRUE(m_boxes.empty());
    Mouse(*m_view, WM_LBUTTONUP, 0, CPoint(200, 20));
    EXPECT_EQ(Objects(), objects);
    // Checked after the release, when the placement is finished. This single entry covers all
    // three new list entries, as the undo below shows.
    EXPECT_EQ(Undos(), 1) << "the finished part's entry";
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Objects(), m_objects);
}

TEST_F(ScreenViewEditing, EscapeHandsTheToolBoxBack)
{
    // The tool state starts at 1 so that the 0 after Escape shows a change.
    m_views.Frame()->SetToolState(1);
    m_view->SetMouseMode(CScrollViewEx::kModeToolArmed);
    Key(*m_view, VK_ESCAPE);
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(ToolState(), 0);

}

// The mode rule of vertex editing: its own modes pass, a rubber band stays vertex editing, anything
// else ends it.
TEST_F(ScreenViewEditing, ModesDuringVertexEditing)
{
    // No figure is being edited here, so the rows test the rule on the modes alone. From
    // kModePointEdit a request for kModeRubberBand stores kModePointEdit; the same request from
    // kModeIdle stores kModeRubberBand.
    struct Case
    {
        int from;
        int requested;
        int stored;
    };
    const Case cases[] = {
        {CScrollViewEx::kModePointEdit, CScrollViewEx::kModePointEditMoving, CScrollViewEx::kModePointEditMoving},
        {CScrollViewEx::kModePointEdit, CScrollViewEx::kModePointEditDragging,
         CScrollViewEx::kModePointEditDragging},
        {CScrollViewEx::kModePointEditOverHandle, CScrollViewEx::kModePointEdit, CScrollViewEx::kModePointEdit},
        {CScrollViewEx::kModePointEdit, CScrollViewEx::kModeRubberBand, CScrollViewEx::kModePointEdit},
        {CScrollViewEx::kModePointEditOverHandle, CScrollViewEx::kModeRubberBand, CScrollViewEx::kModePointEdit},
        {CScrollViewEx::kModePointEdit, CScrollViewEx::kModeIdle, CScrollViewEx::kModeIdle},
        {CScrollViewEx::kModePointEdit, CScrollViewEx::kModeMoving, CScrollViewEx::kModeMoving},
        {CScrollViewEx::kModeIdle, CScrollViewEx::kModeRubberBand, CScrollViewEx::kModeRubberBand},
        {CScrollViewEx::kModeMoving, CScrollViewEx::kModePointEditMoving, CScrollViewEx::kModePointEditMoving},
    };
    for (const Case& c : cases)
    {
        // The starting mode goes in through a different method, so the expectation below judges
        // the SetMouseMode call that follows it.
        m_view->SetMouseModeAndNotify(c.from);
        m_view->SetMouseMode(c.requested);
        EXPECT_EQ(m_view->GetMouseMode(), c.stored) << "from " << c.from << " asked " << c.requested;
    }
}

TEST_F(ScreenViewEditing, AClickInAGroupTakesTheGroupAndADoubleClickThenTheClickedMemberAlone)
{
    CObjectGroupList members(m_document->GetSelection());
    members.RemoveAll();
    for (int box : {0, 1})
        members.InsertAt(new CObjectGroupItem(m_objects[box], 0, CString()), 0, -1);
    ASSERT_NE(m_document->GroupObjects(members), 0);

    Click(*m_view, Inside(0));
    std::vector<uint32_t> group = Selection();
    // The click hit just the first rectangle, yet both members are selected and counted.
    EXPECT_EQ(m_document->GetSelection().GetObjectCount(), 2) << "the whole group";
    EXPECT_EQ(m_document->GetSelection().GetGroupShape(), 1);

    // The member under the point, though the group's other member lies above it.
    Click(*m_view, Inside(0));
    // Windows sends a double click as a press and release followed by WM_LBUTTONDBLCLK in place of
    // the second press. The presses before it fall on a group that is already selected and must
    // not stop the double click from reaching the member.
    Mouse(*m_view, WM_LBUTTONDOWN, MK_LBUTTON, Inside(0));
    Mouse(*m_view, WM_LBUTTONUP, 0, Inside(0));
    Mouse(*m_view, WM_LBUTTONDBLCLK, MK_LBUTTON, Inside(0));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[0]}));

    // The plain click leaves just the third rectangle selected. Shift-clicking a group member then
    // brings in both members, making three objects, and a second Shift-click takes both out again.
    Click(*m_view, Inside(2));
    Click(*m_view, Inside(1), MK_SHIFT);
    EXPECT_EQ(m_document->GetSelection().GetObjectCount(), 3) << "Shift adds the group to the selection";
    Click(*m_view, Inside(1), MK_SHIFT);
    EXPECT_EQ(Selection(), std::vector<uint32_t>({m_objects[2]})) << "and takes it out again";
}

TEST_F(ScreenViewEditing, TheFramesObjectRequestCreatesTheObjectOfTheRecordAndKeepsTheCurrentTool)
{
    // The tool is set to a type and section that differ from the new object's rectangle and
    // section 0. If the request created the object from the current tool, or left its own tool
    // behind, the checks below would show it.
    SetCurrentToolCode(TYPE_ELLIPSE);
    SetCurrentToolSection(1);
    RectangleFigureRecord record;
    record.m_TypeCode = TYPE_RECTANGLE;
    record.m_StartPoint = CPoint(300, 20);
    record.m_EndPoint = CPoint(340, 60);
    // The item goes in empty and comes back naming the created object, which is how the caller
    // learns its reference.
    CObjectGroupItem item;
    EXPECT_EQ(m_view->GetParentFrame()->SendMessage(WM_CORE_FRAME_OBJECT_REQUEST_6074,
                                                    reinterpret_cast<WPARAM>(&item),
                                                    reinterpret_cast<LPARAM>(&record)),
              1);
    ASSERT_NE(item.GetReference(), 0u);
    EXPECT_EQ(Objects().back(), item.GetReference());
    EXPECT_EQ(m_document->GetObjectList()->FindSection(static_cast<int>(Objects().size()) - 1), 0u);
    EXPECT_EQ(Text(BoxOf(item.GetReference())), "300,20,340,60");
    EXPECT_EQ(CurrentToolCode(), TYPE_ELLIPSE);
    EXPECT_EQ(CurrentToolSection(), 1);

    CObjectGroupList named(m_document->GetSelection());
    named.RemoveAll();
    // The list gets a heap copy because the item itself lives on the stack and is still used by
    // the test.
    named.InsertAt(new CObjectGroupItem(item), 0, -1);
    EXPECT_EQ(m_view->GetParentFrame()->SendMessage(WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0,
                                                    reinterpret_cast<LPARAM>(&named)),
              1);
    // The second request takes the named objects out again, so the list is back to the three
    // starting rectangles.
    EXPECT_EQ(Objects(), m_objects);
}

TEST_F(ScreenViewEditingArc, VertexEditingBracketsItsEntryAndEscapeEndsItWithoutTheToolBox)
{
    ArcFigureRecord arc;
    arc.m_TypeCode = TYPE_ARC;
    arc.m_OwnerKey = kKey;
    arc.m_StartPoint = CPoint(300, 20);
    arc.m_EndPoint = CPoint(380, 100);
    CObjectGroupItem* item = ScreenViewHost::CreateObject(arc);
    ASSERT_NE(item, nullptr);
    // Kept because the item is deleted below, while the reference goes on naming the arc in the
    // library.
    const uint32_t reference = item->GetReference();
    // The document gets a copy of the item, so the original still belongs to the test and is
    // deleted right after.
    ASSERT_TRUE(m_document->InsertObjectCopy(*item, 0));
    delete item;
    m_document->GetSelection().InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);

    m_views.Frame()->SetToolState(1); // the frame hands its state to the view first
    m_view->BeginPointEdit();
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModePointEdit);
    EXPECT_EQ(m_view->GetVertexObject(), reference);
    EXPECT_EQ(PointEditState(reference), POINT_EDIT_VERTICES);
    EXPECT_EQ(Undos(), 1) << "the entry before vertex editing";

    // This point is outside the arc's box, 300 to 380 across and 20 to 100 down, and outside the
    // rectangles. In normal editing such a click would empty the selection.
    Click(*m_view, CPoint(390, 290));
    EXPECT_EQ(Selection(), std::vector<uint32_t>({reference})) << "a click on nothing keeps the edited figure";
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModePointEdit);

    Key(*m_view, VK_ESCAPE);
    EXPECT_EQ(m_view->GetMouseMode(), CScrollViewEx::kModeIdle);
    EXPECT_EQ(m_view->GetVertexObject(), 0u);
    EXPECT_EQ(PointEditState(reference), POINT_EDIT_NORMAL);
    // In the armed-tool case Escape sets the state to 0. Here it must stay at the 1 set above,
    // which is why the test began by setting it.
    EXPECT_EQ(ToolState(), 1) << "ending vertex editing leaves the tool box alone";
}

TEST_F(ScreenViewEditing, TheSelectionReachesTheMainFramesPositionFields)
{
    // Held as a reference, so the fields read at the end are those written by the later
    // notification.
    const SelectionSummary& summary = m_views.Frame()->GetSelectionSummary();
    EXPECT_EQ(m_view->NotifySelectionChanged(), 1) << "an empty selection tells nothing";
    Click(*m_view, Inside(1));
    EXPECT_EQ(m_view->NotifySelectionChanged(), 1);
    // The first two fields hold the left and top of the selected rectangle, here 150 and 40.
    EXPECT_EQ(std::string(summary.FieldText(SelectionSummary::kFirstField)), std::to_string(kBoxes[1].left));
    EXPECT_EQ(std::string(summary.FieldText(SelectionSummary::kFirstField + 1)), std::to_string(kBoxes[1].top));
}

// The same gestures with a recording undo/redo manager: the operation code each edit pushes.
class ScreenViewUndoCodes : public ScreenViewEditing
{
protected:
    // The recording manager keeps the messages it is sent, so this test reads the pushed codes
    // instead of the undo counts the other tests use.
    ScreenViewUndoCodes() : ScreenViewEditing(ScreenViewHost::UndoManager::StandIn) {}
    std::vector<WPARAM> Pushed() const { return m_views.UndoRedo().WParamsOf(WM_UNDO_PUSH); }
};

TEST_F(ScreenViewUndoCodes, EachEditPushesItsOperationCode)
{
    struct Case
    {
        const char* edit;
        std::function<void(View&)> run;
        std::vector<WPARAM> codes;
    };
    // The cases run in this order on one screen and build on each other. Paste copies the
    // duplicate that the copy-move left selected, and front and delete act on the pasted object.
    // The cut can still click the first rectangle: after its move by 5, 5 it begins at (25, 35),
    // and the click goes to (30, 40).
    const std::vector<Case> cases = {
        {"move", [](View& view) { Drag(view, Inside(0), Plus(Inside(0), 5, 5)); },
         {UNDO_OP_MOVE}},
        {"resize",
         [](View& view)
         {
             Click(view, Inside(1));
             const CPoint corner(kBoxes[1].right, kBoxes[1].bottom);
             Mouse(view, WM_MOUSEMOVE, 0, corner);
             Drag(view, corner, Plus(corner, 5, 5));
         },
         {UNDO_OP_RESIZE}},
        {"copy-move", [](View& view)
         { Drag(view, Inside(2), Plus(Inside(2), 0, 20), MK_CONTROL); },
         {UNDO_OP_ADD_OBJECTS, UNDO_OP_MOVE}},
        {"paste",
         [](View& view)
         {
             view.CopySelection();
             view.PasteObjects();
         },
         {UNDO_OP_ADD_OBJECTS}},
        {"front", [](View& view) { view.BringToFront(); }, {UNDO_OP_ORDER}},
        {"delete", [](View& view) { Key(view, VK_DELETE); }, {UNDO_OP_DELETE_OBJECTS}},
        {"cut",
         [](View& view)
         {
             Click(view, Inside(0));
             view.CutSelection();
         },
         {UNDO_OP_DELETE_OBJECTS}},
    };
    for (const Case& c : cases)
    {
        // The recorder keeps the pushes of earlier cases too, so the number so far marks where
        // this case's own codes begin. The rest is compared as a whole, so an extra push fails as
        // surely as a wrong code.
        const size_t before = Pushed().size();
        c.run(*m_view);
        const std::vector<WPARAM> pushed = Pushed();
        EXPECT_EQ(std::vector<WPARAM>(pushed.begin() + static_cast<long>(before), pushed.end()), c.codes) << c.edit;
    }
}
} // namespace SevaScreenViewEditingTests

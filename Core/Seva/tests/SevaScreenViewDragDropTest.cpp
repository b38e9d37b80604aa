// Drag and drop on the screen editing views over the installed screen-object library: the selection
// moved and copied within a view and between two screens' views, palette parts and part designs
// dropped as new objects (with the installed representation manager and part designs), a palette
// figure made as a drawn one, an entry the library makes nothing of refused, foreign data shown with
// the move cursor and refused; the drops are fed with data objects
// made here, as the platform's drag loop runs its own loop, and one drag between two views runs on
// real mouse input.
#include <gtest/gtest.h>

#include <thread>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/CNumberDragSource.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/DragNumbers.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OfferedData.h"
#include "Panes/CSevaPartRepresentationView.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/DragObjectRecord.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "ScreenViewHost.h"

namespace SevaScreenViewDragDropTests
{
// The host and each opened screen's record get this same size, and the drop points used below, at
// most 200 across and 150 down, fall inside it.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// The box is 100 wide and 60 high. The clicks at (30, 40) land 10 right of and 10 below its
// corner, so an object dropped with that anchor has its corner 10 left of and 10 above the drop
// point.
const RECT kBox = {20, 30, 120, 90};

// Each call builds a fresh record, so two objects made from the same box share no state. The box's
// corners become the figure's start and end points, with left and top as the start.
std::shared_ptr<FigureRecord> Rectangle(const RECT& box)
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

// The payload's drag in flight, as the drag source offers it while the platform's loop runs.
class InFlightDrag
{
public:
    // Issues a number for the payload and offers only that number as data, so a view reaches the
    // payload by looking the number up. The payload is registered by its address and has to
    // outlive this object, which is why the tests declare it before the inner block.
    explicit InFlightDrag(DragObjectRecord& payload)
        : m_number(DragNumbers::Issue(&payload)),
          m_offered(DragNumbers::Format(), CNumberDragSource::MakeNumberBlock(static_cast<long>(m_number)))
    {
    }
    // The number stops being valid when the block ends, so a later drag with the same payload
    // needs a new object and gets a number of its own.
    ~InFlightDrag() { DragNumbers::Withdraw(m_number); }
    COleDataObject* Data() { return m_offered.Data(); }

private:
    // Has to stay declared before m_offered: members are initialised in declaration order, and the
    // data block is built from this number.
    uint32_t m_number;
    OfferedData m_offered;
};

// The payload holds the source window and no objects, so what is dragged is the selection that
// window has at the time of the drop. That is why the first test can use one payload for two drags
// with a click between them.
DragObjectRecord SelectionOf(const CScrollViewEx& view)
{
    DragObjectRecord payload;
    payload.m_Kind = DragObjectRecord::kViewSelection;
    payload.m_SourceWindow = view.GetSafeHwnd();
    return payload;
}

// A test opens its screens, clicks to select, wraps a payload in an InFlightDrag and calls the
// view's drag handlers directly. Results are read from three places: the document's list, the
// library's rectangles and the undo messages received by the host's recording window.
class SevaScreenViewDragDropTest : public ::testing::Test
{
protected:
    explicit SevaScreenViewDragDropTest(ScreenViewHost::Designs designs = ScreenViewHost::Designs::None)
        : m_views{kWidth, kHeight, ScreenViewHost::UndoManager::StandIn, designs}
    {
    }

    void SetUp() override
    {
        // A failed start ends the set-up here, and gtest then skips the test body, so no test runs
        // against a host that is not up.
        ASSERT_TRUE(m_views.Start({0, 0, 900, 760}));
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        // With snapping off a drop lands on the exact pixel. The expected rectangles are plain
        // sums of box and offset and would not hold if positions were rounded to a grid.
        grid.m_SnapOn = 0;
        grid.m_GridKind = 1;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
    }
    void TearDown() override { m_views.Stop(); }

    // Returns null when the view cannot be opened. The checks in here are non-fatal because
    // gtest's fatal assertions need a function returning void, so callers must assert the pointer
    // themselves.
    CSevaScreenView* Open(uint32_t key, int objects)
    {
        ScreenViewHost::Records records;
        for (int i = 0; i < objects; ++i)
            records.push_back(Rectangle(kBox));
        // The records are set under the screen's key before the view is opened, because opening is
        // what reads them. With more than one object they would lie exactly on top of each other.
        m_views.SetScreenObjects(key, records);
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        record.ScreenKind() = 0;
        record.ScreenNumber() = static_cast<int32_t>(key);
        record.ScreenName() = "Line";
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        CSevaScreenView* view = m_views.Open(record);
        EXPECT_NE(view, nullptr);
        if (view != nullptr)
        {
            // At zoom 1 a client pixel equals one screen unit, so the points passed to the
            // handlers can be compared directly with object coordinates.
            EXPECT_EQ(1.0f, view->GetViewZoom());
        }
        return view;
    }

    // A click on the point selects what lies under it (no button is down: no drag starts).
    static void Click(CScrollViewEx& view, CPoint point)
    {
        view.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
        view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    // Counts what the document's own list holds, without asking the library. The two can differ:
    // an object deleted straight from the library still counts here.
    static int Objects(CScrollViewEx& view)
    {
        return view.GetScreenDocument()->GetObjectList()->GetObjectCount();
    }

    // The bounding rectangle of the document's n-th object, as the library keeps it.
    static CRect Bounds(CScrollViewEx& view, int n)
    {
        const CObjectGroupList& all = *view.GetScreenDocument()->GetObjectList();
        FigureRecord packet;
        int seen = 0;
        for (int i = 0; i < all.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            all.GetAt(i, item);
            // References up to 100 are passed over without being counted, because the short
            // circuit leaves seen alone for them. For n = 1 the first real object compares 0 with
            // 1 and raises seen to 1, and the second compares 1 with 1 and is taken.
            if (item.GetReference() <= 100 || seen++ != n)
                continue;
            // The copy goes into the section the item has in the document's list, so the packet
            // describes the object as the document does.
            packet.m_Objects.InsertAt(new CObjectGroupItem(item), all.FindSection(i), -1);
            break;
        }
        // The library writes its answer into the packet itself: the start point comes back as the
        // top left corner and the end point as the bottom right one. An n beyond the last object
        // sends an empty packet, so the caller should have checked the count first.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, 79, reinterpret_cast<LPARAM>(&packet));
        return CRect(packet.m_StartPoint.x, packet.m_StartPoint.y, packet.m_EndPoint.x, packet.m_EndPoint.y);
    }

    // Counts over the whole test and over all screens: the messages are not cleared between drags
    // and the screen's key is not looked at. A second drag of the same kind would therefore raise
    // the number to 2.
    int Pushes(uint32_t operation) const
    {
        int count = 0;
        for (const RecordingWindow::Message& message : m_views.UndoRedo().Received())
            if (message.message == WM_UNDO_PUSH && message.wParam == operation)
                ++count;
        return count;
    }

    ScreenViewHost m_views;
};

TEST_F(SevaScreenViewDragDropTest, ADropWithinTheViewMovesTheSelectionOrWithCtrlItsDuplicates)
{
    CSevaScreenView* view = Open(1, 1);
    ASSERT_NE(view, nullptr);
    Click(*view, CPoint(30, 40));
    ASSERT_EQ(1, view->GetScreenDocument()->GetSelection().GetObjectCount());
    DragObjectRecord payload = SelectionOf(*view);
    {
        InFlightDrag drag(payload);
        // Entering the view does two things: it answers with the effect for the keys held, and it
        // stores the entry point as the anchor from which the later drop measures its offset.
        EXPECT_EQ(DROPEFFECT_MOVE, view->OnDragEnter(drag.Data(), MK_LBUTTON, CPoint(30, 40)));
        EXPECT_EQ(CPoint(30, 40), view->GetDragAnchor());
        // The result is 1 for a move as well as for a copy, so it says that the drop was taken and
        // not which effect was carried out. It also differs from -1, the value with which MFC is
        // told to go on to OnDrop.
        EXPECT_EQ(DWORD(1), view->OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                           CPoint(80, 100)));
    }
    EXPECT_EQ(1, Objects(*view));
    // The offset is (80, 100) less (30, 40), that is (50, 60). Added to the box 20, 30, 120, 90 it
    // gives 70, 90, 170, 150.
    EXPECT_EQ(CRect(70, 90, 170, 150), Bounds(*view, 0)) << "moved by the drop point less the click";
    EXPECT_EQ(1, Pushes(UNDO_OP_MOVE));

    // The object's corner is now at (70, 90), so this point hits it at the same inner spot as the
    // first click did.
    Click(*view, CPoint(80, 100));
    {
        InFlightDrag drag(payload);
        EXPECT_EQ(DROPEFFECT_COPY, view->OnDragEnter(drag.Data(), MK_LBUTTON | MK_CONTROL, CPoint(80, 100)));
        EXPECT_EQ(DWORD(1), view->OnDropEx(drag.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                           CPoint(90, 120)));
    }
    ASSERT_EQ(2, Objects(*view));
    EXPECT_EQ(CRect(70, 90, 170, 150), Bounds(*view, 0)) << "the dragged object stays";
    // The offset is now (90, 120) less (80, 100), that is (10, 20), taken from where the object
    // lies after the first move. The duplicate comes after its original in the list, hence index
    // 1.
    EXPECT_EQ(CRect(80, 110, 180, 170), Bounds(*view, 1)) << "its duplicate moves";
    EXPECT_EQ(1, Pushes(UNDO_OP_ADD_OBJECTS));
}

TEST_F(SevaScreenViewDragDropTest, AMoveToAnotherScreenCreatesThereFirstAndThenLeavesTheSourceUndoably)
{
    CSevaScreenView* source = Open(1, 1);
    // The target starts empty, so whatever is counted in it later came from a drop.
    CSevaScreenView* target = Open(2, 0);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    Click(*source, CPoint(30, 40));
    ASSERT_EQ(1, source->GetScreenDocument()->GetSelection().GetObjectCount());
    DragObjectRecord payload = SelectionOf(*source);
    {
        InFlightDrag drag(payload);
        // The source has to be entered first, since its anchor is the one the target subtracts.
        // The target itself is never entered in this drag.
        source->OnDragEnter(drag.Data(), MK_LBUTTON, CPoint(30, 40));
        // This one call makes the objects in the target and also removes them from the source, and
        // both counts are checked straight after it.
        EXPECT_EQ(DWORD(1), target->OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                             CPoint(200, 150)));
    }
    EXPECT_EQ(0, Objects(*source)) << "moved away";
    ASSERT_EQ(1, Objects(*target));
    // (200, 150) less the source's anchor (30, 40) is (170, 110). The box moved by that is 190,
    // 140, 290, 200.
    EXPECT_EQ(CRect(190, 140, 290, 200), Bounds(*target, 0)) << "placed by the drop point less the anchor";
    EXPECT_EQ(1, target->GetScreenDocument()->GetSelection().GetObjectCount()) << "selected in the target";
    EXPECT_EQ(1, Pushes(UNDO_OP_DELETE_OBJECTS)) << "the source's deletion can be undone there";
    EXPECT_EQ(1, Pushes(UNDO_OP_ADD_OBJECTS));

    // A copy leaves the source as it was.
    Click(*target, CPoint(200, 150));
    // The payload now names the target's window, so the roles are swapped: the object just placed
    // at (190, 140) is dragged back to the first screen.
    DragObjectRecord back = SelectionOf(*target);
    {
        InFlightDrag drag(back);
        target->OnDragEnter(drag.Data(), MK_LBUTTON | MK_CONTROL, CPoint(200, 150));
        source->OnDropEx(drag.Data(), DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, CPoint(50, 50));
    }
    EXPECT_EQ(1, Objects(*target));
    EXPECT_EQ(1, Objects(*source));
}

TEST_F(SevaScreenViewDragDropTest, AMoveWhoseCreationYieldsNothingKeepsTheSourcesObjects)
{
    CSevaScreenView* source = Open(1, 1);
    CSevaScreenView* target = Open(2, 0);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    Click(*source, CPoint(30, 40));
    // The library no longer knows the selected object: the target can make no copy of it.
    ScreenObjectRecord gone;
    // Takes over the selection's list of references, which is what the delete message expects.
    gone.m_Objects = source->GetScreenDocument()->GetSelection();
    // The message goes straight to the library and bypasses the document, so the source still
    // lists and selects an object that no longer exists behind its reference.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&gone.m_Objects));
    DragObjectRecord payload = SelectionOf(*source);
    {
        InFlightDrag drag(payload);
        target->OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE, CPoint(200, 150));
    }
    EXPECT_EQ(0, Objects(*target));
    // The source's list still has its entry because the removal depends on the target having made
    // something. Removing first would lose the objects whenever the creation fails.
    EXPECT_EQ(1, Objects(*source)) << "nothing was taken from the source";
    // The direct deletion above pushes nothing either, so zero means that the drop began no
    // removal of its own.
    EXPECT_EQ(0, Pushes(UNDO_OP_DELETE_OBJECTS));
}

TEST_F(SevaScreenViewDragDropTest, ForeignDataShowsTheMoveCursorAndItsDropIsRefused)
{
    CSevaScreenView* view = Open(1, 1);
    ASSERT_NE(view, nullptr);
    Click(*view, CPoint(30, 40));
    DragObjectRecord payload = SelectionOf(*view);
    // The payload exists and its address is real, but no drag number was issued for it. A view
    // that took the text for a pointer would find a usable record and move the object, which the
    // checks after the loop would show.
    const std::string address = std::to_string(reinterpret_cast<uintptr_t>(&payload));
    struct Case
    {
        const char* what;
        CLIPFORMAT format;
        std::string text;
    } cases[] = {
        {"the payload's address as the old numbered format's text", 128, address},
        {"the address in the drag-number format", DragNumbers::Format(), address},
        {"a drag number no drag has", DragNumbers::Format(), "4711"},
        {"plain text", CF_TEXT, "1"},
    };
    for (const Case& c : cases)
    {
        // The terminating zero is appended explicitly so that it is part of the offered block and
        // the text can be read as a C string.
        OfferedData offered(c.format, c.text + '\0');
        EXPECT_EQ(DROPEFFECT_MOVE, view->OnDragEnter(offered.Data(), MK_LBUTTON, CPoint(30, 40))) << c.what;
        EXPECT_EQ(DROPEFFECT_MOVE, view->OnDragOver(offered.Data(), MK_LBUTTON, CPoint(60, 60))) << c.what;
        // The effect shown follows the Ctrl key alone here. The data is judged at the drop, so the
        // cursor says nothing about whether the drop will be accepted.
        EXPECT_EQ(DROPEFFECT_COPY, view->OnDragOver(offered.Data(), MK_LBUTTON | MK_CONTROL, CPoint(60, 60)))
            << c.what;
        // The refusal is DROPEFFECT_NONE, which is 0, and not -1. MFC therefore treats the drop as
        // handled and does not offer it to OnDrop as well.
        EXPECT_EQ(DWORD(DROPEFFECT_NONE),
                  view->OnDropEx(offered.Data(), DROPEFFECT_MOVE, DROPEFFECT_MOVE, CPoint(80, 100)))
            << c.what;
    }
    EXPECT_EQ(1, Objects(*view));
    EXPECT_EQ(CRect(kBox), Bounds(*view, 0));
    EXPECT_EQ(0, Pushes(UNDO_OP_MOVE));
}

TEST_F(SevaScreenViewDragDropTest, APaletteEntryTheLibraryRefusesLeavesTheScreenAndTheToolStateAlone)
{
    CSevaScreenView* view = Open(1, 1);
    ASSERT_NE(view, nullptr);
    struct Kind
    {
        int32_t typeCode;
        BOOL design;
        // Section 0 holds the figures and section 1 the parts. The codes 15 and 16 sit on either
        // side of the boundary between the two, and -1 falls to the parts.
        uint32_t section;
    } kinds[] = {
        {TYPE_RECTANGLE, FALSE, 0},  {16, FALSE, 0}, {15, FALSE, 1}, {-1, FALSE, 1},
        {TYPE_BIT_BUTTON, FALSE, 1}, {513, TRUE, 1}, {525, TRUE, 1}, {543, TRUE, 1},
    };
    for (const Kind& k : kinds)
    {
        EXPECT_EQ(k.design, CScrollViewEx::IsDesignKind(k.typeCode)) << k.typeCode;
        EXPECT_EQ(k.section, CScrollViewEx::ToolSectionOf(k.typeCode)) << k.typeCode;
    }
    // The code of a group marker names no object the library makes.
    DragObjectRecord entry;
    entry.m_Kind = DragObjectRecord::kPaletteEntry;
    entry.m_TypeCode = 15;
    {
        InFlightDrag drag(entry);
        // The drop still answers 1 although nothing is made: the entry was recognised and handled.
        // Refusal with DROPEFFECT_NONE is seen for data that names no drag.
        EXPECT_EQ(DWORD(1), view->OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                           CPoint(50, 60)));
    }
    EXPECT_EQ(1, Objects(*view));
    EXPECT_EQ(CRect(kBox), Bounds(*view, 0));
    // The tool state has to be reset on the failing path too, otherwise the entry's tool would
    // stay chosen after the drop.
    EXPECT_EQ(0, m_views.Frame()->GetToolState()) << "the tool state is back to none";
    EXPECT_EQ(0, Pushes(UNDO_OP_ADD_OBJECTS));
}

TEST_F(SevaScreenViewDragDropTest, APictureFileEntryBecomesTheObjectsTheLibraryReadsFromTheFile)
{
    CSevaScreenView* view = Open(1, 1);
    ASSERT_NE(view, nullptr);
    // What the serializer makes of the file for this screen.
    m_views.SetScreenObjects(1, {Rectangle(RECT{200, 100, 240, 140})});
    DragObjectRecord entry;
    entry.m_Kind = DragObjectRecord::kPaletteEntry;
    // The tag is what marks the entry as a picture file. No type code is set, since the kinds of
    // the new objects come from what is read.
    entry.m_EntryTag = DragObjectRecord::kPictureFileTag;
    entry.m_FilePath = "C:\\Pictures\\Valve.bmp";
    {
        InFlightDrag drag(entry);
        EXPECT_EQ(DWORD(1), view->OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                           CPoint(50, 60)));
    }
    ASSERT_EQ(2, Objects(*view));
    // The object keeps the coordinates it was read with and is not shifted to the drop point (50,
    // 60). It follows the screen's first object, hence index 1.
    EXPECT_EQ(CRect(200, 100, 240, 140), Bounds(*view, 1));
    EXPECT_EQ(1, view->GetScreenDocument()->GetSelection().GetObjectCount()) << "the new object is selected";
    EXPECT_EQ(1, Pushes(UNDO_OP_ADD_OBJECTS));
    EXPECT_TRUE(view->GetScreenDocument()->IsModified());
}

// Real input at a screen point: the pointer moved there, and a button change when given.
void InputAt(POINT screen, DWORD buttonFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen, so the last pixel has
    // to map to 65535. On a screen 1920 wide, x = 1919 gives 65535 and x = 960 gives 32785.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    // Each event carries the move along with the button flags, so a press or release happens at
    // the given point even if the pointer was elsewhere before.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
    SendInput(1, &input, sizeof input);
}

// The result holds for the window's position at the time of the call, so the tests call it after
// the windows have been moved and have settled.
POINT ScreenPoint(const CWnd& view, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(view.GetSafeHwnd(), &point);
    return point;
}

// Runs the message loop while the condition is false, within a generous limit.
template <class Condition> bool PumpUntil(Condition done)
{
    const DWORD limit = GetTickCount() + 8000;
    while (!done() && GetTickCount() < limit)
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            // A dispatched mouse press can start a drag, whose own loop then runs inside this call
            // until the button is released. The time limit is not checked again before that loop
            // returns.
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
    // The condition is asked once more, so one that came true in the last round before the limit
    // still counts as met.
    return done();
}

TEST_F(SevaScreenViewDragDropTest, AMouseDragCarriesTheSelectionToAnotherScreensView)
{
    CSevaScreenView* source = Open(1, 1);
    CSevaScreenView* target = Open(2, 0);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    // The two screens side by side in the frame's client area.
    HWND sourceFrame = source->GetParentFrame()->GetSafeHwnd();
    // Both frames are restored before they are moved, as a maximised child would not keep the
    // given place. The second starts at 430, leaving a gap of 10 beside the first, which is 420
    // wide.
    HWND targetFrame = target->GetParentFrame()->GetSafeHwnd();
    ::ShowWindow(sourceFrame, SW_RESTORE);
    ::ShowWindow(targetFrame, SW_RESTORE);
    ::MoveWindow(sourceFrame, 0, 0, 420, 420, TRUE);
    ::MoveWindow(targetFrame, 430, 0, 420, 420, TRUE);
    m_views.Frame()->SetForegroundWindow();
    const DWORD settled = GetTickCount() + 300;
    // The condition is nothing but elapsed time: it keeps messages flowing for about 300 ms so
    // that moving, activation and painting are finished before the points are worked out.
    PumpUntil([settled] { return GetTickCount() > settled; });
    // Real input goes to whichever window is topmost at the point. If another window covers either
    // view, the test stops here and does not click into it.
    ASSERT_EQ(source->GetSafeHwnd(), WindowFromPoint(ScreenPoint(*source, 30, 40)));
    ASSERT_EQ(target->GetSafeHwnd(), WindowFromPoint(ScreenPoint(*target, 200, 150)));

    // The screen points are worked out on this thread and copied into the other one, which then
    // only sends input and touches no window.
    const POINT press = ScreenPoint(*source, 30, 40);
    const POINT drop = ScreenPoint(*target, 200, 150);
    InputAt(press, 0);
    InputAt(press, MOUSEEVENTF_LEFTDOWN);
    // The drag runs its own loop on this thread: the rest of the gesture comes from another one.
    std::thread hand(
        [press, drop]
        {
            // Gives this thread time to dispatch the press and get the drag under way before the
            // pointer starts to move.
            Sleep(300);
            for (int step = 1; step <= 10; ++step)
            {
                // Multiplying before dividing keeps the integer steps even: over a distance of
                // 600, step 3 adds 180. Step 10 gives exactly the drop point.
                InputAt(
                    POINT{press.x + (drop.x - press.x) * step / 10, press.y + (drop.y - press.y) * step / 10},
                    0);
                Sleep(40);
            }
            // The last move should have been handled by the target before the button goes up. The
            // whole gesture takes about 0.9 seconds, well within the 8 seconds of PumpUntil.
            Sleep(200);
            InputAt(drop, MOUSEEVENTF_LEFTUP);
        });
    const bool moved = PumpUntil([&] { return Objects(*target) == 1; });
    // The join has to come before the assertion: a failed assertion returns from the test, and
    // destroying a thread that is still joinable ends the whole process.
    hand.join();
    ASSERT_TRUE(moved) << "the target took the dragged object";
    EXPECT_EQ(0, Objects(*source));
    // A drag begins only after the pointer has left the drag distance, so the entry point need not
    // be the pressed point (30, 40). The expected box is therefore built from the anchor the
    // source really stored.
    const CPoint anchor = source->GetDragAnchor();
    EXPECT_EQ(CRect(kBox.left + 200 - anchor.x, kBox.top + 150 - anchor.y, kBox.right + 200 - anchor.x,
                    kBox.bottom + 150 - anchor.y),
              Bounds(*target, 0))
        << "moved by the drop point less the point at which the drag entered the source";
}

TEST_F(SevaScreenViewDragDropTest, AMouseClickOnAnObjectSelectsItWithoutADrag)
{
    CSevaScreenView* view = Open(1, 1);
    ASSERT_NE(view, nullptr);
    m_views.Frame()->SetForegroundWindow();
    const DWORD shown = GetTickCount() + 300;
    PumpUntil([shown] { return GetTickCount() > shown; });
    const POINT press = ScreenPoint(*view, 30, 40);
    ASSERT_EQ(view->GetSafeHwnd(), WindowFromPoint(press));
    InputAt(press, 0);
    InputAt(press, MOUSEEVENTF_LEFTDOWN);
    // Press and release are both queued before any message is pumped, and the pointer does not
    // move between them, so the drag distance is never exceeded.
    InputAt(press, MOUSEEVENTF_LEFTUP);
    const DWORD settled = GetTickCount() + 500;
    PumpUntil([settled] { return GetTickCount() > settled; });
    EXPECT_EQ(1, view->GetScreenDocument()->GetSelection().GetObjectCount());
    // An idle mode shows that the view itself got the button release. Had a drag loop consumed it,
    // the view would still be waiting for it.
    EXPECT_EQ(CScrollViewEx::kModeIdle, view->GetMouseMode()) << "the release reached the view";
    EXPECT_EQ(CRect(kBox), Bounds(*view, 0));
    EXPECT_EQ(0, Pushes(UNDO_OP_MOVE)) << "a release within the drag distance is no drag";
}

// Palette entries dropped on a view over the installed screen-object library, representation
// manager with the installed part designs, and undo/redo manager.
class SevaScreenViewPaletteDropTest : public SevaScreenViewDragDropTest
{
protected:
    SevaScreenViewPaletteDropTest() : SevaScreenViewDragDropTest(ScreenViewHost::Designs::Installed) {}

    static DragObjectRecord PaletteEntry(int32_t typeCode, int32_t design)
    {
        DragObjectRecord entry;
        entry.m_Kind = DragObjectRecord::kPaletteEntry;
        entry.m_TypeCode = typeCode;
        entry.m_SecondCode = 0; // a design category, not a user library
        entry.m_DesignNumber = design;
        return entry;
    }
    static LRESULT Drop(CScrollViewEx& view, DragObjectRecord& entry, CPoint point)
    {
        // No OnDragEnter comes first: a palette entry has no position of its own, so the drop
        // point alone decides the placement and no anchor is needed.
        InFlightDrag drag(entry);
        return view.OnDropEx(drag.Data(), DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE, point);
    }
    // The objects of a list, group markers left out.
    static std::vector<uint32_t> References(const CObjectGroupList& list)
    {
        // The list's order is kept, and the tests rely on it: the first key of a keypad and the
        // display of an alarm list are both expected at index 0.
        std::vector<uint32_t> references;
        for (int index = 0; index < list.GetItemCount(); ++index)
            if (KindAt(list, index) == ITEM_OBJECT || KindAt(list, index) == ITEM_GROUPED_OBJECT)
                references.push_back(list.GetObjectReference(index));
        return references;
    }
    static int KindAt(const CObjectGroupList& list, int index)
    {
        CObjectGroupItem item;
        int kind = -1;
        list.GetItemKind(index, item, kind);
        return kind;
    }
    // The library fills the record through an untyped address, so the caller must choose the
    // record type that belongs to the object's kind. If the call fails, the expectation reports it
    // and an unfilled record is returned, as a fatal assertion is not possible in a function with
    // a result.
    template <class Record> static Record RecordOf(uint32_t reference)
    {
        Record record;
        EXPECT_NE(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&record)));
        return record;
    }
    static int32_t Undos(uint32_t key)
    {
        // Starts at -1 so that a message nobody answers cannot be mistaken for a true count of 0.
        int32_t count = -1;
        SendToSlot(SLOT_UNDO_REDO, WM_UNDO_GET_UNDO_COUNT, key, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    int ToolState() const { return m_views.Frame()->GetToolState(); }
};

TEST_F(SevaScreenViewPaletteDropTest, ALampEntryBecomesALampInTheEntrysDesignSelectedAndUndoable)
{
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    CScreenDocBase* document = view->GetScreenDocument();
    constexpr int32_t kRoundLamp = 2;
    DragObjectRecord entry = PaletteEntry(TYPE_LAMP, kRoundLamp);
    EXPECT_EQ(1, Drop(*view, entry, CPoint(50, 60)));

    const std::vector<uint32_t> objects = References(*document->GetObjectList());
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(1, document->GetObjectList()->GetObjectCountInSection(1)) << "a part goes to the parts' section";
    EXPECT_EQ(objects, References(document->GetSelection())) << "the new lamp is the selection";
    const LampRecord lamp = RecordOf<LampRecord>(objects[0]);
    EXPECT_EQ(TYPE_LAMP, lamp.m_TypeCode);
    EXPECT_EQ(CPoint(50, 60), lamp.m_StartPoint) << "placed at the drop point";
    // The owner key is the key of the screen the lamp was dropped on, 1 here.
    EXPECT_EQ(1u, lamp.m_OwnerKey);
    EXPECT_EQ(uint32_t(kRoundLamp), lamp.PartAppearanceRecord::m_DesignNumbers[0]) << "in the dragged design";
    EXPECT_EQ(1, Undos(1));
    EXPECT_EQ(0, ToolState()) << "the tool state is back to none";
    EXPECT_TRUE(document->IsModified());
    // The drop passes its design through the view's tracking record, which outlives the drop. Left
    // in place, design 2 would also be applied to the next part placed with a tool.
    EXPECT_EQ(0, view->GetTrackingRecord().m_RequestedDesign) << "a later tool placement asks for no design";
    EXPECT_EQ(-1, view->GetTrackingRecord().m_PictureImportFlag) << "and brings no pictures";

    view->UndoRedo(TRUE);
    EXPECT_TRUE(References(*document->GetObjectList()).empty()) << "the undo takes the lamp away";
}

// A figure entry goes through the named creation like a part, and the library makes the figure as if
// it had been drawn with its tool at the drop point: in the figures' section, selected, undoable.
TEST_F(SevaScreenViewPaletteDropTest, AFigureEntryBecomesAFigureAtTheDropPointSelectedAndUndoable)
{
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    CScreenDocBase* document = view->GetScreenDocument();
    const struct
    {
        int32_t typeCode;
        CPoint drop;
    } figures[] = {{TYPE_RECTANGLE, {50, 60}}, {TYPE_ELLIPSE, {120, 40}}, {TYPE_LINE, {200, 150}}};
    int made = 0;
    for (const auto& figure : figures)
    {
        DragObjectRecord entry = PaletteEntry(figure.typeCode, 0);
        EXPECT_EQ(1, Drop(*view, entry, figure.drop)) << figure.typeCode;
        // The selection is read, not the whole list, because each drop replaces it: it holds just
        // the new figure even when two others are already on the screen.
        const std::vector<uint32_t> objects = References(document->GetSelection());
        ASSERT_EQ(1u, objects.size()) << figure.typeCode;
        // No figure is removed inside the loop, so the section's count must run 1, 2, 3 along with
        // made.
        EXPECT_EQ(++made, document->GetObjectList()->GetObjectCountInSection(0))
            << "a figure goes to the figures' section";
        // The three kinds have different record types, so the record is created from the type code
        // and then read through the common FigureRecord base.
        std::unique_ptr<ScreenObjectRecord> kindRecord = KindRecordFactory::Create(figure.typeCode);
        ASSERT_NE(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, objects[0], reinterpret_cast<LPARAM>(kindRecord.get())))
            << "the library keeps a figure of the entry's kind";
        // Casting to a reference throws if the factory made something other than a figure, so a
        // wrong record type cannot go on unnoticed.
        const auto& record = dynamic_cast<const FigureRecord&>(*kindRecord);
        EXPECT_EQ(figure.typeCode, record.m_TypeCode);
        EXPECT_EQ(figure.drop, record.m_StartPoint) << "placed at the drop point";
        EXPECT_EQ(1u, record.m_OwnerKey);
        // The entry carries no size, so the library has to supply one. Equal points would mean a
        // figure without extent.
        EXPECT_NE(record.m_StartPoint, record.m_EndPoint) << "a figure the user can see and grab";
        EXPECT_EQ(0, ToolState()) << "the tool state is back to none";
    }
    EXPECT_EQ(0, document->GetObjectList()->GetObjectCountInSection(1));
    // Each drop is an undo step of its own, so one undo further down leaves two of the three
    // figures.
    EXPECT_EQ(3, Undos(1));
    EXPECT_TRUE(document->IsModified());
    view->UndoRedo(TRUE);
    EXPECT_EQ(2u, References(*document->GetObjectList()).size()) << "the undo takes the last figure away";
}

TEST_F(SevaScreenViewPaletteDropTest, AUserLibraryEntryBringsItsDesignPicturesAndVariantToTheNewPart)
{
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    DragObjectRecord entry = PaletteEntry(TYPE_METER, 0);
    entry.m_SecondCode = 1; // a user library: the two texts name the design pictures
    entry.m_NameText = "Dials\\Half_on.bmp";
    entry.m_SecondText = "Dials\\Half_off.bmp";
    // The value is 0x7FFF0010. Its low 16 bits are 16, and the filled high half shows that those
    // bits do not reach the part.
    entry.m_Variant = 0x7FFF0000 | 16; // the half-circle dial in the low half
    EXPECT_EQ(1, Drop(*view, entry, CPoint(40, 30)));
    const std::vector<uint32_t> objects = References(*view->GetScreenDocument()->GetObjectList());
    ASSERT_EQ(1u, objects.size());
    MeterRecord meter = RecordOf<MeterRecord>(objects[0]);
    EXPECT_EQ(TYPE_METER, meter.m_TypeCode);
    EXPECT_EQ(1, meter.m_PictureImportFlag);
    // The first text becomes picture 0 and the second picture 1, so swapping them in the entry
    // would swap the part's two pictures.
    EXPECT_STREQ("Dials\\Half_on.bmp", meter.m_DesignPictureFiles[0]);
    EXPECT_STREQ("Dials\\Half_off.bmp", meter.m_DesignPictureFiles[1]);
    EXPECT_EQ(16, meter.m_NamedRecordWord) << "the variant's low half is the part's variant word";
    EXPECT_EQ(1, Undos(1));
}

TEST_F(SevaScreenViewPaletteDropTest, AKeypadEntryBecomesItsDesignsKeysGroupedAsOnePart)
{
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    CScreenDocBase* document = view->GetScreenDocument();
    constexpr int32_t kDigits = 40; // three keys: 1, 2 and 3
    DragObjectRecord entry = PaletteEntry(TYPE_KEYPAD_DESIGN, kDigits);
    EXPECT_EQ(1, Drop(*view, entry, CPoint(100, 80)));

    const std::vector<uint32_t> objects = References(*document->GetObjectList());
    // The list also holds the group's markers, which References leaves out, so three means the
    // keys alone.
    ASSERT_EQ(3u, objects.size());
    EXPECT_EQ(objects, References(document->GetSelection()));
    EXPECT_EQ(ITEM_GROUP_BEGIN, KindAt(document->GetSelection(), 0)) << "the keys are grouped as one part";
    const char* labels[] = {"1", "2", "3"};
    for (size_t k = 0; k < objects.size(); ++k)
    {
        KeyButtonRecord key = RecordOf<KeyButtonRecord>(objects[k]);
        EXPECT_EQ(TYPE_KEY_BUTTON, key.m_TypeCode) << k;
        EXPECT_STREQ(labels[k], key.ModifierText()) << k;
        // The keys are spread out from the drop point, so only the first corner can be expected
        // there. For the others the test checks that none lies left of or above it.
        EXPECT_GE(key.m_StartPoint.x, 100) << "laid out from the drop point";
        EXPECT_GE(key.m_StartPoint.y, 80);
        // Only the first key carries the design number 40 and the others hold 0, so code looking
        // for a keypad's design has to read the first key of the group.
        EXPECT_EQ(k == 0 ? uint32_t(kDigits) : 0u, key.m_SpareKeyWord) << "the keypad's design on its first key";
    }
    // Three objects are made but they form a single undo step, as the undo below takes them away
    // together.
    EXPECT_EQ(1, Undos(1));
    EXPECT_EQ(0, ToolState());

    view->UndoRedo(TRUE);
    EXPECT_TRUE(References(*document->GetObjectList()).empty()) << "one undo takes the whole keypad away";
}

TEST_F(SevaScreenViewPaletteDropTest, AnAlarmListEntryBecomesItsDisplayInTheEntrysDesignAndItsKeys)
{
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    CScreenDocBase* document = view->GetScreenDocument();
    constexpr int32_t kStandardList = 20; // two keys: A1 and A0
    DragObjectRecord entry = PaletteEntry(TYPE_ALARM_LIST_DISPLAY, kStandardList);
    EXPECT_EQ(1, Drop(*view, entry, CPoint(60, 40)));

    const std::vector<uint32_t> objects = References(*document->GetObjectList());
    // Three is one display plus the two keys of design 20. The display comes first, so the loop
    // over the keys starts at 1.
    ASSERT_EQ(3u, objects.size()) << "the display and its two keys";
    EXPECT_EQ(objects, References(document->GetSelection()));
    EXPECT_EQ(ITEM_GROUP_BEGIN, KindAt(document->GetSelection(), 0));
    const AlarmListDisplayRecord display = RecordOf<AlarmListDisplayRecord>(objects[0]);
    EXPECT_EQ(TYPE_ALARM_LIST_DISPLAY, display.m_TypeCode);
    EXPECT_EQ(uint32_t(kStandardList), display.PartAppearanceRecord::m_DesignNumbers[0]) << "in the dragged design";
    for (size_t k = 1; k < objects.size(); ++k)
        EXPECT_EQ(TYPE_KEY_BUTTON, RecordOf<KeyButtonRecord>(objects[k]).m_TypeCode) << k;
    EXPECT_EQ(1, Undos(1));
}

// The parts palette over the installed part designs: its lamp thumbnail, dragged onto the view, becomes
// a lamp in the design the thumbnail shows.
TEST_F(SevaScreenViewPaletteDropTest, ALampOfThePalettesThumbnailsBecomesALampInThatDesign)
{
    // Set up before anything else so that a message box raised at any later step is collected.
    // Whatever it has collected fails the test at the end.
    MessageBoxAnswerer boxes;
    CSevaScreenView* view = Open(1, 0);
    ASSERT_NE(view, nullptr);
    CString userLibraries = InstalledFile("Lib\\UserParts").c_str(); // read at the project's start too
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SCAN_LIBRARY_FOLDER, reinterpret_cast<WPARAM>(&userLibraries), 0);
    // Loaded as a data file, the library only supplies resources and none of its code is run.
    HINSTANCE resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr);
    // The resource handle is global to the module, so the old one is kept and put back once the
    // palette is gone.
    HINSTANCE own = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);
    CWnd parent;
    // The window starts at 910, just right of the 900 wide area given to the host, so the palette
    // does not cover the screen's view.
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 910, 0, 300, 500, nullptr, 0);
    auto* palette = new CSevaPartRepresentationView;
    ASSERT_TRUE(palette->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 480), &parent,
                                AFX_IDW_PANE_FIRST));
    palette->SendMessage(WM_PARTREP_RELOAD, 0, 0);
    palette->KindCombo().SetCurSel(11); // the lamp's place in the kind list
    // Setting a combo box selection from code sends no notification, so the message a user's
    // choice would cause is sent by hand to make the palette react.
    palette->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SEVA_PART_KIND_COMBO, CBN_SELENDOK),
                         reinterpret_cast<LPARAM>(palette->KindCombo().m_hWnd));
    // Place 11 in the list is an assumption about the order of kinds. This check stops the test if
    // the order has changed, before another kind's thumbnails are used.
    ASSERT_EQ(palette->ChosenKind(), TYPE_LAMP);
    // Goes through the libraries until one shows thumbnails for the lamp kind. The second
    // condition ends the loop there and keeps that library chosen.
    for (int library = 0; library < palette->LibraryCombo().GetCount() && palette->ThumbnailList().GetItemCount() == 0;
         ++library)
    {
        palette->LibraryCombo().SetCurSel(library);
        palette->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SEVA_PART_LIBRARY_COMBO, CBN_SELENDOK),
                             reinterpret_cast<LPARAM>(palette->LibraryCombo().m_hWnd));
    }
    ASSERT_GT(palette->ThumbnailList().GetItemCount(), 0) << "the installed lamp designs";
    // MakeDragPayload works from the selected thumbnail, so one has to be selected before it is
    // called.
    palette->ThumbnailList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    DragObjectRecord entry;
    ASSERT_TRUE(palette->MakeDragPayload(entry));
    EXPECT_EQ(1, Drop(*view, entry, CPoint(50, 60)));
    parent.DestroyWindow();
    // The previous handle goes back before the library is freed, so that no resource lookup can
    // reach an unloaded module.
    AfxSetResourceHandle(own);
    ::FreeLibrary(resources);

    const std::vector<uint32_t> objects = References(*view->GetScreenDocument()->GetObjectList());
    ASSERT_EQ(1u, objects.size());
    const LampRecord placed = RecordOf<LampRecord>(objects[0]);
    EXPECT_EQ(TYPE_LAMP, placed.m_TypeCode);
    // Without this check the comparison below could pass with 0 on both sides, which would not
    // show that the design was carried over.
    EXPECT_NE(0, entry.m_DesignNumber) << "the thumbnail's design was found by its name";
    EXPECT_EQ(uint32_t(entry.m_DesignNumber), placed.PartAppearanceRecord::m_DesignNumbers[0]);
    for (const auto& box : boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace SevaScreenViewDragDropTests

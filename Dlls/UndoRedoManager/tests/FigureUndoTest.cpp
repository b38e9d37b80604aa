// Undo and redo of the drawing figures and the popup-screen marker with the installed screen-object
// library: the undo/redo manager keeps a record of each object's own kind, which the object fills and
// takes back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// SetUp creates the stack under this key. A push finds the stack through the record's m_OwnerKey,
// while undo and redo get the key as wParam, so both must carry the same value.
constexpr uint32_t kKey = 7;

// One kind of object to test. make must return a new record on each call, because Read gives the
// record away to the request it builds.
struct FigureCase
{
    const char* name;
    std::function<FigureRecord*()> make;
};

// The type code is a parameter because the class alone does not determine it: ArcFigureRecord, for
// example, serves both 11 and 12. The box from (10, 10) to (60, 40) is the state that undo is
// expected to bring back. The caller owns the record.
template <class Record> FigureRecord* NewFigure(int32_t typeCode)
{
    auto* record = new Record;
    record->m_TypeCode = typeCode;
    record->m_OwnerKey = kKey;
    record->m_StartPoint = CPoint(10, 10);
    record->m_EndPoint = CPoint(60, 40);
    return record;
}

// The static_cast holds because NewFigure has just created exactly this class. The three vertices
// span the same box that NewFigure sets, and m_VertexCount has to be set by hand to agree with the
// array.
FigureRecord* NewPolygon()
{
    auto* polygon = static_cast<MultiPointFigureRecord*>(NewFigure<MultiPointFigureRecord>(2));
    for (CPoint vertex : {CPoint(10, 10), CPoint(60, 10), CPoint(35, 40)})
        polygon->m_Vertices.Add(vertex);
    polygon->m_VertexCount = 3;
    return polygon;
}

class FigureUndoTest : public ::testing::Test
{
protected:
    // A failed ASSERT here leaves SetUp at once and skips the test body, but TearDown still runs,
    // which is why the library handles start as null and are tested there.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projects.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The answer goes into two consecutive 32-bit integers at lParam, 640 and then
                // 480. Other messages to the project manager get 0.
                if (message != WM_PM_GET_SCREEN_DIMENSIONS)
                    return 0;
                reinterpret_cast<int32_t*>(lParam)[0] = 640;
                reinterpret_cast<int32_t*>(lParam)[1] = 480;
                return 1;
            });
        m_core.SetUnscriptedAnswer(1);
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        // Both recording windows are in their slots before the libraries load, so a message sent
        // while loading already finds a receiver. The stack comes last because it needs the undo
        // library's window.
        m_screenObjects = AfxLoadLibrary(InstalledFile("Seva\\SevaScreenEntities.dll").c_str());
        m_undo = AfxLoadLibrary(InstalledFile("Seva\\SevaUndoRedoManager.dll").c_str());
        ASSERT_NE(m_screenObjects, nullptr);
        ASSERT_NE(m_undo, nullptr);
        ASSERT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, kKey), 1);
    }
    void TearDown() override
    {
        // The stack and its library go first, while the screen-object library is still loaded. A
        // null m_undo means that SetUp stopped early and there is no stack to delete.
        if (m_undo != nullptr)
        {
            SendToSlot(SLOT_UNDO_REDO, WM_UNDO_DELETE_STACK, 0, kKey);
            AfxFreeLibrary(m_undo);
        }
        if (m_screenObjects != nullptr)
            AfxFreeLibrary(m_screenObjects);
    }

    // The reference starts at 0 and stays 0 if the service writes none, so callers test the result
    // against 0 and not the message's answer.
    uint32_t Create(FigureRecord& record)
    {
        CObjectGroupItem item;
        ObjectPacket packet(&record, &item);
        uint32_t reference = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                   reinterpret_cast<LPARAM>(&reference));
        return reference;
    }
    // The figure's record as the library hands it out, into a record of the same kind as made.
    FigureRecord* Read(uint32_t reference, const FigureCase& kind)
    {
        // Objects and records are paired by index: the record at 0 is filled from the object at 0.
        // It must already be of the object's own class, since the library fills the record it is
        // given.
        SelectionListRecord request;
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        request.m_Records.Add(TakeOwnership<DataRecord>(kind.make()));
        EXPECT_EQ(
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD_OF_ITEM, 0, reinterpret_cast<LPARAM>(&request)),
            1);
        // The record is taken out of the array before the request is destroyed, so it outlives the
        // request and the caller must delete it.
        return static_cast<FigureRecord*>(request.m_Records.ReleaseAt(0).release());
    }
    // Serves for both undo and redo, which differ only in the message. The list that comes back is
    // not looked at; the tests judge the step by its answer and by the objects themselves.
    LRESULT Step(UINT message)
    {
        CObjectGroupList selected;
        return SendToSlot(SLOT_UNDO_REDO, message, kKey, reinterpret_cast<LPARAM>(&selected));
    }

    // Members are destroyed in reverse order, so the slot table outlives the windows registered in
    // it.
    SlotTableProcess m_process;
    RecordingWindow m_projects, m_core;
    HINSTANCE m_screenObjects = nullptr;
    HINSTANCE m_undo = nullptr;
};

TEST_F(FigureUndoTest, EachFigureKindComesBackAsItWasAndGoesAgainOnRedo)
{
    // The three type codes, 2, 9 and 11, lead to three different record classes in the manager's
    // table.
    const FigureCase cases[] = {
        {"polygon", NewPolygon},
        {"rectangle", [] { return NewFigure<RectangleFigureRecord>(9); }},
        {"arc", [] { return NewFigure<ArcFigureRecord>(11); }},
    };
    // The cases share one stack. Each round undoes and then redoes, which leaves its entry on the
    // undo side; the next round pushes on top of it and so reaches its own entry first.
    for (const FigureCase& kind : cases)
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<FigureRecord> original(kind.make());
        const uint32_t reference = Create(*original);
        ASSERT_NE(reference, 0u);

        // The push carries only the key and the object list. The manager fetches the data itself,
        // so the push must come before the change below for the entry to hold the old box.
        ScreenObjectRecord push;
        push.m_OwnerKey = kKey;
        push.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        ASSERT_EQ(
            SendToSlot(SLOT_UNDO_REDO, WM_UNDO_PUSH, UNDO_OP_PROPERTIES, reinterpret_cast<LPARAM>(&push)), 1)
            << "the manager keeps a record of the figure's kind";

        // The whole record is read, altered and written back, so everything apart from the two
        // points goes back as the library gave it.
        std::unique_ptr<FigureRecord> changed(Read(reference, kind));
        changed->m_StartPoint = CPoint(110, 110);
        changed->m_EndPoint = CPoint(160, 140);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference,
                             reinterpret_cast<LPARAM>(changed.get())),
                  1);

        EXPECT_EQ(Step(WM_UNDO_UNDO), UNDO_RECORDS_RESTORED);
        std::unique_ptr<FigureRecord> undone(Read(reference, kind));
        EXPECT_EQ(undone->m_StartPoint, CPoint(10, 10));
        EXPECT_EQ(undone->m_EndPoint, CPoint(60, 40));
        // Only the polygon passes this cast. Its vertices are in the derived class and would be
        // lost if the entry kept a plainer record. The size is asserted first so that index 2
        // exists.
        if (auto* polygon = dynamic_cast<MultiPointFigureRecord*>(undone.get()))
        {
            ASSERT_EQ(polygon->m_Vertices.GetSize(), 3);
            EXPECT_EQ(polygon->m_Vertices[2], CPoint(35, 40));
        }

        EXPECT_EQ(Step(WM_UNDO_REDO), UNDO_RECORDS_RESTORED);
        std::unique_ptr<FigureRecord> redone(Read(reference, kind));
        EXPECT_EQ(redone->m_StartPoint, CPoint(110, 110));
        EXPECT_EQ(redone->m_EndPoint, CPoint(160, 140));
    }
}

// The marker of a popup screen is moved as the editor moves it; its whole record, the popup screen and
// the owner included, comes back on undo and goes again on redo.
TEST_F(FigureUndoTest, AMovedPopupScreenMarkerComesBackOnUndoAndGoesAgainOnRedo)
{
    // make sets no fields here, so the position, number and name compared below have to come from
    // the library.
    const FigureCase marker = {"popup-screen marker", [] { return new ChildObjectRecord; }};
    // The screen button whose popup screen the marker outlines; it follows the marker's place.
    ScreenButtonRecord owner;
    owner.m_OwnerKey = kKey;
    owner.m_StartPoint = CPoint(10, 10);
    owner.m_EndPoint = CPoint(60, 40);
    owner.m_AppearanceMode = 2; // a plain frame, no design to look up
    // The owner is created first because the marker's record has to name the owner's reference.
    const uint32_t ownerReference = Create(owner);
    ASSERT_NE(ownerReference, 0u);
    ChildObjectRecord placed;
    placed.m_TypeCode = TYPE_POPUP_MARKER;
    placed.m_OwnerKey = kKey;
    placed.m_StartPoint = CPoint(20, 30);
    placed.m_EndPoint = CPoint(120, 90);
    placed.m_PopupScreenNumber = 12;
    placed.m_PopupScreenName = "Keypad";
    placed.m_OwnerTypeCode = owner.m_TypeCode;
    placed.m_OwnerReference = static_cast<int32_t>(ownerReference);
    // The editor places a marker where its owner asks for one (creation mode 1).
    CObjectGroupItem item;
    ObjectPacket packet(&placed, &item);
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, TYPE_POPUP_MARKER, reinterpret_cast<LPARAM>(&packet)),
              1);
    // Here the service reports the new reference through the packet's item, not through lParam as
    // in Create.
    const uint32_t reference = item.GetReference();
    ASSERT_NE(reference, 0u);

    ScreenObjectRecord push;
    push.m_OwnerKey = kKey;
    push.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    ASSERT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_PUSH, UNDO_OP_MOVE, reinterpret_cast<LPARAM>(&push)), 1)
        << "the manager keeps a record of the marker's kind";

    // Markers move only while the view shows them.
    EditorViewOptions view;
    view.m_ShowMarkers = 1;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view));
    // The record describes a displacement by its two points: from (0, 0) to (15, 25). The marker's
    // start goes from (20, 30) to (35, 55) and its end from (120, 90) to (135, 115).
    FigureRecord move;
    move.m_OwnerKey = kKey;
    move.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    move.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    move.m_StartPoint = CPoint(0, 0);
    move.m_EndPoint = CPoint(15, 25);
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_MOVE_OBJECTS, 0, reinterpret_cast<LPARAM>(&move)), 1);
    // Confirms that the move took place; without it the undo check below could pass on a marker
    // that had never left its position.
    std::unique_ptr<FigureRecord> moved(Read(reference, marker));
    ASSERT_EQ(moved->m_StartPoint, CPoint(35, 55));

    EXPECT_EQ(Step(WM_UNDO_UNDO), UNDO_RECORDS_RESTORED);
    std::unique_ptr<FigureRecord> undone(Read(reference, marker));
    // The downcast is valid because Read used the marker case, whose make creates a
    // ChildObjectRecord.
    const auto& back = static_cast<const ChildObjectRecord&>(*undone);
    EXPECT_EQ(back.m_StartPoint, CPoint(20, 30));
    EXPECT_EQ(back.m_EndPoint, CPoint(120, 90));
    EXPECT_EQ(back.m_PopupScreenNumber, 12);
    EXPECT_EQ(back.m_PopupScreenName, CString("Keypad"));
    EXPECT_EQ(back.m_OwnerReference, static_cast<int32_t>(ownerReference));

    EXPECT_EQ(Step(WM_UNDO_REDO), UNDO_RECORDS_RESTORED);
    std::unique_ptr<FigureRecord> redone(Read(reference, marker));
    EXPECT_EQ(redone->m_StartPoint, CPoint(35, 55));
    EXPECT_EQ(redone->m_EndPoint, CPoint(135, 115));
    EXPECT_EQ(static_cast<const ChildObjectRecord&>(*redone).m_PopupScreenName, CString("Keypad"));
}
} // namespace

// The installed undo/redo manager with the installed screen-object library: the records the manager
// takes of a part through the library's selection requests are the part's own, and writing them back
// on undo and redo gives the part the place it had; the screen's size is asked once a step.
#include "InstalledPair.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace UndoScreenObjectsTests
{
constexpr uint32_t kScreenKey = 30;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

class UndoScreenObjects : public InstalledPair
{
protected:
    void SetUp() override
    {
        Load({"Seva\\SevaScreenEntities.dll", "Seva\\SevaUndoRedoManager.dll"});
        ASSERT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, kScreenKey), 1);
    }
    uint32_t CreateLamp(CPoint start)
    {
        LampRecord lamp;
        lamp.m_OwnerKey = kScreenKey;
        lamp.m_StartPoint = start;
        lamp.m_EndPoint = CPoint(start.x + 35, start.y + 24);
        return CreateFromRecord(lamp, 1 << 16);
    }
    static CPoint StartOf(uint32_t lamp)
    {
        LampRecord record;
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, lamp, Ptr(&record)), 1);
        return record.m_StartPoint;
    }
    static void MoveTo(uint32_t lamp, CPoint start)
    {
        LampRecord record;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, lamp, Ptr(&record)), 1);
        record.m_EndPoint = CPoint(record.m_EndPoint.x + start.x - record.m_StartPoint.x,
                                   record.m_EndPoint.y + start.y - record.m_StartPoint.y);
        record.m_StartPoint = start;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, lamp, Ptr(&record)), 1);
    }
};

TEST_F(UndoScreenObjects, UndoAndRedoOfAMoveGiveThePartItsPlaces)
{
    const uint32_t lamp = CreateLamp(CPoint(5, 6));
    ASSERT_NE(lamp, 0u);
    ScreenObjectRecord moved;
    moved.m_OwnerKey = kScreenKey;
    moved.m_Objects.InsertAt(new CObjectGroupItem(lamp, 1 << 16, CString()), 0, -1);
    ASSERT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_PUSH, UNDO_OP_MOVE, Ptr(&moved)), 1);
    MoveTo(lamp, CPoint(50, 60));

    CObjectGroupList restored;
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_UNDO, kScreenKey, Ptr(&restored)), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(StartOf(lamp).x, 5);
    EXPECT_EQ(StartOf(lamp).y, 6);
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_REDO, kScreenKey, Ptr(&restored)), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(StartOf(lamp).x, 50);
    EXPECT_EQ(StartOf(lamp).y, 60);
}

// Each rectangle written back snaps its origin within the screen's size; the size of one screen
// cannot change within the step, so the project manager is asked for it once a step, not once a
// rectangle. A size changed between the steps is the one the next step asks for.
TEST_F(UndoScreenObjects, AStepAsksForTheScreensSizeOnceForAllItsObjects)
{
    int32_t width = 320;
    RecordingWindow projects(
        [&width](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_SCREEN_DIMENSIONS)
                return 0;
            reinterpret_cast<int32_t*>(lParam)[0] = width;
            reinterpret_cast<int32_t*>(lParam)[1] = 240;
            return 1;
        });
    Stand(SLOT_PROJECT_MANAGER, projects);
    const auto startOf = [](uint32_t figure)
    {
        RectangleFigureRecord record;
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, figure, Ptr(&record)), 1);
        return record.m_StartPoint;
    };
    ScreenObjectRecord moved;
    moved.m_OwnerKey = kScreenKey;
    std::vector<uint32_t> figures;
    for (int i = 0; i < 3; ++i)
    {
        RectangleFigureRecord rectangle;
        rectangle.m_OwnerKey = kScreenKey;
        rectangle.m_TypeCode = TYPE_RECTANGLE;
        rectangle.m_StartPoint = CPoint(5 + 50 * i, 6);
        rectangle.m_EndPoint = CPoint(45 + 50 * i, 30);
        figures.push_back(CreateFromRecord(rectangle, 0));
        ASSERT_NE(figures.back(), 0u);
        moved.m_Objects.InsertAt(new CObjectGroupItem(figures.back(), 0, CString()), 0, -1);
    }
    ASSERT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_PUSH, UNDO_OP_MOVE, Ptr(&moved)), 1);
    for (int i = 0; i < 3; ++i)
    {
        RectangleFigureRecord record;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, figures[i], Ptr(&record)), 1);
        record.m_StartPoint.y += 100;
        record.m_EndPoint.y += 100;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, figures[i], Ptr(&record)), 1);
    }

    CObjectGroupList restored;
    const int before = projects.Count(WM_PM_GET_SCREEN_DIMENSIONS);
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_UNDO, kScreenKey, Ptr(&restored)), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(projects.Count(WM_PM_GET_SCREEN_DIMENSIONS) - before, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(startOf(figures[i]), CPoint(5 + 50 * i, 6)) << i;
    width = 200;
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_REDO, kScreenKey, Ptr(&restored)), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(projects.Count(WM_PM_GET_SCREEN_DIMENSIONS) - before, 2) << "asked again in the next step";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(startOf(figures[i]), CPoint(5 + 50 * i, 106)) << i;
}
} // namespace UndoScreenObjectsTests

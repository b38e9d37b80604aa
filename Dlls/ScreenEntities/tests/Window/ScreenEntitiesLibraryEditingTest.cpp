// The installed library through slot 1 as the editor uses it: a screen loaded with the create message,
// aligned, copied, pasted onto another screen, cut and brought back, and deleted; the records read back
// through slot 1 show where every object went.
#include <gtest/gtest.h>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Loads the installed library into a process whose slot table is ready, then works on it with
// messages alone. Rectangles are made on one screen and pasted onto the other; the lists screen
// and pasted carry the references from step to step, so each step builds on the state the one
// before it left. StartOf looks an object up by reference and so tells both where it is and
// whether it still exists.
constexpr uint32_t kScreen = 3;
constexpr uint32_t kOtherScreen = 4;

// The owner key is what ties a list to a screen: pasting into a list with the other key is a paste
// onto the other screen.
FigureRecord EmptyList(uint32_t screen)
{
    FigureRecord record;
    record.m_OwnerKey = screen;
    record.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    return record;
}

// The const is for the caller's convenience only: the library writes through this pointer, as it
// does for the new reference, the copied count and the pasted list.
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_SCREEN_ENTITIES, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

CPoint StartOf(uint32_t reference)
{
    RectangleFigureRecord read;
    // A reference the library cannot read gives (-1, -1), a place none of the boxes here has, so
    // it can stand for a deleted object.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&read)) != 1)
        return CPoint(-1, -1);
    return read.m_StartPoint;
}
} // namespace

TEST(ScreenEntitiesLibraryEditingTest, AlignCopyPasteCutAndBackThroughSlot1)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble projectManager(process.Table());
    projectManager.AddScreen(kScreen, {640, 480, 1.0f});
    projectManager.AddScreen(kOtherScreen, {640, 480, 1.0f});
    std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    // Fatal on failure, since the sends below need the loaded library to answer.
    ASSERT_NE(nullptr, library) << path;

    FigureRecord screen = EmptyList(kScreen);
    // The left edges are 30, 10 and 60, so aligning left must bring all three to 10 and leave the
    // tops at 5, 20 and 40.
    for (const RECT& box : {RECT{30, 5, 50, 15}, RECT{10, 20, 40, 30}, RECT{60, 40, 70, 50}})
    {
        RectangleFigureRecord record;
        record.m_OwnerKey = kScreen;
        record.m_TypeCode = TYPE_RECTANGLE;
        record.m_StartPoint = CPoint(box.left, box.top);
        record.m_EndPoint = CPoint(box.right, box.bottom);
        // Made empty and passed along in the packet; the library fills in the reference, which is
        // later read back from the list that takes the item.
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(&record, item);
        uint32_t reference = 0;
        ASSERT_EQ(1, Send(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet), &reference));
        // Position -1 appends, so index 0 is the first box and index 2 the third.
        screen.m_Objects.InsertAt(item, 0, -1);
    }
    uint32_t first = screen.m_Objects.GetObjectReference(0);
    uint32_t last = screen.m_Objects.GetObjectReference(2);

    EXPECT_EQ(1, Send(WM_SE_ALIGN_LEFT, 0, &screen));
    EXPECT_EQ(CPoint(10, 5), StartOf(first));
    EXPECT_EQ(CPoint(10, 40), StartOf(last));

    // Copying is expected to answer 0, unlike the other edits; the copied count of 3 shows that it
    // worked.
    EXPECT_EQ(0, Send(WM_SE_COPY_OBJECTS, SE_RELEASE_MODE, &screen));
    int32_t count = 0;
    EXPECT_EQ(1, Send(WM_SE_GET_COPIED_COUNT, 0, &count));
    EXPECT_EQ(3, count);
    FigureRecord pasted = EmptyList(kOtherScreen);
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &pasted));
    ASSERT_EQ(3, pasted.m_Objects.GetItemCount());
    uint32_t copy = pasted.m_Objects.GetObjectReference(0);
    EXPECT_GT(copy, last) << "new references";
    EXPECT_EQ(CPoint(10, 5), StartOf(copy)) << "another screen keeps the place";

    // A cut releases the pasted objects; bringing them back registers them again.
    EXPECT_EQ(1, Send(WM_SE_CUT_OBJECTS, SE_RELEASE_MODE, &pasted));
    // Registers the same three references again without adding to the list, so the next paste
    // takes it from 3 to 6.
    EXPECT_EQ(1, Send(WM_SE_REGISTER_OBJECTS, 0, &pasted));
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &pasted));
    EXPECT_EQ(6, pasted.m_Objects.GetItemCount()) << "the cut's buffer pastes once more";

    EXPECT_EQ(1, Send(WM_SE_DELETE_OBJECTS, 0, &pasted.m_Objects));
    EXPECT_EQ(CPoint(-1, -1), StartOf(copy));
    EXPECT_EQ(CPoint(10, 5), StartOf(first)) << "the source screen is not touched";
    // The source objects go while the library that made them is still loaded.
    Send(WM_SE_DELETE_OBJECTS, 0, &screen.m_Objects);
    AfxFreeLibrary(library);
}

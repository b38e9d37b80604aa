// A view held for a request reads the live table: a slot registered or cleared while it is held is
// seen at once, and lookups go on as before when it is gone.
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "SlotTableView.h"

TEST(SlotTableView, AHeldViewSeesSlotsChangedWhileItIsHeldAndLookupsGoOnAfterIt)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    // Two windows with different handles make a change of the slot visible.
    RecordingWindow first, second;
    process.Table().RegisterSlot(SLOT_PROJECT_DB, first.Handle());
    {
        SlotTableView view;
        ASSERT_NE(SlotTableView::Held(), nullptr);
        EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_DB), first.Handle());
        {
            SlotTableView nested; // the outer view stays the one held
            process.Table().RegisterSlot(SLOT_PROJECT_DB, second.Handle());
        }
        // The nested view has ended by now, and its end must not release the outer one.
        EXPECT_NE(SlotTableView::Held(), nullptr);
        EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_DB), second.Handle());
        // Registering null clears the slot, and the held view must show that at once too.
        process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_DB), nullptr);
        // kSlotCount lies just past the last slot, so the lookup must give null.
        EXPECT_EQ(GetSlotWindow(kSlotCount), nullptr);
    }
    EXPECT_EQ(SlotTableView::Held(), nullptr);
    process.Table().RegisterSlot(SLOT_PROJECT_DB, first.Handle());
    EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_DB), first.Handle());
}

TEST(SlotTableView, ALentTableIsHeldForTheRequestAndStaysTheLendersAfterIt)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    RecordingWindow window;
    // The test opens its own read-only mapping and stays its owner: it unmaps and closes it at the
    // end, after the last read through table.
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    ASSERT_NE(mapping, nullptr);
    const auto* table =
        static_cast<const SlotTableLayout*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    ASSERT_NE(table, nullptr);
    // The first round registers the window and the second clears the slot. Lending the same table
    // twice also shows that the end of the first view left it usable.
    for (int request = 0; request < 2; ++request)
    {
        SlotTableView lent(table);
        EXPECT_EQ(SlotTableView::Held(), table) << request;
        process.Table().RegisterSlot(SLOT_CORE, request == 0 ? window.Handle() : nullptr);
        EXPECT_EQ(GetSlotWindow(SLOT_CORE), request == 0 ? window.Handle() : nullptr) << request;
    }
    EXPECT_EQ(SlotTableView::Held(), nullptr);
    // The 0 comes from the second round.
    EXPECT_EQ(table->windows[SLOT_CORE], 0u) << "the lender's view is still mapped";
    {
        // Lending a null table holds nothing.
        SlotTableView nothing(nullptr);
        EXPECT_EQ(SlotTableView::Held(), nullptr);
    }
    UnmapViewOfFile(table);
    CloseHandle(mapping);
}

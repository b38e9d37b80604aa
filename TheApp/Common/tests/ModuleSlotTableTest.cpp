// A library holds its view of the slot table between requests: it reads the live table, lets it go when
// the owner closes the table, and finds the table the owner makes next (every fixture of one test
// program makes, closes and makes the table again in the same process).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr UINT kAsk = WM_USER + 40;

std::string BackingFileOf(SlotTableProcess& process)
{
    return process.Folder() + SlotTableName() + ".IPC";
}

struct WorkerLookup
{
    int slot;
    HWND found;
};

DWORD WINAPI LookUp(void* parameter)
{
    auto* lookup = static_cast<WorkerLookup*>(parameter);
    lookup->found = GetSlotWindow(lookup->slot);
    return 0;
}

// The slot's window as another thread of the process finds it.
HWND LookUpOnWorker(int slot)
{
    WorkerLookup lookup{slot, reinterpret_cast<HWND>(1)};
    HANDLE thread = CreateThread(nullptr, 0, &LookUp, &lookup, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return lookup.found;
}
} // namespace

TEST(ModuleSlotTable, RequestsFollowTheTableThroughCloseAndRemakeOnEveryThread)
{
    RecordingWindow first, second;
    first.SetUnscriptedAnswer(11);
    second.SetUnscriptedAnswer(22);
    EXPECT_EQ(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr) << "no table yet";

    auto process = std::make_unique<SlotTableProcess>();
    ASSERT_TRUE(process->IsReady());
    EXPECT_EQ(GetSlotWindow(SLOT_HUB), process->HubWindow()) << "a lookup from before the table holds nothing";
    process->Table().RegisterSlot(SLOT_MESSAGE_MANAGER, first.Handle());
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, kAsk, 0, 0), 11);
    EXPECT_EQ(LookUpOnWorker(SLOT_MESSAGE_MANAGER), first.Handle());

    std::string backingFile = BackingFileOf(*process);
    process->Table().CloseSlotTable();
    EXPECT_EQ(GetFileAttributesA(backingFile.c_str()), INVALID_FILE_ATTRIBUTES)
        << "no view keeps the closed table's file";
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, kAsk, 0, 0), 0) << "the closed table answers nothing";
    EXPECT_EQ(LookUpOnWorker(SLOT_MESSAGE_MANAGER), nullptr);
    EXPECT_EQ(first.Count(kAsk), 1);
    process.reset();

    SlotTableProcess remade;
    ASSERT_TRUE(remade.IsReady());
    EXPECT_EQ(GetSlotWindow(SLOT_MESSAGE_MANAGER), nullptr) << "nothing of the old table shows";
    remade.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, second.Handle());
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, kAsk, 0, 0), 22);
    EXPECT_EQ(LookUpOnWorker(SLOT_MESSAGE_MANAGER), second.Handle());
    EXPECT_EQ(LookUpOnWorker(SLOT_HUB), remade.HubWindow());
    remade.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, nullptr);
    EXPECT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, kAsk, 0, 0), 0) << "a cleared slot is seen at once";
    EXPECT_EQ(first.Count(kAsk), 1);
    EXPECT_EQ(second.Count(kAsk), 1);
}

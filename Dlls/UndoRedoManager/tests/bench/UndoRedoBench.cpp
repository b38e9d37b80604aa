// The undo/redo manager through its slot: N steps undone and then redone in a row with entries of
// 100, 1,000 and 10,000 objects, and runs of pushes past the stack's depth. Stand-in windows answer
// for the screen-object service and the core as cheaply as they can, so the figures are the manager's.
//   UndoRedoBench.exe
#include <windows.h>

#include <cstdio>

#include "bench/BenchClock.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestWindowClass.h"

namespace
{
constexpr uint32_t kKey = 1;
constexpr int kDepth = 20;

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SE_GET_TYPE_CODES)
    {
        // Every object a line, whose record the manager makes and the "object" leaves as made.
        auto& request = *reinterpret_cast<SelectionListRecord*>(lParam);
        for (int index = 0; index < request.m_Values.GetSize(); ++index)
            request.m_Values[index] = 0;
        return 1;
    }
    if (message >= WM_USER)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeStandIn()
{
    return CreateTestWindow("UndoBenchStandIn", StandInProc, HWND_MESSAGE, 0);
}

LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_UNDO_REDO, message, wParam, lParam);
}

void PushMove(const ScreenObjectRecord& record)
{
    if (Ask(WM_UNDO_PUSH, UNDO_OP_MOVE, reinterpret_cast<LPARAM>(&record)) != 1)
        std::printf("push refused\n");
}

ScreenObjectRecord RecordOf(int objects)
{
    ScreenObjectRecord record;
    record.m_OwnerKey = kKey;
    for (int index = 0; index < objects; ++index)
        record.m_Objects.InsertAt(new CObjectGroupItem(101 + index, 0, ""), 0, -1);
    return record;
}

void UndoThenRedo(int objects)
{
    ScreenObjectRecord record = RecordOf(objects);
    for (int steps : {1, 5, 10, 20})
    {
        Ask(WM_UNDO_CREATE_STACK, 0, kKey);
        for (int push = 0; push < steps; ++push)
            PushMove(record);
        CObjectGroupList out;
        double start = NowMilliseconds();
        for (int step = 0; step < steps; ++step)
            Ask(WM_UNDO_UNDO, kKey, reinterpret_cast<LPARAM>(&out));
        double undone = NowMilliseconds();
        for (int step = 0; step < steps; ++step)
            Ask(WM_UNDO_REDO, kKey, reinterpret_cast<LPARAM>(&out));
        double redone = NowMilliseconds();
        Ask(WM_UNDO_DELETE_STACK, 0, kKey);
        std::printf("%6d objects  N=%2d  undo %9.2f ms (%7.3f ms/step)  redo %9.2f ms (%7.3f ms/step)\n",
                    objects, steps, undone - start, (undone - start) / steps, redone - undone,
                    (redone - undone) / steps);
    }
}

// A run of pushes past the depth, against the pushes that filled the stack; the last tenth of a long
// run shows whether a push gets dearer as the run goes on.
void PushRun(int objects, int length)
{
    ScreenObjectRecord record = RecordOf(objects);
    Ask(WM_UNDO_CREATE_STACK, 0, kKey);
    double start = NowMilliseconds();
    for (int push = 0; push < kDepth; ++push)
        PushMove(record);
    double withinDepth = (NowMilliseconds() - start) / kDepth;
    int tenth = length / 10;
    start = NowMilliseconds();
    double lastTenthStart = start;
    for (int push = 0; push < length; ++push)
    {
        if (push == length - tenth)
            lastTenthStart = NowMilliseconds();
        PushMove(record);
    }
    double end = NowMilliseconds();
    Ask(WM_UNDO_DELETE_STACK, 0, kKey);
    std::printf(
        "%6d objects  %5d pushes past the depth  %9.2f ms (%6.3f ms/push, last tenth %6.3f; within the "
        "depth %6.3f)\n",
        objects, length, end - start, (end - start) / length, (end - lastTenthStart) / tenth, withinDepth);
}
} // namespace

int main()
{
    SlotTableProcess process;
    HWND standIn = MakeStandIn();
    process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, standIn);
    process.Table().RegisterSlot(SLOT_CORE, standIn);
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaUndoRedoManager.dll").c_str());
    if (!process.IsReady() || library == nullptr)
    {
        std::printf("the undo/redo manager did not load\n");
        return 1;
    }
    for (int objects : {100, 1000, 10000})
        UndoThenRedo(objects);
    for (int length : {100, 1000, 10000})
        PushRun(100, length);
    PushRun(1000, 1000);
    AfxFreeLibrary(library);
    DestroyWindow(standIn);
    return 0;
}

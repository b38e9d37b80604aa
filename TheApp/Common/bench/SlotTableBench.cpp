// Times one request through the slot table: SendToSlot to a filled slot and to an empty one, and a
// lookup from a worker thread, beside a SendMessage straight to the window and the request as it is
// made when the table is opened, mapped and closed for each one.
//   SlotTableBench.exe
#include <windows.h>

#include <cstdio>

#include "bench/BenchClock.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestWindowClass.h"

namespace
{
// The costly opening path runs only a hundredth of these, 1,000 requests. Its figure still
// compares with the others, as each is divided by its own count.
constexpr int kRequests = 100000;
constexpr UINT kRequest = WM_USER + 1;

// Answers wParam + 1, so request 0 gives 1 and no request of the benchmark is rightly answered
// with the 0 that an empty slot gives.
LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRequest)
        return wParam + 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A request with the table opened for it alone.
LRESULT SendOpeningTheTable(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SlotTableName());
    if (mapping == nullptr)
        return 0;
    // Stays 0 when the view cannot be mapped. The entry is copied out because the view is gone
    // before the window is used.
    uint32_t entry = 0;
    auto* table =
        static_cast<const SlotTableLayout*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SlotTableLayout)));
    if (table != nullptr)
    {
        entry = table->windows[slot];
        UnmapViewOfFile(table);
    }
    CloseHandle(mapping);
    HWND window = SlotEntryToWindow(entry);
    return window != nullptr ? SendMessageA(window, message, wParam, lParam) : 0;
}

// Reads the clock only around the whole loop, so its cost is spread over all requests: 250 ms for
// 100,000 requests is 2.5 us each. The caller's answer check is inside the timed part, and count
// must not be 0.
template <class Request> double MicrosecondsEach(int count, Request request)
{
    LARGE_INTEGER start = Now();
    for (int i = 0; i < count; ++i)
        request(i);
    return Milliseconds(start) * 1000.0 / count;
}

// Carries the expected window to the worker thread and its results back. It lives on main's stack,
// so main has to wait for the thread before reading it or returning.
struct WorkerRun
{
    double microseconds;
    bool allFound;
    HWND expected;
};

DWORD WINAPI LookUpOnWorker(void* parameter)
{
    auto* run = static_cast<WorkerRun*>(parameter);
    // After one wrong window the && skips the remaining lookups, so the time means something only
    // while allFound is true. The same holds for answered in main.
    run->microseconds = MicrosecondsEach(kRequests, [run](int)
                                         { run->allFound = run->allFound && GetSlotWindow(SLOT_HUB) == run->expected; });
    return 0;
}
} // namespace

int main()
{
    SlotTableProcess process;
    HWND window = CreateTestWindow("SlotTableBenchAnswer", AnswerProc, HWND_MESSAGE, 0);
    if (!process.IsReady() || window == nullptr)
    {
        std::printf("the slot table could not be made\n");
        return 1;
    }
    process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, window);
    bool answered = true;
    const double direct = MicrosecondsEach(kRequests, [&](int i)
                                           { answered = answered && SendMessageA(window, kRequest, i, 0) == i + 1; });
    const double held = MicrosecondsEach(
        kRequests, [&](int i) { answered = answered && SendToSlot(SLOT_MESSAGE_MANAGER, kRequest, i, 0) == i + 1; });
    // Nothing is registered in this slot here, so the right answer is 0, which AnswerProc would
    // not give for these values.
    const double empty = MicrosecondsEach(
        kRequests, [&](int i) { answered = answered && SendToSlot(SLOT_PRINT_MANAGER, kRequest, i, 0) == 0; });
    const double opening = MicrosecondsEach(kRequests / 100, [&](int i) {
        answered = answered && SendOpeningTheTable(SLOT_MESSAGE_MANAGER, kRequest, i, 0) == i + 1;
    });
    WorkerRun worker{0, true, process.HubWindow()};
    HANDLE thread = CreateThread(nullptr, 0, &LookUpOnWorker, &worker, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);

    std::printf("SendToSlot %.3f us, to an empty slot %.3f us, lookup on a worker thread %.3f us; "
                "SendMessage straight %.3f us, with the table opened for each request %.3f us\n",
                held, empty, worker.microseconds, direct, opening);
    std::printf("answers right: %s\n", answered && worker.allFound ? "yes" : "NO");
    DestroyWindow(window);
    // A wrong answer also fails the program, so a script need not read the text.
    return answered && worker.allFound ? 0 : 1;
}

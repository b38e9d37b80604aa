// Starts a program N times and prints the median time from the start to its idle, visible main
// window, and from the close request to the end of its process.
//   StartupBench <program> [runs] [arguments...]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"

namespace
{
struct Run
{
    double startMs;
    double exitMs;
};

struct WindowSearch
{
    DWORD processId;
    HWND window;
};

BOOL CALLBACK FindVisibleTopWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    bool captioned = (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (owner != search->processId || !IsWindowVisible(window) || !captioned || GetWindow(window, GW_OWNER) != nullptr)
        return TRUE;
    search->window = window;
    return FALSE;
}

HWND WaitForMainWindow(const PROCESS_INFORMATION& process, DWORD timeoutMs)
{
    DWORD started = GetTickCount();
    while (GetTickCount() - started < timeoutMs)
    {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            return nullptr;
        // Before the first idle the program is still starting (a splash window may be up).
        if (WaitForInputIdle(process.hProcess, 100) != 0)
            continue;
        WindowSearch search = {process.dwProcessId, nullptr};
        EnumWindows(FindVisibleTopWindow, reinterpret_cast<LPARAM>(&search));
        if (search.window != nullptr)
            return search.window;
        Sleep(5);
    }
    return nullptr;
}

bool RunOnce(const std::string& commandLine, Run& run)
{
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    LARGE_INTEGER begin, idle, closeSent, ended;
    QueryPerformanceCounter(&begin);
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
        return false;
    }
    HWND window = WaitForMainWindow(process, 60000);
    WaitForInputIdle(process.hProcess, 10000);
    QueryPerformanceCounter(&idle);
    bool ok = window != nullptr;
    if (ok)
    {
        QueryPerformanceCounter(&closeSent);
        PostMessageA(window, WM_CLOSE, 0, 0);
        ok = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
        QueryPerformanceCounter(&ended);
        run.startMs = Milliseconds(begin, idle);
        run.exitMs = Milliseconds(closeSent, ended);
    }
    if (!ok)
    {
        std::fprintf(stderr, "%s showed no main window or did not end\n", commandLine.c_str());
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ok;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: StartupBench <program> [runs] [arguments...]\n");
        return 2;
    }
    int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    for (int i = 3; i < argc; ++i)
        commandLine += std::string(" \"") + argv[i] + "\"";

    std::vector<double> starts, exits;
    for (int i = 0; i < runs; ++i)
    {
        Run run;
        if (!RunOnce(commandLine, run))
            return 1;
        starts.push_back(run.startMs);
        exits.push_back(run.exitMs);
    }
    std::printf("%s: %d runs, median start to idle window %.1f ms, median close to exit %.1f ms\n", argv[1], runs,
                Median(starts), Median(exits));
    return 0;
}

// Starts a program N times and prints the median time from the start to its idle, visible main
// window, and from the close request to the end of its process; with a baseline program, each run
// follows one of the baseline's, and the ratios of the pairs are printed too. With --rounds, several
// programs (an older and a newer build) take turns after the baseline in each round, each round
// starting with the next of them, so that none always follows the baseline.
//   StartupBench [--beside <baseline program>] <program> [runs] [arguments...]
//   StartupBench --rounds <runs> <baseline program> <program>...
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
    if (owner != search->processId || !IsWindowVisible(window) || !captioned ||
        GetWindow(window, GW_OWNER) != nullptr)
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
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
    {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
        return false;
    }
    HWND window = WaitForMainWindow(process, 60000);
    WaitForInputIdle(process.hProcess, 10000);
    // A process counts as idle as soon as any of its threads waits for messages, and a main window may
    // show before its start is over: the start ends when the window's own thread answers, from the
    // message loop it waits in. Without this, the close was sent into the rest of the start, and the
    // exit's time held it.
    DWORD_PTR answer = 0;
    if (window != nullptr)
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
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

// One program's runs: its command line and the times of each run.
struct Program
{
    std::string name;
    std::string commandLine;
    std::vector<double> starts, exits;

    bool RunOnce()
    {
        Run run;
        if (!::RunOnce(commandLine, run))
            return false;
        starts.push_back(run.startMs);
        exits.push_back(run.exitMs);
        return true;
    }

    void Print() const
    {
        std::printf("%s: %d runs, median start to idle window %.1f ms, median close to exit %.1f ms\n",
                    name.c_str(), static_cast<int>(starts.size()), Median(starts), Median(exits));
    }
};

double Quantile(std::vector<double> values, double part)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(part * (values.size() - 1) + 0.5)];
}

// The program's start beside the baseline's: the ratio of the medians and of each run to the
// baseline's run of the same round.
void PrintRatios(const Program& program, const Program& base)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < program.starts.size() && i < base.starts.size(); ++i)
        ratios.push_back(program.starts[i] / base.starts[i]);
    std::printf("start ratio of the medians %.2f; of each run to the baseline's run before it: median %.2f, "
                "quartiles %.2f to %.2f, range %.2f to %.2f\n",
                Median(program.starts) / Median(base.starts), Median(ratios), Quantile(ratios, 0.25),
                Quantile(ratios, 0.75), Quantile(ratios, 0.0), Quantile(ratios, 1.0));
}

Program ProgramOf(const char* path)
{
    return {path, std::string("\"") + path + "\""};
}

// The baseline, then every program, in each round; round i starts with program i (in turn).
int RunRounds(int runs, Program& base, std::vector<Program>& programs)
{
    for (int round = 0; round < runs; ++round)
    {
        if (!base.RunOnce())
            return 1;
        for (size_t i = 0; i < programs.size(); ++i)
        {
            if (!programs[(round + i) % programs.size()].RunOnce())
                return 1;
        }
    }
    base.Print();
    for (const Program& program : programs)
    {
        program.Print();
        PrintRatios(program, base);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // The benchmark's own first look at the window list loads its display driver: done here, not
    // inside the first run's time.
    WindowSearch warmUp = {GetCurrentProcessId(), nullptr};
    EnumWindows(FindVisibleTopWindow, reinterpret_cast<LPARAM>(&warmUp));

    if (argc > 4 && std::string(argv[1]) == "--rounds")
    {
        Program base = ProgramOf(argv[3]);
        std::vector<Program> programs;
        for (int i = 4; i < argc; ++i)
            programs.push_back(ProgramOf(argv[i]));
        return RunRounds(std::max(1, atoi(argv[2])), base, programs);
    }
    // With --beside the baseline starts before each run of the program, so that both meet the same load.
    const char* baseline = nullptr;
    if (argc > 2 && std::string(argv[1]) == "--beside")
    {
        baseline = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: StartupBench [--beside <baseline program>] <program> [runs] [arguments...]\n"
                             "       StartupBench --rounds <runs> <baseline program> <program>...\n");
        return 2;
    }
    int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    Program program = ProgramOf(argv[1]);
    for (int i = 3; i < argc; ++i)
        program.commandLine += std::string(" \"") + argv[i] + "\"";
    Program base = ProgramOf(baseline != nullptr ? baseline : "");

    for (int i = 0; i < runs; ++i)
    {
        if ((baseline != nullptr && !base.RunOnce()) || !program.RunOnce())
            return 1;
    }
    if (baseline == nullptr)
    {
        program.Print();
        return 0;
    }
    base.Print();
    program.Print();
    PrintRatios(program, base);
    return 0;
}

// The process's peak working set in megabytes, for the benchmarks that print what a run took beside its
// time. The program links psapi.
#pragma once
#include <windows.h>

#include <psapi.h>

#include <cstddef>

inline size_t PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / (1024 * 1024);
}

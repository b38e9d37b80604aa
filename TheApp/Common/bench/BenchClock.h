// The clock of every benchmark program: the performance counter's readings, and the time between two
// of them (or since one) in seconds or milliseconds.
#pragma once
#include <windows.h>

inline LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

inline double Seconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double Milliseconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    return 1000.0 * Seconds(start, end);
}

inline double Milliseconds(LARGE_INTEGER start)
{
    return Milliseconds(start, Now());
}

// The counter as milliseconds from its own origin, for benchmarks that subtract readings themselves.
inline double NowMilliseconds()
{
    const LARGE_INTEGER origin = {};
    return Milliseconds(origin);
}

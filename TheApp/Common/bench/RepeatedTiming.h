// Work too short for one reading of the clock: it is repeated until the repeats took at least 50 ms
// together (and at least five times), and the median of the repeats is its time, so that a figure of
// a few milliseconds and its floor are both read to a hundredth of a millisecond.
#pragma once
#include <algorithm>
#include <vector>

#include "bench/BenchClock.h"

constexpr double kRepeatedAtLeastMs = 50.0;
constexpr int kRepeatedAtLeast = 5;

template <typename Work> double RepeatedMedianMilliseconds(Work&& work)
{
    std::vector<double> times;
    double total = 0;
    while (total < kRepeatedAtLeastMs || static_cast<int>(times.size()) < kRepeatedAtLeast)
    {
        const LARGE_INTEGER start = Now();
        work();
        times.push_back(Milliseconds(start));
        total += times.back();
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

/*
 * Judges a start and an end time in two passes: first the range of the numbers typed, then, with
 * an end in use, the order of the two. Check returns at the first refusal, so the second pass
 * compares only chosen values already found in range.
 */
#include "ObjectPages/Graph/CalendarAlarmChecks.h"

#include <cstdlib>

namespace
{
// by component: year, month, day, day of week, hour, minute, second
constexpr int kLowest[] = {0, 1, 1, 0, 0, 0, 0};
constexpr int kHighest[] = {99, 12, 31, 6, 23, 59, 59};
} // namespace

int CalendarAlarmChecks::Lowest(int component)
{
    return component >= 0 && component < kComponentCount ? kLowest[component] : 0;
}

int CalendarAlarmChecks::Highest(int component)
{
    return component >= 0 && component < kComponentCount ? kHighest[component] : 0;
}

int CalendarAlarmChecks::ValueOf(const CString& text)
{
    return std::atoi(text);
}

CalendarAlarmChecks::Refusal CalendarAlarmChecks::Check(const Input& input)
{
    const auto outside = [](int component, const CString& text) {
        const int value = ValueOf(text);
        return value < Lowest(component) || value > Highest(component);
    };
    for (int time = 0; time < 2; ++time)
        for (int i = 0; i < kValueCount; ++i)
        {
            const int component = kValueComponents[i];
            const CString& text = time == 0 ? input.start[i] : input.end[i];
            const bool judged = input.used[component] && (time == 0 || input.endUsed);
            // An empty edit is refused even where its component is not chosen or the end is not in
            // use; only the range test depends on those.
            if (text.IsEmpty() || (judged && outside(component, text)))
                return {time, i};
        }
    if (!input.endUsed)
        return {};
    // compared from the year down, as far as the chosen components reach without a gap
    for (int i = 0; i < kValueCount; ++i)
    {
        if (!input.used[kValueComponents[i]])
            return {};
        const int start = ValueOf(input.start[i]);
        const int end = ValueOf(input.end[i]);
        // Start 23/5/10, end 23/4/30: the years tie, then month 4 < 5 refuses {1, 1}; the days are
        // not compared.
        if (end < start)
            return {1, i};
        if (end > start)
            return {};
    }
    return {};
}

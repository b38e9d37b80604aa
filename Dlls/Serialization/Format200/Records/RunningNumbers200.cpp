#include "Format200/Records/RunningNumbers200.h"

#include <array>

namespace ser200
{
namespace
{
uint16_t& Counter(RunningNumber counter)
{
    static std::array<uint16_t, 4> counters = {};
    return counters[static_cast<size_t>(counter)];
}
} // namespace

uint16_t TakeRunningNumber(RunningNumber counter)
{
    return Counter(counter)++;
}

uint16_t NextRunningNumber(RunningNumber counter)
{
    return ++Counter(counter);
}
} // namespace ser200

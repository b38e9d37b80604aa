// The running numbers the format-2.00 records give while the library is loaded: a button's object
// number and its reference number in the cross references, and the selector switch's object number
// and its second number. Each is a 16-bit counter from 0 that the library never resets, so numbers
// keep rising across screens and requests, as the panel's tools numbered them.
#pragma once
#include <cstdint>

namespace ser200
{
enum class RunningNumber
{
    ButtonObject,
    ButtonReference,
    SelectorObject,
    SelectorSecond,
};

// The counter's present value; it then counts up by 1 (the buttons' numbers, from 0).
uint16_t TakeRunningNumber(RunningNumber counter);
// The counter counts up by 1 and gives its new value (the selector switch's numbers, from 1).
uint16_t NextRunningNumber(RunningNumber counter);
} // namespace ser200

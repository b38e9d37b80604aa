// Ties a row of the object list to the trigger condition it shows while online, so that the state of
// the condition, evaluated from the acquired values, marks the right row.
#pragma once
#include <cstdint>

struct TriggerRowLink
{
    int32_t triggerKind = -1;
    int32_t row = -1;
    int32_t triggerState = 0; // 1: the condition is met
    uint32_t triggerNumber = 0;
    int32_t visibleKind = -1;
    uint32_t visibleNumber = 0;
    int32_t visibleRow = -1;
    int32_t visibleState = 0;
};

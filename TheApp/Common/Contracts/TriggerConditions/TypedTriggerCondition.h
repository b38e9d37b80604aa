// The condition of a global script entry as a project that names controller data by tag keeps it: the
// text typed on the trigger page, in the entry's note, which the trigger-condition library never
// holds. The project file and the project's use lists both read the condition from that text.
#pragma once

#include <cstdint>

class FigureTextRecord;
class TriggerConditionSetting;

namespace TypedTriggerCondition
{
// The condition the typed text gives, read by the trigger-condition library on a copy of the entry's
// condition; an address operand the reading left without a handle is looked up by name, as the trigger
// page does in any other project. False when the entry holds no typed text; a text the library refuses
// leaves the condition without operands.
bool Read(const TriggerConditionSetting& trigger, FigureTextRecord& condition);

// The address handle of the typed condition's first operand when that operand is an address, else 0.
uint32_t FirstAddress(const TriggerConditionSetting& trigger);
} // namespace TypedTriggerCondition

// Every part kind a format-2.20 screen stores as the 2.00 list gives it, each in its 2.20 bytes: the
// buttons keep a value after their texts, the commands and the timer lead their header with the trigger
// block, the inputs and the selector switch keep a value and the trigger block after their blocks; the
// other kinds keep their 2.00 bytes. A kind this list makes no 2.20 form of is left out.
#pragma once
#include <cstdint>
#include <vector>

#include "EveryPart200.h"

namespace golden220
{
// Every address the parts and their triggers name is on the device given, station 0.
std::vector<golden200::PartKindRow> EveryPartKind(uint8_t device);
} // namespace golden220

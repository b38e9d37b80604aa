// Every part kind a format-2.20 screen stores as the 2.00 list gives it, each in its 2.20 bytes: the
// buttons keep a value after their texts, the commands and the timer lead their header with the trigger
// block, the inputs, the selector switch and the potentiometer keep a value and the trigger block after
// their blocks, the picture display keeps its size after its display block and the alarm log's log
// block is 12 bytes longer; the other kinds (the lamp among them, whose header's second half 2.20 reads
// as its trigger block) keep their 2.00 bytes. A kind this list makes no 2.20 form of is left out.
#pragma once
#include <cstdint>
#include <vector>

#include "EveryPart200.h"

namespace golden220
{
// Every address the parts and their triggers name is on the device given, station 0.
std::vector<golden200::PartKindRow> EveryPartKind(uint8_t device);
// On the device `on` moves them to, with the values it gives the generated project's parts.
std::vector<golden200::PartKindRow> EveryPartKind(const PartGoldens200::OnDevice& on);
} // namespace golden220

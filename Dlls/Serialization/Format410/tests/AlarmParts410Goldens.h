// The alarm list display and the alarm log of format 4.10 as their layout tables give them, field by
// field, as the first part of a screen at (10, 20), 200 x 120, on a base or popup screen (kinds 0 and
// 1) or a library screen (kind 2, security group 4 in its block), laid out by the layer-design double.
#pragma once
#include <cstdint>
#include <string>

namespace golden410
{
// "Alarms" with rows of 16 dots, two alarm words D300 and D301 and their 32 message numbers (the first
// -1), notification address D40, all on the device given (device 1 unless told); its head carries the
// kind's revision (the 4.10 one unless told: an earlier format's layout is the same).
std::string AlarmListGolden(int screenKind, uint8_t device = 1, uint16_t revision = 10);
// "Log" with rows of 16 dots under a title of 2 x 16 dots, four states, range 100 to 200, columns
// titled T1 to T6 with their numbers and formats, font code 5; its layer design value 9 unless told.
std::string AlarmLogGolden(int screenKind, uint16_t designValue = 9);
// Where each stores its list area, a rectangle in screen points.
constexpr uint32_t kAlarmListAreaAt = 72, kAlarmLogAreaAt = 76;
} // namespace golden410

// The alarm parts of format 2.70 as their layout tables give them, field by field, as the first part of
// a screen at (10, 20), 200 x 120, laid out by the layer-design double. A 2.70 part stores no security
// level, so its bytes are the same on a base, a popup and a library screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden270
{
// "Alarms" ("Line 3", comment flag set) with rows of 16 dots, two alarm words D300 and D301 and their 32
// message numbers (the first -1, then 1001 up; the screens given, then 0, where told), notification
// address D40, all on the device given (device 1 unless told), its popup at (-6, 7) unless told; its tail
// of 8 bytes without a size code.
std::string AlarmListGolden(uint8_t device = 1, int16_t popupX = -6, int16_t popupY = 7,
                            const std::vector<uint16_t>& screens = {});
// Where it stores its list area, a rectangle in screen points.
constexpr uint32_t kAlarmListAreaAt = 24 + 24 + 16 + 12;
// The display parts of a 2.70 base screen of the generated project, each indexed at its head and at its
// kind header item after the 24-byte prefix: the alarm list display on device 1 (on the word device and
// its popup at (20, 40), its values screens 1, 2 and 1, with the editor's values), then the alarm log, bar graph, calendar, input and numeric display parts, then
// the graphic displays and design parts (GraphicParts270Goldens.h) on the generated controller's word
// device; the calendar and the numeric parts with the editor's values where asked
// (InputAndLogPartGoldens), and the meter's (GraphicPartGoldens).
std::vector<golden410::PartGolden> DisplayPartGoldens(bool editorValues = false);
} // namespace golden270

// The alarm log, bar graph, calendar, input and numeric display parts of format 2.70 as their layout
// tables give them, field by field, as the first part of a screen at (10, 20), 200 x 120, laid out by the
// layer-design double. No 2.70 part stores a security level, so the bytes are the same on every screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden270
{
// "Log" ("Shift", comment flag set) with rows of 16 dots under a title of 2 x 16 dots, colours 7, 21, 25,
// 29, part colour 246 and 5, font code 1, the pair 100 to 200, columns titled T1 to T6 with their
// numbers, modes and second settings.
std::string AlarmLogGolden();
// Where it stores its list area, a rectangle in screen points.
constexpr uint32_t kAlarmLogAreaAt = 24 + 20 + 16 + 16;
// The alarm log, bar graph, calendar, input and numeric display parts of a 2.70 base screen of the
// generated project, each indexed at its head and at its kind header item after the 24-byte prefix.
std::vector<golden410::PartGolden> InputAndLogPartGoldens();
} // namespace golden270

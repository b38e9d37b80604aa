// The editor's parts the screen tests of format 4.10 place, each 60 by 30 at (10, 20), with the bytes
// its record stores whatever its running numbers: the word, key, go-to-screen, print and script
// operations, the timer and the message display; the lamps; the message switch; the two groups of
// operations; the display and operating parts. Their bytes are built from the kinds' layout tables.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Records/ScreenObjects/FigureRecord.h"

class PartsRecord;

namespace parts410
{
constexpr int32_t kLamp = 509, kMultiLamp = 534, kMessageSwitch = 512;
constexpr int32_t kMultiButton = 535, kMultiFunction = 536;
constexpr int32_t kMeter = 519, kPictureDisplay = 510, kPieChart = 518, kTrendChart = 517;
constexpr int32_t kPotentioMeter = 506, kSelectorSwitch = 505;

// A word, key, go-to-screen, print or script part, a timer or a message display (whose bytes depend on
// the panel font: none given); destination is the word operations' address handle. The stored bytes
// are those of its operation after the 4-byte operation head.
std::unique_ptr<FigureRecord> NewOperationPart(int32_t typeCode, uint32_t destination, std::string& body);
// The value a part's operation turns on: its destination, target, key, period or script; a message
// switch's message count, a group's action count.
int64_t OperationValue(FigureRecord& part);
// A lamp "Pilot" or a multi lamp "Multi": their names, comments and the heads of their blocks.
std::unique_ptr<FigureRecord> NewLamp(int32_t typeCode, std::string& stored);
// A message switch "Sw" of two messages, "On" in its own colours 11 and 12 and "Off" in the switch's,
// on a plate of colour 7, in the editor's design type: the stored entries and texts.
std::unique_ptr<FigureRecord> NewMessageSwitch(int32_t designType, std::string& stored);
// A multi button or a multi-function command "Go" of a key action and a script action: the group's
// head and texts.
std::unique_ptr<FigureRecord> NewGroup(int32_t typeCode, std::string& stored);
// A meter "Gauge", picture display "Pics", pie chart "Pie", trend chart "Trend", potentiometer "Pot" or
// selector switch "Sel" as the editor makes it, named and placed: their layouts are shown byte for
// byte by each kind's own goldens, so nothing is looked for here (stored stays empty).
std::unique_ptr<FigureRecord> NewDisplayPart(int32_t typeCode, std::string& stored);
// Any of the kinds above.
std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, uint32_t destination, std::string& stored);

// A group's key action (Enter: code 13, argument 1, target 6) or script action (script 8), named "op".
PartsRecord* Action(int32_t typeCode);
// The key operation of the key action after its 4-byte head, as a command stores it (name "op", empty
// comment) and as a button does (its two empty texts).
std::string KeyOperation(bool command);
std::string ScriptOperation();
// The project database double's colour of a colour number.
uint32_t ColourValue(uint32_t number);
} // namespace parts410

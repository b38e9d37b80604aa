// Whole format-3.30 operation parts as the button base's and each kind's layout tables give them, for
// the screens of a generated project: each with its type code, laid out as the first part of a base
// screen would hold it, its words on the generated controller's word device.
#pragma once
#include <vector>

#include "Parts410Goldens.h"

namespace golden330
{
// The operation kinds of format 3.30, each once, every button 60 x 30 dots of no design in panel font 1
// with its kind text and comment in its kind section: the bit button of each layout (type byte 51 and
// the block copy's 52), the bit command, the word button, the word command of each stored action kind
// (51, 52, 56, 57), the screen, key and print buttons, the screen and print commands, the script command,
// the timer, the potentiometer and the two-position selector switch; a multi button of a bit button and
// a key command, a multi-function command of a word command and a key command, and a multi button of a
// script button in button mode 3 and a script command (the key command and the script button stand in a
// screen only as members). Addresses are bit 3 of word 100 and the words 100 to 500 of the word device;
// the screens gone to are 1 and 2; every script part runs script 2; no picture or message text is named.
std::vector<golden410::PartGolden> OperationPartGoldens();
// The script the parts run.
constexpr int16_t kOperationScript = 2;
} // namespace golden330

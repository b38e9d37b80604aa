// Whole format-2.70 operation parts as their layout tables give them, for the screens of a generated
// project: the kinds whose 2.70 bytes are the 3.30 bytes, the bit operations' mode block of constant 1.
#pragma once
#include <string>
#include <vector>

#include "LampAndMessage270Goldens.h"
#include "Parts410Goldens.h"

namespace golden270
{
// The bit buttons and command of each form, the word button and the word commands of each layout, the
// screen, key and print buttons, the screen and print commands, the script command and the timer, each
// once, as golden330::OperationPartGoldens lays them out on the generated controller's word device.
std::vector<golden410::PartGolden> OperationPartGoldens();
// The lamp, the message display and the message switch above in that order, numbered as a save of a
// screen holding them alone numbers them.
std::vector<golden410::PartGolden> LampAndMessagePartGoldens(uint8_t messageFontKind = 2);
// The base screen "MAIN" of golden270::BaseScreen with the figures given and the parts laid out from its
// part area on, their object index and script list, and no used tag listed.
std::string BaseScreenOfParts(const std::string& figureArea, const std::vector<golden410::PartGolden>& parts,
                              int16_t number = 3);
// The popup "AB" of golden270::PopupScreen with the figures and parts given, laid out alike.
std::string PopupScreenOfParts(const std::string& figureArea, const std::vector<golden410::PartGolden>& parts,
                               int16_t number = 2);
} // namespace golden270

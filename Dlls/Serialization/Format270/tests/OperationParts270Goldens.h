// Whole format-2.70 operation parts as the button base's and each kind's layout tables give them, for
// the screens of a generated project.
#pragma once
#include <string>
#include <vector>

#include "LampAndMessage270Goldens.h"
#include "Parts410Goldens.h"

namespace golden270
{
// The bit buttons of each form and the bit command, the word button and the word commands of each layout
// ('3', '4', '8', '9'), the screen, key and print buttons, the screen and print commands, the script
// command (script 2) and the timer, each once, every button 60 x 30 dots of no design and no label, their
// addresses bit 3 of word 100 and the words 100 to 500 of the generated controller's word device. The
// buttons and the plain parts each count their family ordinals from 1, each panel type code its kind
// ordinals (the key none). With editorValues, the block copy's source is bit 0 of word 200, as the
// older page takes it, in place of the whole word.
std::vector<golden410::PartGolden> OperationPartGoldens(bool editorValues = false);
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

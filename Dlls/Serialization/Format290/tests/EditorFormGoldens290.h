// The generated 2.90 screens' goldens in the form the editor's first save gives them, worked out from the
// goldens' own bytes by the numbering rules of a save, not from a save.
#pragma once
#include <cstdint>
#include <vector>

#include "InstalledDesigns290.h"
#include "Parts410Goldens.h"

namespace golden290
{
// The parts of a screen, in its order, as a save numbers them: it sets every counter back to 0, numbers
// every part (its head the next common object number, its kind head a number of the counter its kind
// draws from then), and then fills each, when the bit, word and screen parts draw again from the counter
// of their stored operation type (51 shared by the bit, word and key parts); a kind head keeps its last
// draw.
std::vector<golden410::PartGolden> InEditorForm(std::vector<golden410::PartGolden> parts);
// A part saved alone on a screen: the numbers 1 in both heads.
golden410::PartGolden AloneInEditorForm(golden410::PartGolden part);
// The goldens of the generated screens whose editor form differs from them by those numbers alone: every
// operation kind and mode, and the parts that name no design (the multi lamp and the picture display).
// The others name designs of the design double, which the installed representation manager does not
// hold and so lays out anew.
std::vector<golden410::PartGolden> GoldensWithoutDesigns290(uint8_t messageFontKind);
// The goldens of the generated screens of the kinds the installed design table holds, on the word device,
// each named in its kind's installed design with its lists in the state colours given; then the alarm
// parts, the potentiometer and the selector switch in their complex designs (ComplexDesigns290.h), the
// selector switch also as one of three notches.
std::vector<golden410::PartGolden> GoldensInInstalledDesigns290(uint8_t messageFontKind, const StateColours& off,
                                                               const StateColours& on);
// The generated numeric display, as above, in its library's "frame" design: a shape in the plate colour, a
// fixed colour and an active area stretched into the part.
golden410::PartGolden NumDisplayInTheFrameDesign290(uint8_t messageFontKind, const StateColours& off,
                                                    const StateColours& on);
} // namespace golden290

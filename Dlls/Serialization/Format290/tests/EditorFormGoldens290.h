// The generated 2.90 screens' goldens in the form the editor's first save gives them, worked out from the
// goldens' own bytes by the numbering rules of a save, not from a save.
#pragma once
#include <cstdint>
#include <vector>

#include "Parts410Goldens.h"

namespace golden290
{
// A part saved alone on a screen: a save sets every counter back to 0 and then numbers the parts, so the
// part's head takes the common object number 1 and its kind head the first number of its class counter,
// 1, whichever of the save's steps draws it.
golden410::PartGolden AloneInEditorForm(golden410::PartGolden part);
// The goldens of the generated screens whose editor form differs from them by those numbers alone: every
// operation kind and mode, and the parts that name no design (the multi lamp and the picture display).
// The others name designs of the design double, which the installed representation manager does not
// hold and so lays out anew.
std::vector<golden410::PartGolden> GoldensWithoutDesigns290(uint8_t messageFontKind);
} // namespace golden290

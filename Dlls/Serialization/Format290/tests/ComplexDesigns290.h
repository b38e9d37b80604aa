// The generated 2.90 screens' alarm log, potentiometer and selector switch named in the complex designs the
// installation's libraries give them, and the alarm list display in the form a load gives it, which keeps
// no design number. Each is worked out as the representation manager lays such a design out and lists its
// colours:
// - the part layout holds one area a component: the list layer's, then each item's key design, an area of
//   the same number taking the later one; the areas are the components' extents scaled by the part's size
//   over the design's (single precision, cut toward zero);
// - an item's rectangle is the area of the key design of the first item of its key code;
// - the laid-out active area of the list layer is its own active area scaled, none in these designs;
// - the list layer lists one triple a shape, a colour variable in the part's colour of the layer's state and
//   a fixed colour as its own number; a key design one triple an OFF shape, wholly in the part's ON colours
//   when the shape has any colour variable, and zeros for its ON shapes.
// The component designs are given as the lines of the monochrome libraries, whatever number of shapes
// each holds, and their colours read from where the design language places them.
#pragma once
#include <cstdint>

#include "InstalledDesigns290.h"
#include "Parts410Goldens.h"

namespace golden290
{
// The font code of the alarm log's list in the golden below: one the installed-library tests' font manager
// describes, so that a save names it again.
constexpr int kAlarmLogFontCode = 7;

// Whether the kind's golden below names a complex design or (the alarm list display) keeps none.
bool IsComplexDesignKind(int32_t typeCode);
// Which of the part's states its stored lists give it: 2 both, 1 the OFF state alone, 0 none.
int StatesListedByComplexDesign(int32_t typeCode);
// The generated golden in the form a save of it gives through the installed libraries: named in its kind's
// complex design, its layers, items and laid-out areas as above, its lists in the colours given. The
// golden unchanged for another kind.
golden410::PartGolden InComplexDesign(golden410::PartGolden part, const StateColours& off,
                                      const StateColours& on);
// The generated selector switch made one of three notches (kind 3: both knob layers, a middle notch "Mid"
// and its address D102), in its complex design as above.
golden410::PartGolden ThreeNotchSelectorInComplexDesign(golden410::PartGolden twoNotches,
                                                        const StateColours& off, const StateColours& on);
} // namespace golden290

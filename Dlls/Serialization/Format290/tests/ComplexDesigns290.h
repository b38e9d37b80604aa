// The generated 2.90 screens' alarm log, potentiometer and selector switch named in the complex designs the
// installation's libraries give them, and the alarm list display in the form a load gives it, which keeps
// no design number. Each is worked out as the representation manager lays such a design out and lists its
// colours:
// - the part layout holds one area a component: the list layer's, then each item's key design, an area of
//   the same number taking the later one; the areas are the components' extents scaled by the part's size
//   over the design's (single precision, cut toward zero);
// - an item's rectangle is the area of the key design of the first item of its key code;
// - the laid-out active area of the list layer is its own active area scaled, none in these designs;
// - the list layer lists one triple a shape in the part's OFF colours (its flange colour variables), a key
//   design one triple an OFF shape in the part's ON colours and zeros for its ON shapes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "InstalledDesigns290.h"
#include "Parts410Goldens.h"

namespace golden290
{
struct AreaRect
{
    int32_t left, top, right, bottom;
};

// A component design of a complex design: its number, its extent where the design places it, and its
// shapes, all of them in colour variables.
struct DesignComponent
{
    uint16_t number;
    AreaRect extent;
    uint8_t offShapes;
    uint8_t onShapes;
};

struct DesignItem
{
    const char* keyCode; // read as a hexadecimal number, the item's key code
    DesignComponent key;
};

struct ComplexDesign
{
    uint16_t number;
    DesignComponent listLayer;
    AreaRect plate; // the plate component's extent, which widens the design's
    std::vector<DesignItem> items;
};

// The complex design of the installation's library of the kind; null for a kind without one.
const ComplexDesign* ComplexDesignOf(int32_t typeCode);

// The areas of a part of the size given (width and height in points) laid out in the design, by number.
struct LaidOutArea
{
    uint16_t number;
    AreaRect rect;
};
std::vector<LaidOutArea> PartLayout(const ComplexDesign& design, int32_t width, int32_t height);
// The area of the list layer; of the key design of the item of the key code given.
AreaRect ListLayerArea(const ComplexDesign& design, const std::vector<LaidOutArea>& layout);
AreaRect ItemArea(const ComplexDesign& design, const std::vector<LaidOutArea>& layout, const char* keyCode);
// The low byte of the item's key code ("A1" 0xA1).
uint8_t KeyCodeByte(const char* keyCode);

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
golden410::PartGolden InComplexDesign(golden410::PartGolden part, const StateColours& off, const StateColours& on);
} // namespace golden290

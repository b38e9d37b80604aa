// The generated 2.90 screens' design parts naming a design the installation's libraries hold, in place
// of the design double's design 77: per kind, the design's number and its OFF and ON shapes with their
// colour variables. A golden's design lists are then worked out as the representation manager gives
// them from the part's colours: one triple a listed shape, the OFF list only for a design the library
// does not frame by default, a variable taking the part's colour of its state, a shape in the plate colour
// the part's plate colour and a fixed colour its own number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden290
{
// Where a shape's foreground, background or pattern comes from.
enum class ShapeColour : uint8_t
{
    Fixed,    // the shape's own number
    Variable, // the part's colour of the layer's state
    Plate,    // the part's plate colour (a shape so marked takes it for its foreground and background)
};

struct DesignShape
{
    ShapeColour foreground;
    ShapeColour background;
    ShapeColour pattern;
    uint8_t fixed[3]; // the numbers of the fixed ones
};

// A design's active area laid out in a part.
struct DesignArea
{
    int16_t left, top, right, bottom;
};

struct InstalledDesign
{
    uint16_t number;
    int16_t width, height;
    bool defaultFrame; // a design of no layers, framed by the library: no OFF list
    std::vector<DesignShape> off;
    std::vector<DesignShape> on;
    DesignArea area; // laid out in a part of any size
};

// The part's colours of each state as palette numbers; the pattern as its index, 0 where no core lists
// the pattern codes (as in the installed-library tests).
struct StateColours
{
    uint8_t foreground;
    uint8_t background;
    uint8_t pattern;
};

// The design a kind's golden names; null for a kind the table leaves out.
const InstalledDesign* InstalledDesignOf(int32_t typeCode);

// The 4-byte list items of a layer: foreground, background, 0, pattern.
std::string DesignListItems(const std::vector<DesignShape>& shapes, const StateColours& state, uint8_t plate = 0);

// The "frame" design of the numeric display's library, number 1, 40 x 24: on each layer a bezel (OFF in
// the flange's colours, ON in the plate colour), the face in the state's colours, a polygon and a line of
// fixed colours; its active area (2, 2) to (37, 21), stretched with the design.
const InstalledDesign& NumberFrameDesign();

// Whether the kind keeps an ON list (some keep a zero word in its place).
bool KeepsOnList(int32_t typeCode);

// The golden with the design double's design block replaced by the installed design of its kind: the
// number, both counts and the lists of the colours given, every offset the kind keeps past the block
// moved by the change of its size. The golden unchanged for a kind the table leaves out.
golden410::PartGolden WithInstalledDesign(golden410::PartGolden part, const StateColours& off,
                                          const StateColours& on);
// The same in the design given in place of its kind's.
golden410::PartGolden WithInstalledDesign(golden410::PartGolden part, const InstalledDesign& design,
                                          const StateColours& off, const StateColours& on);
} // namespace golden290

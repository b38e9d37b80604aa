// Every figure and part kind a format-2.00 screen stores, each once, as the goldens give its bytes: the
// list the screen tests and the generated 2.00 project share. A kind joins with one row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PartGoldens200.h"
#include "ScreenFile200Golden.h"

namespace golden200
{
// A part as a screen stores it (its anchor left to the screen that holds it), the editor type code it
// loads as, and where its editor rectangle starts from the anchor.
struct PartKindRow
{
    StoredPart part;
    int32_t typeCode;
    int16_t startX = 0;
    int16_t startY = 0;
};

// One row a part kind, or a branch of a kind the screen document tells apart by its stored type or
// its action block. With a device, every address the parts name is on that device and station 0, the
// goldens' numbers as its digits (DeviceDigits), so that a controller of that decimal word device takes
// them all.
std::vector<PartKindRow> EveryPartKind();
std::vector<PartKindRow> EveryPartKind(uint8_t device);
// Moved onto a device as `on` gives, with the values it gives the generated project's parts.
std::vector<PartKindRow> EveryPartKind(const PartGoldens200::OnDevice& on);

// A figure as a screen stores it and the objects it makes (a group counting its members, not itself).
struct FigureKindRow
{
    std::string bytes;
    int objects;
};

// Every figure kind: the line, polyline, polygon, the fixed polygons of 3, 4, 5, 6 and 8 corners, paint,
// rectangle, ellipse, arc, pie, text and picture (of the picture number given), and a figure group of a line
// and a rectangle.
std::vector<FigureKindRow> EveryFigureKind(int16_t pictureNumber);
} // namespace golden200

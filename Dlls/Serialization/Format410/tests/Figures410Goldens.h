// The figure records of format 4.10 as their layout tables give them, field by field: one record of
// each kind 0 to 14 but the text, each with its type code and stored size. Every styled figure draws a
// solid line of width 1 in colour 3 over fill colour 5 with the editor's first pattern.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden410
{
struct FigureGolden
{
    const char* name;
    int32_t typeCode;
    uint32_t size;
    std::string bytes;
};

// The line (100, 50) to (20, 10); the triangle (0, 0), (10, 0), (5, 8) as polyline and polygon; the fixed
// polygons in (0, 0) to (10, 8); the seed point (15, 25); the rectangle (10, 20) to (50, 40) with the
// editor's corner style 1 and radius 4; the ellipse (0, 0) to (11, 5); the circular arc (0, 0) to
// (10, 10); the elliptic pie (0, 0) to (9, 19); picture 7 (stored as 107) at (10, 20), 100 x 50, flagged.
std::vector<FigureGolden> FigureGoldens();
// The fixed polygon of n corners (corner i at (i mod 11, 3i mod 9)) in the rectangle (0, 0) to (10, 8).
std::string FixedPolygonGolden(uint8_t corners);
} // namespace golden410

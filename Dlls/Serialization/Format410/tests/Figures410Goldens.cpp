/*
 * The code builds the expected bytes of the figure records by hand, without using the record
 * classes, so that tests can hold those classes against them. StyleBlock writes the 20 bytes that
 * open every figure but the picture, and each figure then appends its body. FigureGoldens gathers
 * the results with their type codes and sizes.
 */
#include "Figures410Goldens.h"

#include "ExpectedBytes.h"

namespace golden410
{
namespace
{
// The style block: tag 2, shape class, solid line (1) of width 1, the stored rectangle, the body
// length, no option bits or flag, line colour 3, fill colour 5, a reserved 0 and the editor's first
// pattern (0).
ExpectedBytes StyleBlock(uint8_t shapeClass, int16_t x, int16_t y, int16_t width, int16_t height,
                         int16_t bodyLength)
{
    ExpectedBytes bytes;
    // The rectangle starts at byte 4 and the body length at byte 12. That length counts what
    // follows it: the 6 bytes below and the body, so the line's 8-byte body gives 14. Width and
    // height count both edges: x from 10 to 50 is 41.
    bytes.U8(2).U8(shapeClass).U8(1).U8(1).I16(x).I16(y).I16(width).I16(height).I16(bodyLength);
    bytes.U8(0).U8(0).U8(3).U8(5).U8(0).U8(0);
    return bytes;
}

ExpectedBytes& Points(ExpectedBytes& bytes, const std::vector<std::pair<int16_t, int16_t>>& points)
{
    for (const auto& [x, y] : points)
        bytes.I16(x).I16(y);
    return bytes;
}

const std::vector<std::pair<int16_t, int16_t>> kTriangle = {{0, 0}, {10, 0}, {5, 8}};
} // namespace

std::string FixedPolygonGolden(uint8_t corners)
{
    // 10 is the 6 remaining style bytes and the 4 bytes before the corners; three corners give 10
    // + 12 = 22.
    ExpectedBytes bytes = StyleBlock(5, 0, 0, 11, 9, static_cast<int16_t>(10 + 4 * corners));
    bytes.U8(corners).U8(0).I16(0);
    for (int i = 0; i < corners; ++i)
        bytes.I16(static_cast<int16_t>(i % 11)).I16(static_cast<int16_t>((i * 3) % 9));
    return bytes.Bytes();
}

std::vector<FigureGolden> FigureGoldens()
{
    ExpectedBytes line = StyleBlock(2, 100, 50, 81, 41, 14);
    line.I16(100).I16(50).I16(20).I16(10);
    ExpectedBytes paint = StyleBlock(7, 15, 25, 1, 1, 10);
    paint.I16(15).I16(25);
    ExpectedBytes rectangle = StyleBlock(4, 10, 20, 41, 21, 18);
    rectangle.U8(2).U8(0).I16(4).I16(10).I16(20).I16(50).I16(40);
    ExpectedBytes polygon = StyleBlock(3, 0, 0, 11, 9, 26);
    // The stored count is one less than the points written: a polygon repeats its first point at
    // the end, so four points give 3, and the open polyline's three points give 2.
    polygon.U8(2).U8(0).I16(3);
    Points(polygon, kTriangle).I16(0).I16(0);
    ExpectedBytes polyline = StyleBlock(3, 0, 0, 11, 9, 22);
    polyline.U8(1).U8(0).I16(2);
    Points(polyline, kTriangle);
    ExpectedBytes ellipse = StyleBlock(6, 0, 0, 12, 6, 26);
    // After the zero word come the centre (5, 2) and the radii (5, 2), halves of 11 and 5 rounded
    // down. Arc and pie fill the last four words with two points on their curve.
    ellipse.U8(4).U8(0).I16(0).I16(5).I16(2).I16(5).I16(2).I16(0).I16(0).I16(0).I16(0);
    ExpectedBytes arc = StyleBlock(6, 0, 0, 11, 11, 26);
    arc.U8(2).U8(0).I16(0).I16(5).I16(5).I16(5).I16(5).I16(10).I16(5).I16(5).I16(0);
    ExpectedBytes pie = StyleBlock(6, 0, 0, 10, 20, 26);
    pie.U8(6).U8(0).I16(0).I16(4).I16(9).I16(4).I16(9).I16(9).I16(9).I16(4).I16(0);
    // The picture has no style block; its record is 12 bytes in all.
    ExpectedBytes picture;
    picture.U8(1).U8(0x83).I16(107).I16(10).I16(20).I16(100).I16(50);
    // Tests pick entries by index, and up to the pie the index equals the type code, so the order
    // must stay.
    return {
        {"line", 0, 28, line.Bytes()},
        {"polyline", 1, 36, polyline.Bytes()},
        {"polygon", 2, 40, polygon.Bytes()},
        {"triangle", 3, 36, FixedPolygonGolden(3)},
        {"quadrangle", 4, 40, FixedPolygonGolden(4)},
        {"pentagon", 5, 44, FixedPolygonGolden(5)},
        {"paint", 6, 24, paint.Bytes()},
        {"hexagon", 7, 48, FixedPolygonGolden(6)},
        {"octagon", 8, 56, FixedPolygonGolden(8)},
        {"rectangle", 9, 32, rectangle.Bytes()},
        {"ellipse", 10, 40, ellipse.Bytes()},
        {"arc", 11, 40, arc.Bytes()},
        {"pie", 12, 40, pie.Bytes()},
        {"picture", 14, 12, picture.Bytes()},
    };
}
} // namespace golden410

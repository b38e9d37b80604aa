// The stored figures of format 2.00, byte for byte from their layout tables: the 20-byte figure block and
// each kind's bytes after it, the text block, the picture block and the group block.
#pragma once
#include <cstdint>
#include <string>

#include "ExpectedBytes.h"

namespace golden200
{
// The figure block of every golden figure: kind byte as given, style codes 2 and 5, at (10, 20) and 30 by
// 40, the four reserved bytes 7, colour numbers 4 and 6, third style code 9. The editor figure has line
// style 1, line width 5, the rectangle (10, 20) to (40, 60), colours 0x040404 and 0x060606 and pattern 7.
ExpectedBytes FigureBlock(uint8_t kindByte);

std::string LineFigure(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A polyline (shape 1) or polygon (shape 2) of count n and n + 1 points (i, 100 + i).
std::string PointListFigure(uint8_t shape, int16_t count);
// Shape 3 with the corner code in byte 20, the rest of the point header, then the points (i, 100 + i).
std::string FixedPolygon(int points);
std::string PaintFigure(int16_t fillX, int16_t fillY);
// The ellipse family (shape 6, byte 20 choosing ellipse 1, arc 2 or pie 3): the ellipse's 20-byte block,
// or the arc's: 12 bytes of the filler, then the four arc values.
std::string EllipseFigure(uint8_t filler);
std::string ArcFigure(uint8_t filler, int16_t startX, int16_t startY, int16_t endX, int16_t endY);
// The figure block (kind byte 2), then 12 further bytes of the filler.
std::string RectangleFigure(uint8_t filler);

struct TextBlock
{
    uint8_t scaleMode = 1;
    uint8_t fontCode = 6;
    uint8_t styleCode = 1;
    uint8_t firstSize = 2;
    uint8_t secondSize = 3;
    uint8_t boldFlag = 1;
};
// The text block at (5, 6), 10 by 4, its anchor bytes 99, its alignment byte 0x21, colour numbers 2, 248
// and 1, then the padded text.
std::string TextFigure(const TextBlock& block, const std::string& text);
std::string PictureFigure(int16_t pictureNumber);
} // namespace golden200

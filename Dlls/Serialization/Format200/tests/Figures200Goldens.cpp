/*
 * Builds the stored bytes of single figures. The line, point list, polygon, paint, rectangle,
 * ellipse and arc figures start with FigureBlock and append their own values; text and picture
 * write a different start of their own. Filler bytes and regular points stand where a figure needs
 * no particular value.
 */
#include "Figures200Goldens.h"


namespace golden200
{
namespace
{
ExpectedBytes& Points(ExpectedBytes& bytes, int count)
{
    // Point i is (i, 100 + i), so three points are (0, 100), (1, 101) and (2, 102), and a lost or
    // swapped one shows.
    for (int i = 0; i < count; ++i)
        bytes.I16(static_cast<int16_t>(i)).I16(static_cast<int16_t>(100 + i));
    return bytes;
}
} // namespace

ExpectedBytes FigureBlock(uint8_t kindByte)
{
    ExpectedBytes bytes;
    // Four single bytes, four 16-bit values and eight single bytes make 20, so what a caller
    // appends begins at byte 20.
    bytes.U8(2).U8(kindByte).U8(2).U8(5).I16(10).I16(20).I16(30).I16(40);
    bytes.U8(7).U8(7).U8(7).U8(7).U8(4).U8(6).U8(0).U8(9);
    return bytes;
}

std::string LineFigure(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    return FigureBlock(2).I16(x1).I16(y1).I16(x2).I16(y2).Bytes();
}

std::string PointListFigure(uint8_t shape, int16_t count)
{
    ExpectedBytes bytes = FigureBlock(3);
    bytes.U8(shape).U8(0).I16(count);
    // One point more than the stored count is written: a count of 3 is followed by four points.
    // FixedPolygon writes just as many as its corners.
    return Points(bytes, count + 1).Bytes();
}

std::string FixedPolygon(int points)
{
    // shape 3, its corner code in byte 20: the count of corners, 6 for the hexagon of six
    ExpectedBytes bytes = FigureBlock(3);
    // Five corners give 5, 9, 9, 9 in bytes 20 to 23, and the points follow from byte 24.
    bytes.U8(static_cast<uint8_t>(points)).U8(9).U16(0x0909);
    return Points(bytes, points).Bytes();
}

std::string PaintFigure(int16_t fillX, int16_t fillY)
{
    return FigureBlock(7).I16(fillX).I16(fillY).Bytes();
}

std::string EllipseFigure(uint8_t filler)
{
    return FigureBlock(6).Raw(std::string(20, static_cast<char>(filler))).Bytes();
}

std::string ArcFigure(uint8_t filler, int16_t startX, int16_t startY, int16_t endX, int16_t endY)
{
    ExpectedBytes bytes = FigureBlock(6);
    // Twelve filler bytes and four 16-bit values make 20 bytes, the same length EllipseFigure
    // fills under the same kind byte.
    bytes.Raw(std::string(12, static_cast<char>(filler)));
    return bytes.I16(startX).I16(startY).I16(endX).I16(endY).Bytes();
}

std::string RectangleFigure(uint8_t filler)
{
    return FigureBlock(4).Raw(std::string(12, static_cast<char>(filler))).Bytes();
}

std::string TextFigure(const TextBlock& block, const std::string& text)
{
    ExpectedBytes bytes;
    bytes.U8(3).U8(0).U16(0).I16(5).I16(6).I16(10).I16(4).I16(99).I16(99);
    bytes.U8(2).U8(248).U8(1).U8(block.scaleMode).U8(block.fontCode).U8(block.styleCode);
    bytes.U8(block.firstSize).U8(block.secondSize);
    // These eight bytes complete a 32-byte head, after which the text follows.
    bytes.U8(0).U8(0x21).U8(0).U8(0).U8(0).U8(block.boldFlag).U8(0).U8(0);
    return bytes.PaddedText(text).Bytes();
}

std::string PictureFigure(int16_t pictureNumber)
{
    return ExpectedBytes().U8(1).U8(3).I16(pictureNumber).I16(10).I16(20).I16(30).I16(40).Bytes();
}

} // namespace golden200

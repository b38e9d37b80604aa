/*
 * Writes the expected bytes of a text figure field by field, without going through the record
 * class under test. Both builders work out the full size first, because the length word in the
 * shared 36-byte block precedes what it counts. Text, and for a bitmap its header, rows and font,
 * then follow the block.
 */
#include "TextFigure410Goldens.h"

#include "ExpectedBytes.h"

namespace golden410
{
namespace
{
// The length word leaves out the record's first 4 bytes: a 44-byte record stores 40.
std::string BlockBytes(const TextBlock& b, uint32_t recordSize)
{
    ExpectedBytes bytes;
    bytes.U8(3).U8(0).I16(static_cast<int16_t>(recordSize - 4));
    bytes.I16(b.x).I16(b.y).I16(b.width).I16(b.height).I16(b.pointX).I16(b.pointY);
    bytes.U8(b.colours[0]).U8(b.colours[1]).U8(b.colours[2]).U8(b.fontNumber).U8(b.fontKind).U8(b.fontCode);
    bytes.U8(b.verticalScale).U8(b.horizontalScale).U8(b.verticalWriting).U8(b.alignment).U8(0).U8(0);
    bytes.U8(b.textSource).U8(0).I16(b.textNumber).U8(1).U8(b.frameCode).U8(b.secondFlag).U8(0);
    return bytes.Bytes();
}

// A multiple of 4 still gains 4 bytes, so padding is never absent: 0 gives 4, 2 gives 4, 4 gives
// 8, 5 gives 8.
uint32_t Padded(size_t length)
{
    return static_cast<uint32_t>(length - length % 4 + 4);
}

// "Hi" in a 10 x 4 bitmap of 8 bytes, rendered with a bold italic Arial of height -16.
const uint8_t kBitmapRows[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

} // namespace

std::string PlainGolden(const TextBlock& block, const std::string& text)
{
    ExpectedBytes bytes;
    bytes.Raw(BlockBytes(block, 36 + Padded(text.size()))).PaddedText(text);
    return bytes.Bytes();
}

std::string BitmapGolden(uint8_t fontKind)
{
    TextBlock block;
    block.fontKind = fontKind;
    // 36 block + 12 header + 8 rows + 20 font + 4 for "Hi" + 8 for "Arial" = 88.
    const uint32_t size = 36 + 12 + sizeof kBitmapRows + 20 + Padded(2) + Padded(5);
    ExpectedBytes bytes;
    bytes.Raw(BlockBytes(block, size));
    bytes.I32(sizeof kBitmapRows).I16(10).I16(4).U8(0).U8(2).I16(0);
    bytes.Raw(std::string(reinterpret_cast<const char*>(kBitmapRows), sizeof kBitmapRows));
    bytes.I32(-16).I32(0).I32(700).U8(1).U8(0x22).U8(0).U8(0).U8(2).U8(3).U8(0).U8(0);
    bytes.PaddedText("Hi").PaddedText("Arial");
    return bytes.Bytes();
}

} // namespace golden410

// The text figure of format 4.10 as its layout table gives it, field by field: the 36-byte text block
// with the fields the goldens vary, a text in a panel font, and "Hi" with the part of a Windows-font
// bitmap (a 10 x 4 bitmap of 8 bytes, a bold italic Arial of height -16, spacings 2 and 3).
#pragma once
#include <cstdint>
#include <string>

namespace golden410
{
constexpr uint8_t kPanelFontKind = 5;
constexpr uint8_t kPanelFontNumber = 8; // the cell the font manager describes a known font with

// The 36-byte text block of the layout table, with the text figure's fields the goldens vary.
struct TextBlock
{
    int16_t x = 10, y = 20, width = 40, height = 16, pointX = 12, pointY = 22;
    uint8_t colours[3] = {3, 5, 0};
    uint8_t fontNumber = kPanelFontNumber;
    uint8_t fontKind = kPanelFontKind;
    uint8_t fontCode = 1;
    uint8_t verticalScale = 3, horizontalScale = 0;
    uint8_t verticalWriting = 1;
    uint8_t alignment = 0x99;
    uint8_t textSource = 0;
    int16_t textNumber = 7;
    uint8_t frameCode = 3, secondFlag = 1;
};

// The text in a panel font with the block's fields.
std::string PlainGolden(const TextBlock& block, const std::string& text);
// The bitmap part of "Hi" under the given font kind.
std::string BitmapGolden(uint8_t fontKind);
} // namespace golden410

// A 2.90 bit button and a lamp whose labels are stored with their rendered bitmaps, built field by field
// from the layout of a label's bitmap block (byte count, width, height, 0, 2, 0, the rows of one bit a
// pixel, leftmost pixel in bit 0, each row (width + 7) / 8 bytes and the whole filled to four, then the
// 20-byte font block and, after the label text, the face name): the labels of a font kind the font
// manager names as its current one, 16 while it names none.
#pragma once
#include <cstdint>
#include <string>

#include "Parts410Goldens.h"

namespace golden290
{
// One label as stored: its text (line ends as a save stores them), its bitmap's size, the font block's
// values and the face name.
struct StoredLabel
{
    std::string text;
    int16_t width;
    int16_t height;
    int32_t fontHeight;
    int32_t fontWidth;
    int32_t weight;
    uint8_t italic;
    uint8_t pitchAndFamily;
    uint8_t charSet;
    int8_t characterSpacing;
    int8_t lineSpacing;
    std::string faceName;
};

// The font kind of labels stored with bitmaps while the font manager names no current one.
constexpr uint8_t kCurrentFontKind = 16;

// "Run" 11 by 7 (rows of 2 bytes, 14 bytes and 2 of filler) in bold italic Arial, its characters 2 pixels
// closer (-2); "Stop" over "now" 40 by 30 in Courier New, its lines 1 pixel closer.
extern const StoredLabel kFirstLabel;
extern const StoredLabel kSecondLabel;

// The bitmap's byte count the block gives: the rows without padding, the whole filled to four bytes.
uint32_t BitmapByteCount(int16_t width, int16_t height);
// The bitmap the golden stores: a pattern in the rows' bytes, zeros in the filler.
std::string BitmapOf(const StoredLabel& label);
// A label's bitmap block, its 20-byte font block, its padded text and its padded face name.
std::string LabelSection(const StoredLabel& label);
// The section from its font block on: what a save stores of the label whatever the font renders to.
std::string SectionAfterBitmap(const StoredLabel& label);

// The generated screens' bit button with the two labels above in place of its two empty ones: the
// label block's font kind the one given and its two label part sizes those of the sections.
golden410::PartGolden BitButtonWithLabelBitmaps(uint8_t fontKind = kCurrentFontKind);
// Where the button's label block stands (its first label section 32 bytes after it).
size_t ButtonLabelBlockAt(const golden410::PartGolden& button);
// A lamp "Pilot" of 40 by 20 on bit 2 of word 0x30, its labels the two above.
golden410::PartGolden LampWithLabelBitmaps(uint8_t fontKind = kCurrentFontKind);
// Where the lamp's first label section stands: its label block's end.
size_t LampFirstSectionAt(const golden410::PartGolden& lamp);
} // namespace golden290

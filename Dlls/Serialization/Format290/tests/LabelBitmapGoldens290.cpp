/*
 * Builds the bytes of a bit button and a lamp that carry two labels stored with bitmaps, for tests
 * to load and compare. LabelSection turns a StoredLabel into its stored bytes, and the other
 * functions take their sizes and offsets from it or from BitmapByteCount, so a layout change made
 * there carries through. The button is patched into an existing golden, while the lamp is put
 * together from a head and the two sections.
 */
#include "LabelBitmapGoldens290.h"

#include "ExpectedBytes.h"
#include "LampAndMessageParts410Goldens.h"
#include "OperationParts270Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
const StoredLabel kFirstLabel = {"Run", 11, 7, -20, 0, 700, 1, 0x22, 0, -2, 0, "Arial"};
// Larger than the first label both ways, so the greatest bitmap size must come from this one. Its
// width fills whole bytes: 5 a row, 150 for 30 rows, 152 with filler.
const StoredLabel kSecondLabel = {"Stop\r\nnow", 40, 30, -13, 6, 400, 0, 0x31, 161, 0, -1, "Courier New"};

namespace
{
// The button's head, frame, extra address and style block come before its design lists; the style
// block's last two bytes count their entries. The label block is 32 bytes, its font kind its 12th byte,
// the two label part sizes its last two words (the second label's first).
constexpr size_t kFrameAndAddress = 16 + 8, kStyleBlock = 12, kLabelBlock = 32;
constexpr size_t kFontKindAt = 12, kSecondSizeAt = 28, kFirstSizeAt = 30;
constexpr size_t kEmptyTexts = 8;

// The size is stored in 16 bits, so a section must stay below 65536 bytes, and below 32768 for the
// lamp, whose field is signed.
uint16_t SectionSize(const StoredLabel& label)
{
    return static_cast<uint16_t>(LabelSection(label).size());
}

// Overwrites two bytes in place, low byte first; both must already exist.
void PutU16(std::string& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}
} // namespace

uint32_t BitmapByteCount(int16_t width, int16_t height)
{
    const uint32_t rows = static_cast<uint32_t>(height) * ((static_cast<uint32_t>(width) + 7) / 8);
    return (rows + 3) / 4 * 4;
}

// A pattern no font renders, so that bytes kept or counted otherwise are seen.
std::string BitmapOf(const StoredLabel& label)
{
    const size_t rows = static_cast<size_t>(label.height) * ((label.width + 7) / 8);
    // Starting from zeros leaves the filler after the last row zero, as the loop stops at the
    // rows' end.
    std::string bytes(BitmapByteCount(label.width, label.height), '\0');
    for (size_t i = 0; i < rows; ++i)
        bytes[i] = static_cast<char>(0xA5 ^ i);
    return bytes;
}

std::string SectionAfterBitmap(const StoredLabel& label)
{
    // Byte count 4, width 2, height 2, two single bytes and a closing word.
    constexpr size_t kHeader = 12;
    return LabelSection(label).substr(kHeader + BitmapByteCount(label.width, label.height));
}

std::string LabelSection(const StoredLabel& label)
{
    ExpectedBytes bytes;
    bytes.U32(BitmapByteCount(label.width, label.height)).I16(label.width).I16(label.height).U8(0).U8(2).U16(0);
    bytes.Raw(BitmapOf(label));
    bytes.I32(label.fontHeight).I32(label.fontWidth).I32(label.weight);
    bytes.U8(label.italic).U8(label.pitchAndFamily).U8(label.charSet).U8(0);
    // Negative spacings go out as one byte, -2 as 0xFE, so a reader has to sign-extend them.
    bytes.U8(static_cast<uint8_t>(label.characterSpacing)).U8(static_cast<uint8_t>(label.lineSpacing)).U16(0);
    return bytes.PaddedText(label.text).PaddedText(label.faceName).Bytes();
}

size_t ButtonLabelBlockAt(const golden410::PartGolden& button)
{
    // The head's first byte is its own length, so the offsets after it are relative to that.
    const auto head = static_cast<uint8_t>(button.bytes[0]);
    const size_t style = head + kFrameAndAddress;
    // Each entry takes 4 bytes: counts of 1 and 2 put the label block 12 bytes past the style
    // block. The casts keep counts above 127 positive.
    const auto lists = static_cast<uint8_t>(button.bytes[style + 10]) + static_cast<uint8_t>(button.bytes[style + 11]);
    return style + kStyleBlock + 4u * lists;
}

golden410::PartGolden BitButtonWithLabelBitmaps(uint8_t fontKind)
{
    golden410::PartGolden button;
    // The first bit button is taken; the goldens must hold one, since the offsets below are read
    // from its bytes.
    for (const golden410::PartGolden& part : golden270::OperationPartGoldens())
        if (part.typeCode == TYPE_BIT_BUTTON)
        {
            button = part;
            break;
        }
    const size_t block = ButtonLabelBlockAt(button);
    std::string& bytes = button.bytes;
    bytes[block + kFontKindAt] = static_cast<char>(fontKind);
    PutU16(bytes, block + kSecondSizeAt, SectionSize(kSecondLabel));
    PutU16(bytes, block + kFirstSizeAt, SectionSize(kFirstLabel));
    const std::string sections = LabelSection(kFirstLabel) + LabelSection(kSecondLabel);
    bytes.replace(block + kLabelBlock, kEmptyTexts, sections);
    // The index entry grows by the record's net growth: the new sections less the 8 bytes they
    // replace.
    button.indexed[0].second += static_cast<uint32_t>(sections.size() - kEmptyTexts);
    return button;
}

golden410::PartGolden LampWithLabelBitmaps(uint8_t fontKind)
{
    golden410::LampFields lamp;
    lamp.singlePicture = 0;
    lamp.width = 40;
    lamp.options = 0x03;
    lamp.optionC = 0;
    lamp.tag = {1, 0, 2, 0x30};
    lamp.secondDesign = lamp.firstDesign = 0;
    lamp.designSource = 1;
    lamp.panelFont = 1;
    lamp.fontKind = fontKind;
    lamp.fontCode = 0;
    lamp.verticalCode = lamp.horizontalCode = 1;
    lamp.referenceByte = 2;
    // the first label's part: its bitmap block, padded text and padded face name; the second counts 0
    lamp.secondSection = static_cast<int16_t>(SectionSize(kFirstLabel));
    const std::string head = golden410::LampHead(lamp);
    return {TYPE_LAMP, head + LabelSection(kFirstLabel) + LabelSection(kSecondLabel), {{0u, 24u}}};
}

size_t LampFirstSectionAt(const golden410::PartGolden& lamp)
{
    // Counted back from the end, so it holds only for an uncut lamp that ends in these two
    // sections.
    return lamp.bytes.size() - LabelSection(kFirstLabel).size() - LabelSection(kSecondLabel).size();
}
} // namespace golden290

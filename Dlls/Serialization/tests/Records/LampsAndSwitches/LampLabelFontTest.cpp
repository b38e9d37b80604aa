// A lamp's label block through the installed font manager: loaded from bytes laid out as the lamp
// record gives them, in a panel font whose type another font shares, the lamp goes to the editor and
// is saved from it again; the label block's bytes are those it was loaded from, so the label keeps its
// font, its place, its point size (the font is one sized in points: kind 34 in the font kind byte, the
// size in the second scale byte and 0 in the first), style, security and both label values. A file of
// our earlier builds, which kept the kind 9 there, reads the same.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "InstalledFontRecordTest.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace LampLabelFontTests
{
// Seva's panel fonts 66 and 21 share the kind 9 (a font sized in points), which the label block stores
// as 34; 66 has the code 0x1C and the cell 16, so a record storing the cell would name another font.
constexpr uint32_t kFont = 66;
constexpr uint8_t kFontCode = 0x1C;
constexpr uint8_t kFontKind = 34;
constexpr uint8_t kEarlierFontKind = 9;
constexpr uint8_t kPointSize = 20;
// Where the label block stands: the part header, the lamp condition, the kind block with "Pilot" and
// "red", the state block without design items, the colours and the common condition after its size.
constexpr size_t kLabelBlock = 12 + 12 + 8 + 8 + 4 + 32 + 4 + 4 + 12;
constexpr size_t kLabelBlockSize = 28;

ExpectedBytes& NoCondition(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0);
}

std::string LabelBlock(uint8_t fontKind = kFontKind)
{
    ExpectedBytes block;
    block.U16(39).U16(19);                   // the text's place: the centre of the 79 x 39 label area
    block.U8(0).U8(0).U8(0);                 // reserved
    block.U8(kFontCode).U8(fontKind).U8(1); // the font's code and type; the bold style
    block.U8(0).U8(kPointSize).U8(0).U8(0x11).U16(0); // no scale, the size; reserved, centred both ways, reserved
    block.U8(0).U8(6).U16(0);                // own texts; security 6; reserved
    block.U16(7).U16(8).U16(0);              // the two label values, reserved
    block.U16(4);                            // the stored size of "On"
    return block.Bytes();
}

std::string LampBytes(uint8_t fontKind)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    NoCondition(bytes); // the lamp condition
    bytes.U8(8 + 8 + 4).U8(12).U16(1).U32(0).PaddedText("Pilot").PaddedText("red");
    bytes.U16(0).U16(0).U16(79).U16(39).U8(0x01).U8(0).U16(0);
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0); // no state address
    bytes.U16(80).U16(40).U16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    bytes.U8(3).U8(5).U16(0);
    NoCondition(bytes.U16(12).U16(0)); // the common condition after its size
    bytes.Raw(LabelBlock(fontKind));
    bytes.PaddedText("On").PaddedText("Off");
    return bytes.Bytes();
}

class LampLabelFontTest : public InstalledFontRecordTest
{
};

TEST_F(LampLabelFontTest, ALabelInAFontWhoseTypeIsSharedKeepsItsBytesOverTheEditor)
{
    for (const uint8_t storedKind : {kFontKind, kEarlierFontKind})
    {
        SCOPED_TRACE(int(storedKind));
        const std::string stored = LampBytes(storedKind);
        CLampFileRecord loaded;
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        LampRecord editor;
        loaded.ToEditorObject(editor);
        EXPECT_EQ(kFont, editor.m_FontNumber) << "the code names the font among those of its type";
        EXPECT_EQ(kPointSize, editor.m_TextSize);

        CLampFileRecord saved;
        saved.FromEditorObject(editor);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        ASSERT_EQ(stored.size(), bytes.size());
        EXPECT_EQ(LabelBlock(), bytes.substr(kLabelBlock, kLabelBlockSize)) << "saved with the layout's kind";
    }
}
} // namespace LampLabelFontTests

// A bit button's label block through the installed font manager: loaded from bytes laid out as the
// button base gives them, in a panel font whose type another font shares, the button goes to the
// editor and is saved from it again; the label block's bytes are those it was loaded from, so the
// label keeps its font, its point size (the font is one sized in points: kind 34 in byte 12, the size
// in the second scale byte and 0 in the first) and the three editor words its message-number texts are
// shown by. A file of our earlier builds, which kept the kind 9 in byte 12, reads the same.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "InstalledFontRecordTest.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "StoredLayoutSizes.h"

namespace ButtonLabelFontTests
{
// Seva's panel fonts 66 and 21 share the kind 9 (a font sized in points), which the label block
// stores as 34; 66 has the code 0x1C.
constexpr uint32_t kFont = 66;
constexpr uint8_t kFontCode = 0x1C;
constexpr uint8_t kFontKind = 34;
constexpr uint8_t kEarlierFontKind = 9;
constexpr uint8_t kPointSize = 20;
// Where the label block stands: the button block with "Pump" and "main", the geometry, the address
// and the design of a plain button without design lists.
constexpr size_t kLabelBlock = 8 + 8 + 8 + 16 + 8 + 12;
constexpr size_t kLabelBlockSize = 32;

std::string LabelBlock(uint8_t fontKind = kFontKind)
{
    ExpectedBytes block;
    block.U8(3).U8(5).U16(0);   // the two label colours, reserved
    block.U16(40).U16(20);      // the text's place: the centre of the 80 x 40 button
    block.U8(0).U8(0).U8(0);    // reserved
    block.U8(kFontCode).U8(fontKind).U8(1); // the font's code and type; the bold style
    block.U8(0).U8(kPointSize).U8(0).U8(0x11).U16(0); // no scale, the size; reserved, centred both ways, reserved
    block.U8(0).U8(0x35);                    // own texts; levels 5 and 3
    block.U16(1).U16(7).U16(8);              // the separate off text; the off and on message numbers
    block.U16(4 + 32).U16(4 + 32);           // the stored sizes of "Off" and "On"
    return block.Bytes();
}

std::string ButtonBase(uint8_t fontKind)
{
    ExpectedBytes bytes;
    bytes.U8(8 + 8 + 8).U8(7).U16(1).U16(0).U16(10).PaddedText("Pump").PaddedText("main");
    bytes.U16(0).U16(0).U16(80).U16(40).U8(0).U8(0).U16(0).U32(0); // geometry
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0);                         // no address of its own
    bytes.U16(81).U16(41).U16(0).U16(0).U8(1).U8(1).U8(0).U8(0);   // a plain design, no lists
    bytes.Raw(LabelBlock(fontKind));
    bytes.PaddedText("On").PaddedText("Off");
    for (int condition = 0; condition < 2; ++condition)
        bytes.U16(12).U16(0).U8(0).U8(0).U8(255).U8(0).U32(0).U8(0).U8(0).U16(0);
    return bytes.Bytes();
}

class ButtonLabelFontTest : public InstalledFontRecordTest
{
};

TEST_F(ButtonLabelFontTest, ALabelInAFontWhoseTypeIsSharedKeepsItsBytesOverTheEditor)
{
    // The bit button's own part as a new one stores it follows the base.
    CBitButtonFileRecord blank;
    const std::string blankBytes = ArchiveImage::Store([&](CArchive& ar) { blank.Serialize(ar); });
    for (const uint8_t storedKind : {kFontKind, kEarlierFontKind})
    {
        SCOPED_TRACE(int(storedKind));
        const std::string stored = ButtonBase(storedKind) + blankBytes.substr(StoredLayoutSizes::ButtonBase(blank));

        CBitButtonFileRecord loaded;
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        BitButtonRecord editor;
        loaded.ToEditorObject(editor);
        EXPECT_EQ(kFont, editor.m_FontNumber) << "the code names the font among those of its type";
        EXPECT_EQ(kPointSize, editor.m_TextSize);
        EXPECT_EQ(1u, editor.LabelOptionFlag());
        EXPECT_EQ(7u, editor.FirstStateMessageNumber());
        EXPECT_EQ(8u, editor.SecondStateMessageNumber());

        CBitButtonFileRecord saved;
        saved.FromEditorObject(editor);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        ASSERT_GE(bytes.size(), kLabelBlock + kLabelBlockSize);
        EXPECT_EQ(LabelBlock(), bytes.substr(kLabelBlock, kLabelBlockSize)) << "saved with the layout's kind";
    }
}
} // namespace ButtonLabelFontTests

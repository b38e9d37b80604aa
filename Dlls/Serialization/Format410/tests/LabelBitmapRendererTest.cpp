// A part label in a Windows font rendered for format 4.10: the bare bottom-up rows with their byte
// count, width and height in the label header and the font's values in the label font, and the
// 4.10 button that stores those bytes with its labels. Pixels are left to the rasteriser; the layout
// and the lengths are checked.
#include "Format410/Records/LabelBitmapRenderer.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "ArchiveImage.h"
#include "Records410.h"
#include "Records/ScreenObjects/FontRecord.h"

namespace
{
using ser410::LabelBitmapRenderer;

// Copying with memcpy avoids a misaligned read, since the fields sit at arbitrary places in byte
// arrays. The bytes are taken in the machine's own order.
int32_t Int32At(const uint8_t* bytes)
{
    int32_t value = 0;
    memcpy(&value, bytes, sizeof value);
    return value;
}

int16_t Int16At(const uint8_t* bytes)
{
    int16_t value = 0;
    memcpy(&value, bytes, sizeof value);
    return value;
}

TEST(LabelBitmap410, TheByteCountIsTheHeightTimesThePaddedRow)
{
    // One bit per pixel, with each row padded to four bytes: 32 pixels fill 4 bytes and 33 need 8.
    // For 40 by 3 a row has 5 bytes, padded to 8, which gives 24. A width of zero gives zero
    // whatever the height.
    EXPECT_EQ(4u, LabelBitmapRenderer::ByteCount(1, 1));
    EXPECT_EQ(4u, LabelBitmapRenderer::ByteCount(32, 1));
    EXPECT_EQ(8u, LabelBitmapRenderer::ByteCount(33, 1));
    EXPECT_EQ(24u, LabelBitmapRenderer::ByteCount(40, 3));
    EXPECT_EQ(0u, LabelBitmapRenderer::ByteCount(0, 5));
}

TEST(LabelBitmap410, ALabelRendersIntoBareRowsAndFillsTheHeaderAndFont)
{
    Button410 part;
    part.m_LabelFontValid = 1;
    FontRecord font;
    font.m_LogFont.lfHeight = -16;
    font.m_LogFont.lfWeight = 700;
    font.m_LogFont.lfItalic = 1;
    font.m_CharacterSpacing = 2;
    font.m_LineSpacing = 3;
    CString faceName;
    CByteArray bitmap;
    ASSERT_TRUE(LabelBitmapRenderer::Render(part, font, "Go\nStop", faceName, bitmap));
    // The metrics block starts with the byte count in bytes 0 to 3, then the width in 4 and 5 and
    // the height in 6 and 7.
    const int32_t count = Int32At(&part.m_LabelFontMetrics[0]);
    const int16_t width = Int16At(&part.m_LabelFontMetrics[4]);
    const int16_t height = Int16At(&part.m_LabelFontMetrics[6]);
    EXPECT_GT(width, 0);
    // The font is 16 high, so a bitmap taller than that shows that the line feed began a second
    // line.
    EXPECT_GT(height, 16) << "two lines";
    EXPECT_EQ(LabelBitmapRenderer::ByteCount(width, height), static_cast<uint32_t>(count));
    EXPECT_EQ(count, bitmap.GetSize()) << "no header and no palette before the rows";
    EXPECT_EQ(2, part.m_LabelFontMetrics[9]) << "the header's constant stays";
    bool anyText = false;
    for (int i = 0; i < bitmap.GetSize(); ++i)
        anyText = anyText || bitmap[i] != 0;
    EXPECT_TRUE(anyText) << "text pixels are 1";
    // The style block has an order of its own and is no copy of LOGFONT: the weight sits at byte 8
    // here, but at byte 16 there.
    EXPECT_EQ(-16, Int32At(&part.m_LabelFontStyle[0]));
    EXPECT_EQ(700, Int32At(&part.m_LabelFontStyle[8]));
    EXPECT_EQ(1, part.m_LabelFontStyle[12]);
    EXPECT_EQ(2, part.m_LabelFontStyle[LabelBitmapRenderer::kCharacterSpacingByte]);
    EXPECT_EQ(3, part.m_LabelFontStyle[LabelBitmapRenderer::kLineSpacingByte]);
    // The face name comes back through the separate argument, although the test set none in the
    // font.
    EXPECT_EQ(std::string("Arial"), std::string(faceName));
}

// An empty text is refused with false, and both the bitmap and the count in the header stay at
// zero, so the two still agree.
TEST(LabelBitmap410, AnEmptyLabelHasNoBytes)
{
    Button410 part;
    part.m_LabelFontValid = 1;
    FontRecord font;
    CString faceName;
    CByteArray bitmap;
    EXPECT_FALSE(LabelBitmapRenderer::Render(part, font, "", faceName, bitmap));
    EXPECT_EQ(0, bitmap.GetSize());
    EXPECT_EQ(0, Int32At(&part.m_LabelFontMetrics[0]));
}

TEST(LabelBitmap410, AButtonWithAWindowsFontStoresItsLabelSectionsAtTheirSize)
{
    Button410 part;
    part.ResetObjectNumbers();
    part.AssignObjectNumber();
    part.SetScreenKind(0);
    part.m_LabelFontValid = 1;
    part.m_Label1Text = "On";
    part.m_Label2Text = "Off";
    // Rendering must come before storing, because the data lengths that enter the record's size
    // are known only afterwards.
    part.RenderLabels();
    const std::string stored = ArchiveImage::Store([&](CArchive& ar) { part.Serialize(ar); });
    EXPECT_EQ(stored.size(), part.GetRecordSize());
    EXPECT_GT(part.m_Label1DataLength, 0);
    // header, rows, font, text, face name for each label
    const uint32_t label1 = 12 + part.m_Label1DataLength + 20 + 4 + CPartFileRecord::PaddedSize("Arial");
    // The 4 is the padded text: "On" and "Off" both fit in four bytes with their terminator. The
    // 12 and 20 are the label's header and font, so only the rows can differ in length between the
    // two labels.
    const uint32_t label2 = 12 + part.m_Label2DataLength + 20 + 4 + CPartFileRecord::PaddedSize("Arial");
    EXPECT_EQ(108u + 4 + label1 + label2 - 8, stored.size());
}

TEST(LabelBitmap410, ALoadedWindowsFontLabelGivesItsFontAndBitmapBackToTheEditorFont)
{
    Button410 part;
    part.ResetObjectNumbers();
    part.AssignObjectNumber();
    part.SetScreenKind(0);
    part.m_LabelFontValid = 1;
    part.m_ButtonLabelBlock.m_FontKind = 16; // the Windows-font kind while no font manager answers
    part.m_Label1Text = "Run";
    part.m_Label1Font.m_LogFont.lfHeight = -20;
    part.m_Label1Font.m_CharacterSpacing = 4;
    part.m_Label1Font.m_LineSpacing = 1;
    // Renders with the height and spacings set above, which are what the loaded font has to give
    // back.
    part.RenderLabels();
    const std::string stored = ArchiveImage::Store([&](CArchive& ar) { part.Serialize(ar); });

    Button410 loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(1, loaded.m_LabelFontValid);
    EXPECT_EQ(std::string("Run"), std::string(loaded.m_Label1Text));
    const FontRecord& font = loaded.m_Label1Font;
    EXPECT_EQ(-20, font.m_LogFont.lfHeight);
    EXPECT_EQ(4, font.m_CharacterSpacing);
    EXPECT_EQ(1, font.m_LineSpacing);
    EXPECT_EQ(part.m_Label1DataLength, font.m_BitmapSize);
    // The font's size holds the bitmap's width and height in pixels after a load, so the byte
    // count worked out from them must equal the stored one.
    EXPECT_EQ(LabelBitmapRenderer::ByteCount(font.m_FontSize.cx, font.m_FontSize.cy),
              static_cast<uint32_t>(font.m_BitmapSize));
    EXPECT_EQ(std::string("Arial"), std::string(font.m_LogFont.lfFaceName));
}
} // namespace

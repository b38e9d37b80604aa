// A text figure in a panel font sized in points, through the installed font manager: the header keeps
// the layout's font number 50 for it and, where a magnified font keeps its two magnifications, no width
// magnification and the size in the height byte; loaded again, the figure shows the font and the size
// it was given, also from a file of our earlier builds that kept the font's kind 10 there.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "InstalledFontRecordTest.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace TextFigurePointSizeTests
{
// Seva's panel font 25 is sized in points (kind 10, stored as 50); the size is one the editor does not
// start with.
constexpr int32_t kFont = 25;
constexpr uint8_t kFontType = 50;
constexpr uint8_t kEarlierFontType = 10;
constexpr uint8_t kSize = 40;

class TextFigurePointSizeTest : public InstalledFontRecordTest
{
};

TEST_F(TextFigurePointSizeTest, ATextInAFontSizedInPointsKeepsItsSizeThroughASaveAndALoad)
{
    TextFigureRecord text;
    text.m_TypeCode = 13;
    text.m_FigureText = "Level";
    text.m_PanelFontNumber = kFont;
    text.m_CellSize = kSize;
    text.m_StartPoint = CPoint(10, 10);
    text.m_EndPoint = CPoint(109, 49);
    CTextFigureFileRecord saved;
    saved.FromEditorObject(text);
    EXPECT_EQ(kFontType, saved.m_Header.m_FontNumber);
    EXPECT_EQ(0, saved.m_Header.m_WidthMagnification);
    EXPECT_EQ(kSize, saved.m_Header.m_HeightMagnification);

    for (const uint8_t storedType : {kFontType, kEarlierFontType})
    {
        SCOPED_TRACE(int(storedType));
        saved.m_Header.m_FontNumber = storedType;
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        CTextFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        TextFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(kFont, back.m_PanelFontNumber);
        EXPECT_EQ(kSize, back.m_CellSize);
    }
}
} // namespace TextFigurePointSizeTests

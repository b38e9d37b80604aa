// The figure style block of format 4.10: its 20 bytes after construction, the codes it stores for the
// editor's line style, width, option flag, edge option and pattern, and the rectangle's size taken as
// an absolute difference plus one.
#include "Format410/Records/CStyledFigureFileRecord.h"

#include <gtest/gtest.h>
#include <string>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace
{
// A rectangle-class styled figure without a body of its own.
class StyledFigure : public ser410::CStyledFigureFileRecord
{
public:
    StyledFigure() { m_Block.m_FigureClass = 4; }
    // The same 9 is the type code of the editor object in the conversion test below.
    int32_t GetKindCode() const override { return 9; }
};

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(StyledFigure410, ANewStyleBlockHoldsTheConstructorValues)
{
    StyledFigure record;
    ExpectedBytes expected;
    // Four single bytes, five 16-bit words and six single bytes: 4 + 10 + 6 = 20, the size the
    // record must also report.
    expected.U8(2).U8(4).U8(1).U8(1).I16(1).I16(1).I16(1).I16(1).I16(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(20u, record.GetRecordSize());
    // The pair starts at zero, so the -1 values below can only come from the call.
    int32_t pair[2] = {};
    record.GetAnchorPair(pair);
    EXPECT_EQ(-1, pair[0]);
    EXPECT_EQ(-1, pair[1]);
}

TEST(StyledFigure410, TheEditorCodesStoreByTheirTablesAndReadBack)
{
    // A style is stored as one more than its editor code (5 as 6). Style 6, style -1 and width 4
    // have no code of their own: they store 255 and read back as -1. Pattern 12 falls back to the
    // stored 1, which reads back as pattern 1, so that row does not return what went in.
    const struct
    {
        int32_t style, width, pattern;
        uint8_t storedStyle, storedWidth, storedPattern;
        int32_t styleBack, widthBack, patternBack;
    } cases[] = {
        {0, 1, 1, 1, 1, 0, 0, 1, 1},       {5, 5, 2, 6, 5, 7, 5, 5, 2},
        {6, 4, 11, 255, 255, 13, -1, -1, 11}, {-1, 3, 12, 255, 3, 1, -1, 3, 1},
    };
    for (const auto& c : cases)
    {
        ColouredFigureRecord editor;
        editor.m_TypeCode = 9;
        editor.m_StartPoint = CPoint(50, 60);
        editor.m_EndPoint = CPoint(10, 70); // right of the left edge: the size is the absolute difference
        editor.m_LineStyle = c.style;
        editor.m_LineWidth = c.width;
        editor.m_FillPattern = c.pattern;
        editor.m_StyleWords[0] = 1;
        editor.m_Bevel = 2;
        StyledFigure record;
        // The high bits are set beforehand so that the conversion has to merge the bevel into the
        // byte: 0xF0 with bevel 2 gives 0xF2.
        record.m_Block.m_ShapeFlags = 0xF0;
        record.FromEditorObject(editor);
        EXPECT_EQ(c.storedStyle, record.m_Block.m_LineStyle) << c.style;
        EXPECT_EQ(c.storedWidth, record.m_Block.m_LineWidth) << c.width;
        EXPECT_EQ(c.storedPattern, record.m_Block.m_Pattern) << c.pattern;
        // The left edge is the start point's x even though the end lies to its left. The width is
        // |10 - 50| + 1 = 41, the height |70 - 60| + 1 = 11.
        EXPECT_EQ(50, record.m_Block.m_Left);
        EXPECT_EQ(41, record.m_Block.m_Width);
        EXPECT_EQ(11, record.m_Block.m_Height);
        EXPECT_EQ(1, record.m_Block.m_OptionFlag);
        EXPECT_EQ(0xF2, record.m_Block.m_ShapeFlags) << "the other bits stay";

        ColouredFigureRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(c.styleBack, back.m_LineStyle) << c.style;
        EXPECT_EQ(c.widthBack, back.m_LineWidth) << c.width;
        EXPECT_EQ(c.patternBack, back.m_FillPattern) << c.pattern;
        EXPECT_EQ(CPoint(50, 60), back.m_StartPoint);
        // The direction of drawing is lost: the end comes back as 50 + 41 - 1 = 90, not the 10 it
        // was given.
        EXPECT_EQ(CPoint(90, 70), back.m_EndPoint);
        EXPECT_EQ(2, back.m_Bevel);
    }
}

TEST(StyledFigure410, AShortStyleBlockFailsTheLoadAndChangesNothing)
{
    StyledFigure record;
    const std::string whole = Store(record);
    // Changed only after the bytes were stored, so a load that got as far as this field would
    // replace the 77.
    record.m_Block.m_Left = 77;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(whole.substr(0, 19), [&](CArchive& ar) { record.Serialize(ar); }); }, -1));
    EXPECT_EQ(77, record.m_Block.m_Left);
}
} // namespace

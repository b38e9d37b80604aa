// The text-bitmap renderer: line and character splitting, the double-byte code pages, the packing of
// DIB rows for the panel, the sizes of rendered texts and the side a shorter line stands on (not their
// exact pixels, which differ between rasterisers), with the answer to the font-bitmap request.
#include "TextBitmaps/CTextBitmapWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextBitmaps/BuildFontBitmaps.h"
#include "Contracts/Serializer/TextBitmapRequest.h"

namespace CTextBitmapWndTests
{
TextBitmapFont Font(int height = -16, int characterSpacing = 0, int lineSpacing = 0)
{
    TextBitmapFont font;
    font.m_Font.lfHeight = height;
    font.m_Font.lfCharSet = ANSI_CHARSET;
    strcpy(font.m_Font.lfFaceName, "Tahoma");
    font.m_CharacterSpacing = characterSpacing;
    font.m_LineSpacing = lineSpacing;
    font.m_CodePage = 1252;
    return font;
}

class TextBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_window.CreateHidden()); }
    void TearDown() override { m_window.DestroyWindow(); }

    // The font record after a render, checked against the buffer the render gave.
    TextBitmapFont Rendered(const CString& text, TextBitmapFont font, int alignment = 0,
                            BOOL vertical = FALSE)
    {
        const std::vector<uint8_t> bitmap = m_window.Render(font, text, alignment, vertical);
        EXPECT_EQ(static_cast<size_t>(font.m_BitmapSize), bitmap.size()) << text;
        const int packed = CTextBitmapWnd::PackedRowBytes(font.m_BitmapWidth) * font.m_BitmapHeight;
        EXPECT_EQ((packed + 3) / 4 * 4, font.m_BitmapSize) << text;
        return font;
    }

    CTextBitmapWnd m_window;
};

// With a carriage return put before every line feed (format 2.60's messages), one already there stays
// at the end of its line.
TEST(TextBitmapSteps, LinesSplitAtLineBreaksAndTheLastPieceIsAlwaysALine)
{
    const struct
    {
        const char* text;
        std::vector<const char*> lines;
        bool returnBeforeEveryLineFeed = false;
    } cases[] = {
        {"one", {"one"}},
        {"one\n", {"one", ""}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\n\nthree", {"one", "two", "", "three"}},
        {"one\rtwo", {"one\rtwo"}}, // a carriage return alone is an ordinary character
        {"\r\n", {"", ""}},
        {"one\ntwo", {"one", "two"}, true},
        {"one\r\ntwo", {"one\r", "two"}, true},
        {"\r\n\n", {"\r", "", ""}, true},
    };
    for (const auto& c : cases)
    {
        const std::vector<CString> lines = CTextBitmapWnd::SplitLines(c.text, true, c.returnBeforeEveryLineFeed);
        ASSERT_EQ(c.lines.size(), lines.size()) << c.text;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_STREQ(c.lines[i], lines[i]) << c.text << " line " << i;
    }
}

TEST(TextBitmapSteps, ALeadByteAndItsTrailByteAreOneCharacterInADoubleByteCodePage)
{
    const CString text("\x82\xA0"
                       "a\x93\xFA");
    EXPECT_EQ(3u, CTextBitmapWnd::SplitCharacters(text, 932).size());
    EXPECT_EQ(5u, CTextBitmapWnd::SplitCharacters(text, 1252).size());
    EXPECT_EQ(1u, CTextBitmapWnd::SplitCharacters("\x82", 932).size())
        << "a lead byte at the end stands alone";
    for (int codePage : {874, 932, 936, 949, 950, 1361})
        EXPECT_TRUE(CTextBitmapWnd::IsDoubleByteCodePage(codePage)) << codePage;
    for (int codePage : {0, 1252, 1251, 65001})
        EXPECT_FALSE(CTextBitmapWnd::IsDoubleByteCodePage(codePage)) << codePage;
}

TEST(TextBitmapSteps, RowsArePackedWithoutPaddingLeftmostPixelInBitZero)
{
    // Two rows of a DIB (4-byte stride, leftmost pixel in the high bit) 9 pixels wide.
    const uint8_t rows[] = {0x80, 0x80, 0xFF, 0xFF, //
                            0x01, 0x7F, 0x00, 0x00};
    const std::vector<uint8_t> packed = CTextBitmapWnd::PackRows(rows, 9, 2, 4);
    const std::vector<uint8_t> expected = {0x01, 0x01, 0x80, 0x00}; // bits past the width dropped
    EXPECT_EQ(expected, packed);

    const uint8_t one[] = {0xA5, 0, 0, 0};
    EXPECT_EQ((std::vector<uint8_t>{0xA5, 0, 0, 0}), CTextBitmapWnd::PackRows(one, 8, 1, 4))
        << "a row of 8 pixels is one byte, the buffer rounded up to 4";
    const uint8_t three[] = {0xF0, 0, 0, 0, 0x0F, 0, 0, 0, 0xC0, 0, 0, 0};
    EXPECT_EQ((std::vector<uint8_t>{0x0F, 0xF0, 0x03, 0}), CTextBitmapWnd::PackRows(three, 8, 3, 4));
}

TEST_F(TextBitmapTest, AnEmptyTextGivesNoBitmapAndSizesZero)
{
    TextBitmapFont font = Font();
    font.m_BitmapWidth = font.m_BitmapHeight = font.m_BitmapSize = 7;
    EXPECT_TRUE(m_window.Render(font, "", 0, FALSE).empty());
    EXPECT_EQ(0, font.m_BitmapWidth);
    EXPECT_EQ(0, font.m_BitmapHeight);
    EXPECT_EQ(0, font.m_BitmapSize);
}

TEST_F(TextBitmapTest, HorizontalTextIsAsWideAsItsWidestLineAndLinesAddTheirSpacing)
{
    const TextBitmapFont one = Rendered("Mm", Font());
    EXPECT_GT(one.m_BitmapWidth, 0);
    EXPECT_GT(one.m_BitmapHeight, 0);

    const TextBitmapFont two = Rendered("Mm\nM", Font(-16, 0, 5));
    EXPECT_EQ(one.m_BitmapWidth, two.m_BitmapWidth) << "the widest line sets the width";
    EXPECT_EQ(2 * one.m_BitmapHeight + 5, two.m_BitmapHeight);

    const TextBitmapFont trailing = Rendered("Mm\n", Font(-16, 0, 5));
    EXPECT_EQ(two.m_BitmapHeight, trailing.m_BitmapHeight) << "a closing line break adds an empty line";

    const TextBitmapFont spaced = Rendered("Mm", Font(-16, 3));
    EXPECT_EQ(one.m_BitmapWidth + 3, spaced.m_BitmapWidth) << "spacing after each character but the last";
    EXPECT_EQ(one.m_BitmapHeight, spaced.m_BitmapHeight);

    for (int alignment : {1, 2, -1, 5})
        EXPECT_EQ(two.m_BitmapWidth, Rendered("Mm\nM", Font(-16, 0, 5), alignment).m_BitmapWidth)
            << alignment;
}

// The second line of "MMMM" and "I" stands at the left edge, in the middle or at the right edge.
TEST_F(TextBitmapTest, AShorterLineStandsLeftCentredOrFlushRightByTheAlignment)
{
    struct Span
    {
        int first = -1;
        int last = -1;
    };
    // The columns of the set pixels in the lower half of the bitmap, the second line.
    const auto lowerSpan = [](const std::vector<uint8_t>& bitmap, const TextBitmapFont& font)
    {
        Span span;
        const int stride = CTextBitmapWnd::PackedRowBytes(font.m_BitmapWidth);
        for (int y = font.m_BitmapHeight / 2; y < font.m_BitmapHeight; ++y)
            for (int x = 0; x < font.m_BitmapWidth; ++x)
                if ((bitmap[static_cast<size_t>(y * stride + x / 8)] >> (x % 8)) & 1)
                {
                    span.first = span.first < 0 ? x : span.first;
                    span.last = std::max(span.last, x);
                }
        return span;
    };
    for (int alignment : {0, 1, 2})
    {
        TextBitmapFont font = Font();
        const std::vector<uint8_t> bitmap = m_window.Render(font, "MMMM\r\nI", alignment, FALSE);
        ASSERT_FALSE(bitmap.empty()) << alignment;
        const Span span = lowerSpan(bitmap, font);
        ASSERT_GE(span.first, 0) << alignment;
        const int width = font.m_BitmapWidth;
        if (alignment == 0)
            EXPECT_LT(span.last, width / 4) << "flush left";
        else if (alignment == 1)
            EXPECT_TRUE(span.first > width / 4 && span.last < width - width / 4)
                << span.first << ".." << span.last;
        else
            EXPECT_GT(span.first, width - width / 4) << "flush right";
    }
}

TEST_F(TextBitmapTest, TextPixelsAreOnesOnAClearBackground)
{
    const auto setBits = [](const std::vector<uint8_t>& bitmap)
    {
        int count = 0;
        for (uint8_t byte : bitmap)
            for (int bit = 0; bit < 8; ++bit)
                count += (byte >> bit) & 1;
        return count;
    };
    TextBitmapFont font = Font();
    const std::vector<uint8_t> letters = m_window.Render(font, "Mm", 0, FALSE);
    const int letterBits = setBits(letters);
    EXPECT_GT(letterBits, 0);
    EXPECT_LT(letterBits, font.m_BitmapWidth * font.m_BitmapHeight / 2) << "the background stays 0";
    EXPECT_EQ(0, setBits(m_window.Render(font, "   ", 0, FALSE)));
}

TEST_F(TextBitmapTest, VerticalTextStacksCharactersAndSetsColumnsSideBySide)
{
    const TextBitmapFont one = Rendered("M", Font(), 0, TRUE);
    EXPECT_EQ(one.m_BitmapWidth, Rendered("MMM", Font(), 0, TRUE).m_BitmapWidth);
    const TextBitmapFont column = Rendered("MMM", Font(-16, 2), 0, TRUE);
    EXPECT_EQ(3 * (one.m_BitmapHeight + 2), column.m_BitmapHeight);

    const TextBitmapFont columns = Rendered("MMM\nM", Font(-16, 0, 4), 0, TRUE);
    EXPECT_EQ(2 * one.m_BitmapWidth + 4, columns.m_BitmapWidth);
    EXPECT_EQ(3 * one.m_BitmapHeight, columns.m_BitmapHeight) << "the longest column sets the height";
}

// The records render without making a window: the screen's context gives the same pixels as the
// hidden window's.
TEST_F(TextBitmapTest, ARendererWithoutItsWindowDrawsTheSamePixels)
{
    CTextBitmapWnd unmade;
    for (BOOL vertical : {FALSE, TRUE})
        for (const char* text : {"Mm", "Line one\r\nLine two", "W"})
        {
            TextBitmapFont shown = Font(-16, 1, 2);
            TextBitmapFont drawn = Font(-16, 1, 2);
            const std::vector<uint8_t> throughWindow = m_window.Render(shown, text, 1, vertical);
            EXPECT_EQ(unmade.Render(drawn, text, 1, vertical), throughWindow) << text;
            EXPECT_EQ(drawn.m_BitmapWidth, shown.m_BitmapWidth) << text;
            EXPECT_EQ(drawn.m_BitmapHeight, shown.m_BitmapHeight) << text;
            EXPECT_GT(drawn.m_BitmapSize, 0) << text;
        }
    EXPECT_EQ(unmade.GetSafeHwnd(), nullptr);
}

TEST(FontBitmapRequest, RendersOnceAndKeepsOnlyTheSizes)
{
    TextBitmapRequest request;
    request.m_Text = "Mm\nM";
    request.m_Font = Font(-16, 0, 5);
    EXPECT_EQ(1, BuildFontBitmaps(&request));

    CTextBitmapWnd window;
    ASSERT_TRUE(window.CreateHidden());
    TextBitmapFont direct = Font(-16, 0, 5);
    window.Render(direct, request.m_Text, -1, FALSE);
    window.DestroyWindow();
    EXPECT_EQ(direct.m_BitmapWidth, request.m_Font.m_BitmapWidth);
    EXPECT_EQ(direct.m_BitmapHeight, request.m_Font.m_BitmapHeight);
    EXPECT_EQ(direct.m_BitmapSize, request.m_Font.m_BitmapSize);
    EXPECT_GT(request.m_Font.m_BitmapSize, 0);

    EXPECT_EQ(0, BuildFontBitmaps(nullptr));
}
} // namespace CTextBitmapWndTests

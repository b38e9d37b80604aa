// The font-bitmap request (1096) of the installed format-4.10 serializer, with one fixed test font: it
// answers only the sizes of the packed top-down rows ((width + 7) / 8 bytes a row, unpadded, the whole
// rounded up to four bytes), the widest line setting the width, lines adding their height and spacing,
// and the character spacing widening each character but the last. Pixels differ between rasterisers,
// so only sizes are compared.
#include <gtest/gtest.h>

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/TextBitmapRequest.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TextBitmaps/CTextBitmapWnd.h"

namespace
{
class FontBitmaps410Test : public ::testing::Test
{
protected:
    FontBitmaps410Test() { m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str()); }
    ~FontBitmaps410Test() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
    }

    // The sizes 1096 answers for the text in the test font.
    static TextBitmapFont Sizes(const char* text, int characterSpacing = 0, int lineSpacing = 0)
    {
        TextBitmapRequest request;
        request.m_Text = text;
        request.m_Font.m_Font.lfHeight = -16;
        request.m_Font.m_Font.lfCharSet = ANSI_CHARSET;
        strcpy(request.m_Font.m_Font.lfFaceName, "Tahoma");
        request.m_Font.m_CharacterSpacing = characterSpacing;
        request.m_Font.m_LineSpacing = lineSpacing;
        request.m_Font.m_CodePage = 1252;
        request.m_Font.m_BitmapWidth = request.m_Font.m_BitmapHeight = request.m_Font.m_BitmapSize = 7;
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_BUILD_FONT_BITMAPS, 0, reinterpret_cast<LPARAM>(&request)), 1);
        return request.m_Font;
    }
    static int PackedSize(const TextBitmapFont& font)
    {
        return ((font.m_BitmapWidth + 7) / 8 * font.m_BitmapHeight + 3) / 4 * 4;
    }

    SlotTableProcess m_process;
    HINSTANCE m_serializer = nullptr;
};

TEST_F(FontBitmaps410Test, TheRequestAnswersTheSizesOfThePackedRows)
{
    ASSERT_NE(m_serializer, nullptr);
    const TextBitmapFont one = Sizes("Mm");
    ASSERT_GT(one.m_BitmapWidth, 0);
    ASSERT_GT(one.m_BitmapHeight, 0);
    const struct
    {
        const char* text;
        int characterSpacing, lineSpacing;
        int width, height; // expected, from the one-line text's sizes
    } cases[] = {
        {"Mm", 0, 0, one.m_BitmapWidth, one.m_BitmapHeight},
        {"Mm\nM", 0, 5, one.m_BitmapWidth, 2 * one.m_BitmapHeight + 5},   // the widest line, the first
        {"M\nMm", 0, 5, one.m_BitmapWidth, 2 * one.m_BitmapHeight + 5},   // the widest line, the second
        {"Mm\r\nMm\n", 0, 0, one.m_BitmapWidth, 2 * one.m_BitmapHeight},  // a closing break adds no line
        {"Mm", 3, 0, one.m_BitmapWidth + 3, one.m_BitmapHeight},          // spacing between the two only
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.text);
        const TextBitmapFont sizes = Sizes(test.text, test.characterSpacing, test.lineSpacing);
        EXPECT_EQ(sizes.m_BitmapWidth, test.width);
        EXPECT_EQ(sizes.m_BitmapHeight, test.height);
        EXPECT_EQ(sizes.m_BitmapSize, PackedSize(sizes));
    }
}

TEST_F(FontBitmaps410Test, AnEmptyTextHasNoSizes)
{
    ASSERT_NE(m_serializer, nullptr);
    const TextBitmapFont sizes = Sizes("");
    EXPECT_EQ(sizes.m_BitmapWidth, 0);
    EXPECT_EQ(sizes.m_BitmapHeight, 0);
    EXPECT_EQ(sizes.m_BitmapSize, 0);
}
TEST(FontBitmapLines410, AClosingBreakAddsNoLine)
{
    const struct
    {
        const char* text;
        std::vector<const char*> lines;
    } cases[] = {
        {"one\n", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\n", {"one", ""}},
        {"\r\n", {""}},
        {"one\rtwo", {"one\rtwo"}}, // a carriage return alone stays in its line
    };
    for (const auto& test : cases)
    {
        const std::vector<CString> lines = CTextBitmapWnd::SplitLines(test.text, false);
        ASSERT_EQ(lines.size(), test.lines.size()) << test.text;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], test.lines[i]) << test.text;
    }
}
} // namespace

// The text figure of format 2.70: a screen of a panel-font text loads and saves back byte for byte
// through the Cimo 2.70 window; a Windows-font text gives the editor its font and stores a bitmap
// drawn afresh in the bitmap block and beside the font block it was drawn with; the style byte and the
// byte 2.70 does not convert, both ways; a bitmap longer than the file is refused.
#include "Screens270Fixture.h"

#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace TextFigures270Test
{
constexpr size_t kFigureArea = 60; // the base screen's 52-byte head and its name "MAIN"

std::unique_ptr<CFileRecord> LoadedText(const std::string& bytes)
{
    std::unique_ptr<CFileRecord> record(
        ser270::kCimo270Profile.records.makeRecord(CTextFigureFileRecord::kKindCode, 0));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

// The stored text figure at the start of a base screen's figure area.
std::string FirstFigure(const std::string& screen)
{
    if (screen.size() < kFigureArea + 4)
        return std::string();
    uint16_t length = 0;
    std::memcpy(&length, screen.data() + kFigureArea + 2, sizeof length);
    return screen.substr(kFigureArea, length + 4u);
}

template <typename T> T At(const std::string& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
} // namespace TextFigures270Test

using namespace TextFigures270Test;

TEST_F(Screens270, APanelFontTextFigureLoadsAndSavesBackByteForByte)
{
    m_entities.m_keepFiguresWhole = true;
    const std::string golden = golden270::BaseScreen(golden270::PanelTextFigure());
    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "text.scr", golden);
    ASSERT_EQ(Load(&loaded), 1);
    ASSERT_EQ(loaded.m_Objects.GetSectionSize(0), 1);
    EXPECT_EQ(SaveAgain(loaded, "text-again.scr"), golden);
}

TEST_F(Screens270, AWindowsFontTextGivesItsFontAndStoresAFreshBitmapInItsBlocks)
{
    const std::string stored = golden270::WindowsTextFigure();
    TextFigureRecord text;
    LoadedText(stored)->ToEditorObject(text);
    EXPECT_EQ(text.m_WindowsFontFlag, 1);
    EXPECT_EQ(text.m_FigureText, CString("AB"));
    EXPECT_EQ(text.m_TextFont.m_LogFont.lfHeight, -10);
    EXPECT_EQ(text.m_TextFont.m_LogFont.lfWeight, 400);
    EXPECT_STREQ(text.m_TextFont.m_LogFont.lfFaceName, "Arial");
    EXPECT_EQ(text.m_TextFont.m_CharacterSpacing, 1);
    EXPECT_EQ(text.m_TextFont.m_LineSpacing, 2);
    EXPECT_EQ(text.m_TextFont.m_BitmapSize, 8);

    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "windows.scr", golden270::BaseScreen(stored));
    ASSERT_EQ(Load(&loaded), 1);
    const std::string again = FirstFigure(SaveAgain(loaded, "windows-again.scr"));

    // the header as it was but for the length, which counts the bitmap drawn now
    ASSERT_GE(again.size(), 36u + 12u);
    EXPECT_EQ(again.substr(0, 2), stored.substr(0, 2));
    EXPECT_EQ(again.substr(4, 32), stored.substr(4, 32));
    const uint32_t size = At<uint32_t>(again, 36);
    const int16_t width = At<int16_t>(again, 40), height = At<int16_t>(again, 42);
    const uint32_t rows = static_cast<uint32_t>(height) * ((static_cast<uint32_t>(width) + 7) / 8);
    EXPECT_GT(size, 0u) << "the text is drawn";
    EXPECT_EQ(size, (rows + 3) / 4 * 4);
    EXPECT_EQ(At<uint32_t>(again, 44), 0u); // the block's last four bytes
    const std::string tail = golden270::WindowsFontBlock() + std::string("AB\0\0Arial\0\0\0", 12);
    ASSERT_EQ(again.size(), 48u + size + tail.size());
    EXPECT_EQ(again.substr(48 + size), tail);
}

// The style byte's upper code is bits 4 to 6 and names only the variants 3, 1 and 4; the byte after the
// size codes is neither read into the editor nor taken from it.
TEST_F(Screens270, TheStyleVariantAndTheUnconvertedByteFollowTheFormat)
{
    struct LoadCase
    {
        uint8_t style;
        uint8_t unconverted;
        int32_t variant; // preset 9
        int32_t horizontal;
    } loads[] = {{0x22, 0, 4, 2}, {0x90, 1, 1, 0}, {0x39, 0, 9, 5}, {0x0C, 0, 3, 9}};
    for (const LoadCase& c : loads)
    {
        std::string bytes = golden270::PanelTextFigure();
        bytes[25] = static_cast<char>(c.style);
        bytes[24] = static_cast<char>(c.unconverted);
        TextFigureRecord text;
        text.m_VerticalAlignment = 9;
        text.m_HorizontalAlignment = 9;
        text.m_VerticalWriting = 5;
        LoadedText(bytes)->ToEditorObject(text);
        EXPECT_EQ(text.m_VerticalAlignment, c.variant) << int(c.style);
        EXPECT_EQ(text.m_HorizontalAlignment, c.horizontal) << int(c.style);
        EXPECT_EQ(text.m_VerticalWriting, 5) << int(c.style);
    }

    struct StoreCase
    {
        int32_t variant;
        int32_t horizontal;
        uint8_t style;
    } stores[] = {{3, 0, 0x00}, {1, 1, 0x11}, {4, 5, 0x29}, {8, 2, 0x02}, {0, 7, 0x01}};
    for (const StoreCase& c : stores)
    {
        TextFigureRecord text;
        text.m_VerticalAlignment = c.variant;
        text.m_HorizontalAlignment = c.horizontal;
        text.m_VerticalWriting = 1;
        std::unique_ptr<CFileRecord> record(
            ser270::kCimo270Profile.records.makeRecord(CTextFigureFileRecord::kKindCode, 0));
        record->FromEditorObject(text);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        ASSERT_GE(bytes.size(), 36u);
        EXPECT_EQ(static_cast<uint8_t>(bytes[25]), c.style) << c.variant << " " << c.horizontal;
        EXPECT_EQ(bytes[24], 0) << c.variant;
    }
}

// A length past the font block fails the record; one past the file fails the screen.
TEST_F(Screens270, AWindowsFontBitmapLongerThanTheFileIsRefused)
{
    const std::string blocks = golden270::WindowsTextFigure().substr(0, 36 + 12 + 8 + 20);
    for (uint32_t length : {9u, 0x7FFFFFF0u, 0x80000000u})
    {
        std::string bytes = blocks;
        std::memcpy(&bytes[36], &length, sizeof length);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { LoadedText(bytes); }, -1)) << length;
    }
    for (uint32_t length : {0x7FFFFFF0u, 0x80000000u})
    {
        std::string bytes = golden270::WindowsTextFigure();
        std::memcpy(&bytes[36], &length, sizeof length);
        ScreenFileRequest loaded;
        PrepareStored(loaded, 0, "long.scr", golden270::BaseScreen(bytes));
        EXPECT_EQ(Load(&loaded), 0) << length;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << length;
        EXPECT_EQ(m_entities.CreatedCount(), 0) << length;
    }
}

// A text's bare line feeds are stored as carriage return and line feed in a Windows font alone.
TEST_F(Screens270, LineFeedsGetCarriageReturnsInAWindowsFontAlone)
{
    for (int windowsFont = 0; windowsFont <= 1; ++windowsFont)
    {
        TextFigureRecord text;
        text.m_FigureText = "A\nB";
        text.m_StartPoint = CPoint(10, 20);
        text.m_EndPoint = CPoint(40, 30);
        text.m_WindowsFontFlag = windowsFont;
        text.m_TextFont.m_LogFont.lfHeight = -10;
        lstrcpynA(text.m_TextFont.m_LogFont.lfFaceName, "Arial", LF_FACESIZE);
        std::unique_ptr<CFileRecord> record(
            ser270::kCimo270Profile.records.makeRecord(CTextFigureFileRecord::kKindCode, 0));
        record->FromEditorObject(text);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(bytes.size(), record->GetRecordSize()) << windowsFont;
        ASSERT_GE(bytes.size(), windowsFont == 1 ? 48u : 40u) << windowsFont;
        const size_t textAt = windowsFont == 1 ? 48 + At<uint32_t>(bytes, 36) + 20 : 36;
        const std::string stored =
            windowsFont == 1 ? std::string("A\r\nB\0\0\0\0", 8) : std::string("A\nB\0", 4);
        EXPECT_EQ(bytes.substr(textAt, stored.size()), stored) << windowsFont;
        EXPECT_EQ(At<uint16_t>(bytes, 2), bytes.size() - 4) << windowsFont;
    }
}

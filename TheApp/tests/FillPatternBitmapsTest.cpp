// The fill-pattern bitmaps and icons that the core names by id: the program and the dialog resource
// library each carry all eleven, as 32 x 32 monochrome bitmaps whose set bits draw the pattern, and as
// icons that draw the same pattern black on white.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/Core/FillPatternBitmapIds.h"
#include "Contracts/ResourceLibrary/FillPatternIconIds.h"
#include "InstallationFolder.h"

namespace
{

std::string DistFile(const char* name)
{
    return InstalledFile(name);
}

// The 32 rows of the bitmap, top row first, one bit a pixel (most significant bit leftmost).
std::vector<uint32_t> PatternRows(HMODULE module, int id)
{
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR | LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return {};
    DIBSECTION section = {};
    std::vector<uint32_t> rows;
    if (GetObjectA(bitmap, sizeof section, &section) == sizeof section && section.dsBm.bmWidth == 32 &&
        section.dsBm.bmHeight == 32 && section.dsBm.bmBitsPixel == 1)
    {
        const auto* bits = static_cast<const uint8_t*>(section.dsBm.bmBits);
        for (int y = 31; y >= 0; --y) // bottom-up
        {
            const uint8_t* row = bits + y * section.dsBm.bmWidthBytes;
            rows.push_back(uint32_t(row[0]) << 24 | uint32_t(row[1]) << 16 | uint32_t(row[2]) << 8 | row[3]);
        }
    }
    DeleteObject(bitmap);
    return rows;
}

// The first rows of the icon drawn on white at 32 x 32, one bit a black pixel.
std::vector<uint32_t> IconRows(HMODULE module, int id, int count)
{
    HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    if (icon == nullptr)
        return {};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 32, 32);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, canvas);
    RECT all = {0, 0, 32, 32};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(memory, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    std::vector<uint32_t> rows;
    for (int y = 0; y < count; ++y)
    {
        uint32_t row = 0;
        for (int x = 0; x < 32; ++x)
            row = row << 1 | (GetPixel(memory, x, y) == RGB(0, 0, 0) ? 1u : 0u);
        rows.push_back(row);
    }
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
    DestroyIcon(icon);
    return rows;
}

struct PatternCase
{
    int id;
    uint32_t firstRow;
    uint32_t secondRow;
    int iconId;
};

// The first two rows show each pattern apart from every other.
const PatternCase kPatterns[] = {
    {IDB_FILL_PATTERN_NONE, 0x00000000, 0x00000000, IDI_FILL_PATTERN_NONE},
    {IDB_FILL_PATTERN_SOLID, 0xFFFFFFFF, 0xFFFFFFFF, IDI_FILL_PATTERN_SOLID},
    {IDB_FILL_PATTERN_HORIZONTAL, 0xFFFFFFFF, 0x00000000, IDI_FILL_PATTERN_HORIZONTAL},
    {IDB_FILL_PATTERN_VERTICAL, 0x88888888, 0x88888888, IDI_FILL_PATTERN_VERTICAL},
    {IDB_FILL_PATTERN_GRID, 0xFFFFFFFF, 0x88888888, IDI_FILL_PATTERN_GRID},
    {IDB_FILL_PATTERN_RISING, 0x88888888, 0x11111111, IDI_FILL_PATTERN_RISING},
    {IDB_FILL_PATTERN_FALLING, 0x88888888, 0x44444444, IDI_FILL_PATTERN_FALLING},
    {IDB_FILL_PATTERN_DIAGONAL_CROSS, 0x88888888, 0x55555555, IDI_FILL_PATTERN_DIAGONAL_CROSS},
    {IDB_FILL_PATTERN_SPARSE, 0x88888888, 0x00000000, IDI_FILL_PATTERN_SPARSE},
    {IDB_FILL_PATTERN_HALF_TONE, 0xAAAAAAAA, 0x55555555, IDI_FILL_PATTERN_HALF_TONE},
    {IDB_FILL_PATTERN_DENSE, 0x55555555, 0xFFFFFFFF, IDI_FILL_PATTERN_DENSE},
};

class FillPatternBitmapsTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(FillPatternBitmapsTest, EveryPatternIsA32By32MonochromeBitmapOfItsOwn)
{
    HMODULE module = LoadLibraryExA(DistFile(GetParam()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << GetParam();
    for (const PatternCase& pattern : kPatterns)
    {
        std::vector<uint32_t> rows = PatternRows(module, pattern.id);
        ASSERT_EQ(rows.size(), 32u) << GetParam() << " bitmap " << pattern.id;
        EXPECT_EQ(rows[0], pattern.firstRow) << GetParam() << " bitmap " << pattern.id;
        EXPECT_EQ(rows[1], pattern.secondRow) << GetParam() << " bitmap " << pattern.id;
        // Every pattern repeats every 4 rows, so a brush of it tiles without a seam.
        EXPECT_EQ(rows[4], rows[0]) << GetParam() << " bitmap " << pattern.id;
        EXPECT_EQ(rows[31], rows[27]) << GetParam() << " bitmap " << pattern.id;
    }
    FreeLibrary(module);
}

// The icons (the pattern chooser's buttons, WM_CORE_GET_PATTERN_ICON_ID: 179, 5006, 178, 174, 180 to 184,
// 175, 176) show the same pattern as the bitmap of the same number.
TEST_P(FillPatternBitmapsTest, EveryPatternHasAnIconOfTheSamePattern)
{
    HMODULE module = LoadLibraryExA(DistFile(GetParam()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << GetParam();
    for (const PatternCase& pattern : kPatterns)
    {
        std::vector<uint32_t> rows = IconRows(module, pattern.iconId, 2);
        ASSERT_EQ(rows.size(), 2u) << GetParam() << " icon " << pattern.iconId;
        EXPECT_EQ(rows[0], pattern.firstRow) << GetParam() << " icon " << pattern.iconId;
        EXPECT_EQ(rows[1], pattern.secondRow) << GetParam() << " icon " << pattern.iconId;
    }
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(ProgramAndResourceLibrary, FillPatternBitmapsTest,
                         ::testing::Values("Vistrel-VQ2.exe", "PLUGINS\\LexiroEn.dll", "Seva\\LexiroEn.dll"));

} // namespace

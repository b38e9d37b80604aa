// The fill-pattern bitmaps that the core names by id: the program and the dialog resource library each
// carry all eleven, as 32 x 32 monochrome bitmaps whose set bits draw the pattern.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/Core/FillPatternBitmapIds.h"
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

struct PatternCase
{
    int id;
    uint32_t firstRow;
    uint32_t secondRow;
};

// The first two rows show each pattern apart from every other.
const PatternCase kPatterns[] = {
    {IDB_FILL_PATTERN_NONE, 0x00000000, 0x00000000},
    {IDB_FILL_PATTERN_SOLID, 0xFFFFFFFF, 0xFFFFFFFF},
    {IDB_FILL_PATTERN_HORIZONTAL, 0xFFFFFFFF, 0x00000000},
    {IDB_FILL_PATTERN_VERTICAL, 0x88888888, 0x88888888},
    {IDB_FILL_PATTERN_GRID, 0xFFFFFFFF, 0x88888888},
    {IDB_FILL_PATTERN_RISING, 0x88888888, 0x11111111},
    {IDB_FILL_PATTERN_FALLING, 0x88888888, 0x44444444},
    {IDB_FILL_PATTERN_DIAGONAL_CROSS, 0x88888888, 0x55555555},
    {IDB_FILL_PATTERN_SPARSE, 0x88888888, 0x00000000},
    {IDB_FILL_PATTERN_HALF_TONE, 0xAAAAAAAA, 0x55555555},
    {IDB_FILL_PATTERN_DENSE, 0x55555555, 0xFFFFFFFF},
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

INSTANTIATE_TEST_SUITE_P(ProgramAndResourceLibrary, FillPatternBitmapsTest,
                         ::testing::Values("Vistrel-VQ2.exe", "PLUGINS\\LexiroEn.dll", "Seva\\LexiroEn.dll"));

} // namespace

/*
 * Loads a bitmap resource once into an array of colours, top row first, and answers questions
 * about its square cells from that array. A failed load or read leaves the sizes at zero, so
 * CellCount returns 0 and the named-cell check reports each cell as past the strip.
 */
#include "ImageStrip.h"

#include <gtest/gtest.h>

#include <algorithm>

ImageStrip::ImageStrip(HINSTANCE library, UINT id, int cellSize) : m_cellSize(cellSize)
{
    auto* bitmap = static_cast<HBITMAP>(
        ::LoadImageA(library, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return;
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof(info), &info);
    BITMAPINFO format = {};
    // The negative height asks for rows from the top down, so that At(x, 0) is the top row; 32
    // bits per pixel leave no padding between rows.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> rows(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = ::GetDC(nullptr);
    const int read = ::GetDIBits(screen, bitmap, 0, info.bmHeight, rows.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(bitmap);
    if (read != info.bmHeight)
        return;
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    m_pixels.reserve(rows.size());
    // The bitmap's pixels hold red in the high byte, a COLORREF in the low one: 0x00FF8000 becomes
    // 0x000080FF.
    for (DWORD pixel : rows)
        m_pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}

bool ImageStrip::IsBlank(int cell, COLORREF mask) const
{
    // With cells of 16 pixels, cell 2 covers columns 32 to 47. The cell must be below CellCount,
    // as At does not check.
    for (int y = 0; y < m_height; ++y)
        for (int x = cell * m_cellSize; x < (cell + 1) * m_cellSize; ++x)
            if (At(x, y) != mask)
                return false;
    return true;
}

bool ImageStrip::SameCells(int first, int second) const
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_cellSize; ++x)
            if (At(first * m_cellSize + x, y) != At(second * m_cellSize + x, y))
                return false;
    return true;
}

void ImageStrip::ExpectNamedCells(const NamedCells& named, COLORREF mask, const std::string& what) const
{
    EXPECT_EQ(m_height, m_cellSize) << what << ": cells of " << m_cellSize << " pixels";
    for (const auto& [cell, commands] : named)
    {
        // Skipped before its pixels are read. Each command set must be non-empty, as its first id
        // is printed.
        if (cell >= CellCount())
        {
            ADD_FAILURE() << what << ": cell " << cell << " of command " << *commands.begin() << " is past the strip";
            continue;
        }
        EXPECT_FALSE(IsBlank(cell, mask)) << what << ": cell " << cell << " of command " << *commands.begin()
                                          << " shows no image";
    }
    for (auto first = named.begin(); first != named.end(); ++first)
        for (auto second = std::next(first); second != named.end(); ++second)
        {
            if (first->first >= CellCount() || second->first >= CellCount())
                continue;
            // Sets {10, 11} and {11, 12} share 11, so their cells may look alike.
            const bool shareACommand = std::any_of(first->second.begin(), first->second.end(),
                                                   [&](UINT id) { return second->second.count(id) != 0; });
            EXPECT_TRUE(shareACommand || !SameCells(first->first, second->first))
                << what << ": cells " << first->first << " (command " << *first->second.begin() << ") and "
                << second->first << " (command " << *second->second.begin() << ") are the same picture";
        }
}

// The cells of an image-strip bitmap of a resource library, read pixel by pixel: whether a cell shows
// anything beside the colour its loader masks out, and whether two cells are the same picture. With the
// commands that name each cell, a check that every named cell has an image and that two cells look the
// same only where they stand for one command.
#pragma once
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class ImageStrip
{
public:
    // An empty strip (no cells) when the library has no such bitmap.
    ImageStrip(HINSTANCE library, UINT id, int cellSize);

    int CellCount() const { return m_cellSize > 0 ? m_width / m_cellSize : 0; }
    int Height() const { return m_height; }
    COLORREF At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    bool IsBlank(int cell, COLORREF mask) const;
    bool SameCells(int first, int second) const;

    // The command ids each cell stands for, by cell index.
    using NamedCells = std::map<int, std::set<UINT>>;
    // A failure for each named cell that is blank or outside the strip, and for each pair of named cells
    // that look alike but share no command.
    void ExpectNamedCells(const NamedCells& named, COLORREF mask, const std::string& what) const;

private:
    int m_cellSize = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};

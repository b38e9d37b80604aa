/*
 * Shrinks a picture by averaging blocks of dots instead of dropping rows and columns. The source
 * rectangle is first copied into a 32-bit bitmap whose memory can be read directly. The target's
 * columns and rows are then mapped to spans of source dots, each block's colour channels are
 * summed and divided, and the result is written to a second bitmap. One final blit puts that
 * bitmap on the target, so a failure before it leaves the target untouched.
 */
#include "Screens/AveragedShrink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
// A top-down 32-bit bitmap whose dots the copy reads and writes in place.
class DotBitmap
{
public:
    DotBitmap(HDC compatible, int width, int height) : m_width(width), m_dc(CreateCompatibleDC(compatible))
    {
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof(format.bmiHeader);
        format.bmiHeader.biWidth = width;
        // A negative height makes the rows run from top to bottom, so that Row(0) is the top line.
        format.bmiHeader.biHeight = -height;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(compatible, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_dots = static_cast<uint32_t*>(bits);
        // Selected only when both the context and the bitmap exist; m_previous therefore doubles
        // as the sign of success that IsReady and the destructor test.
        if (m_dc != nullptr && m_bitmap != nullptr)
            m_previous = SelectObject(m_dc, m_bitmap);
    }
    ~DotBitmap()
    {
        // The bitmap has to leave the context before it is deleted, since GDI does not delete a
        // bitmap that is still selected.
        if (m_previous != nullptr)
            SelectObject(m_dc, m_previous);
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
        if (m_dc != nullptr)
            DeleteDC(m_dc);
    }
    DotBitmap(const DotBitmap&) = delete;
    DotBitmap& operator=(const DotBitmap&) = delete;

    bool IsReady() const { return m_previous != nullptr && m_dots != nullptr; }
    HDC Dc() const { return m_dc; }
    // Rows of 32-bit dots need no padding, so the next row begins exactly m_width dots later.
    uint32_t* Row(int y) const { return m_dots + static_cast<size_t>(y) * m_width; }

private:
    int m_width;
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_dots = nullptr;
};

// The first source dot of each target dot, and one past the last one's: at least one dot each.
std::vector<int> SpanStarts(int target, int source)
{
    std::vector<int> starts(static_cast<size_t>(target) + 1);
    // Seven source dots for three target dots give the starts 0, 2, 4 and 7, that is spans of 2, 2
    // and 3 dots. The product is formed in 64 bits so that large sizes do not overflow.
    for (int i = 0; i <= target; ++i)
        starts[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i) * source / target);
    for (int i = 1; i <= target; ++i)
        if (starts[static_cast<size_t>(i)] <= starts[static_cast<size_t>(i) - 1])
            starts[static_cast<size_t>(i)] = starts[static_cast<size_t>(i) - 1] + 1;
    return starts;
}
} // namespace

bool ShrinkByAveraging(HDC target, int targetWidth, int targetHeight, HDC source, int x, int y, int width,
                       int height)
{
    // Enlarging is refused because every target dot needs at least one source dot of its own; this
    // also keeps the divisors below from being zero.
    if (targetWidth <= 0 || targetHeight <= 0 || targetWidth > width || targetHeight > height)
        return false;
    DotBitmap whole(target, width, height);
    DotBitmap shrunk(target, targetWidth, targetHeight);
    if (!whole.IsReady() || !shrunk.IsReady() || !BitBlt(whole.Dc(), 0, 0, width, height, source, x, y, SRCCOPY))
        return false;
    // GDI may still hold the blit in its batch; it must be finished before the bitmap's memory is
    // read directly.
    GdiFlush();
    const std::vector<int> columns = SpanStarts(targetWidth, width);
    const std::vector<int> rows = SpanStarts(targetHeight, height);
    // Three running totals, one per colour byte, for each dot of one target row; they are cleared
    // and used again for the next row.
    std::vector<uint32_t> sums(static_cast<size_t>(targetWidth) * 3);
    for (int ty = 0; ty < targetHeight; ++ty)
    {
        std::fill(sums.begin(), sums.end(), 0u);
        const int firstRow = rows[static_cast<size_t>(ty)];
        const int endRow = std::min(rows[static_cast<size_t>(ty) + 1], height);
        for (int sy = firstRow; sy < endRow; ++sy)
        {
            const uint32_t* dots = whole.Row(sy);
            for (int tx = 0; tx < targetWidth; ++tx)
            {
                uint32_t* sum = &sums[static_cast<size_t>(tx) * 3];
                const int endColumn = std::min(columns[static_cast<size_t>(tx) + 1], width);
                for (int sx = columns[static_cast<size_t>(tx)]; sx < endColumn; ++sx)
                {
                    sum[0] += dots[sx] & 0xFF;
                    sum[1] += (dots[sx] >> 8) & 0xFF;
                    sum[2] += (dots[sx] >> 16) & 0xFF;
                }
            }
        }
        uint32_t* out = shrunk.Row(ty);
        for (int tx = 0; tx < targetWidth; ++tx)
        {
            const int spanWidth = std::min(columns[static_cast<size_t>(tx) + 1], width) - columns[static_cast<size_t>(tx)];
            const uint32_t count = static_cast<uint32_t>(spanWidth * (endRow - firstRow));
            const uint32_t* sum = &sums[static_cast<size_t>(tx) * 3];
            // Adding half the count rounds to the nearest value: three white dots and one black
            // give 765 per channel, and (765 + 2) / 4 is 191. The unused top byte stays 0.
            out[tx] = (sum[0] + count / 2) / count | ((sum[1] + count / 2) / count) << 8 |
                      ((sum[2] + count / 2) / count) << 16;
        }
    }
    return BitBlt(target, 0, 0, targetWidth, targetHeight, shrunk.Dc(), 0, 0, SRCCOPY) != FALSE;
}

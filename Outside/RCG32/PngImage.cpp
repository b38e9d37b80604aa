/*
 * Turns a GDI bitmap into a PNG image in memory. ReadBgrRows copies the pixels out as padded
 * 24-bit rows, and FromBgrRows filters and deflates them and wraps the result in chunks;
 * FromBitmap runs one after the other. Both halves take the row length from StrideOf and must keep
 * agreeing on it. A failure shows as false or as an empty string.
 */
#include "PngImage.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace
{
void AppendBigEndian(std::string& out, uint32_t value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

void AppendChunk(std::string& out, const char type[4], const std::string& data)
{
    // The length counts the data alone, while the checksum below covers the type as well. An empty
    // IEND chunk therefore has length 0 but still a checksum.
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                     static_cast<uInt>(typed.size()))));
}

int StrideOf(int width)
{
    // Rounds the row up to four bytes, as GDI lays it out: 5 pixels take 15 bytes and get 16, 4
    // pixels take 12 and stay at 12.
    return (width * 3 + 3) & ~3;
}
} // namespace

std::string PngImage::FromBgrRows(const unsigned char* rows, int width, int height)
{
    // Each row gets filter 1 (the left neighbour's difference), so flat areas deflate to runs of zeros.
    const int stride = StrideOf(width);
    // The filtered rows drop the padding and gain one byte in front for the filter type.
    const size_t rowBytes = static_cast<size_t>(width) * 3 + 1;
    std::vector<unsigned char> filtered(static_cast<size_t>(height) * rowBytes);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = rows + static_cast<size_t>(y) * stride;
        unsigned char* out = filtered.data() + static_cast<size_t>(y) * rowBytes;
        *out++ = 1;
        // Starts at zero again in each row, because PNG counts the neighbour left of the first
        // pixel as zero.
        unsigned char left[3] = {0, 0, 0}; // red, green, blue of the pixel before
        for (int x = 0; x < width; ++x)
        {
            const unsigned char* pixel = row + x * 3;
            for (int channel = 0; channel < 3; ++channel)
            {
                // Index 2 - channel turns blue, green, red into red, green, blue. The difference
                // below wraps within a byte: 10 after 250 is stored as 16.
                const unsigned char value = pixel[2 - channel];
                *out++ = static_cast<unsigned char>(value - left[channel]);
                left[channel] = value;
            }
        }
    }
    // The buffer has room for the worst case, and compress2 then lowers packedSize to the bytes it
    // used, which is all that the IDAT chunk takes.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 6) !=
        Z_OK)
        return std::string();

    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    AppendChunk(png, "IEND", std::string());
    return png;
}

std::string PngImage::FromBitmap(HBITMAP bitmap, SIZE& size)
{
    std::vector<unsigned char> rows;
    if (!ReadBgrRows(bitmap, size, rows))
        return std::string();
    return FromBgrRows(rows.data(), size.cx, size.cy);
}

bool PngImage::ReadBgrRows(HBITMAP bitmap, SIZE& size, std::vector<unsigned char>& rows)
{
    BITMAP info = {};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) != sizeof(info) || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return false;
    size = {info.bmWidth, info.bmHeight};
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight; // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    rows.assign(static_cast<size_t>(StrideOf(info.bmWidth)) * info.bmHeight, 0);
    HDC screen = GetDC(nullptr);
    // GetDIBits returns the number of rows it copied, so anything short of the full height counts
    // as unreadable.
    const int copied =
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), rows.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return copied == info.bmHeight;
}

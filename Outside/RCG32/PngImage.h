// A bitmap's pixels as a PNG image (8-bit RGB, deflated with zlib), the picture form word processors
// read from Rich Text Format. The pixels are read from the bitmap at once, so the caller keeps it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class PngImage
{
public:
    // The PNG bytes of the bitmap, empty for a null or unreadable bitmap; `size` gets its pixels.
    static std::string FromBitmap(HBITMAP bitmap, SIZE& size);
    // The bitmap's pixels as the top-down rows FromBgrRows takes; false for a null or unreadable bitmap.
    static bool ReadBgrRows(HBITMAP bitmap, SIZE& size, std::vector<unsigned char>& rows);
    // The PNG bytes of top-down rows of 24-bit pixels in blue, green, red order, each row padded to a
    // multiple of four bytes.
    static std::string FromBgrRows(const unsigned char* rows, int width, int height);
};

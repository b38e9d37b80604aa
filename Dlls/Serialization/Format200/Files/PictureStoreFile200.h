// The expanded picture store of a 2.00 or 2.20 project: a table size T (4 + 8 bytes a picture),
// each picture's signed number and six unread bytes, then every picture in table order: its data size,
// row width and row count, its rows (last row first, each padded to four bytes), its name,
// NUL-terminated and padded to four bytes, and in 2.20 a reserved word. Read whole and checked before
// anything is made of it: the table and every block inside the file, rows that fit the data size (so a
// buffer of that size holds them), and every name one that stays in the picture folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"

class CScreenFileImage;

namespace ser200
{
// One picture of the store, its rows in the stored order (bottom row first) at the padded pitch.
struct StoredPicture200
{
    int16_t number = 0;
    int32_t dataSize = 0;
    int16_t width = 0;  // bytes of data a row
    int16_t height = 0; // rows
    std::string rows;   // dataSize bytes
    CString name;
};

class PictureStoreFile200
{
public:
    static constexpr uint32_t kTableHeadSize = 4;
    static constexpr uint32_t kTableEntrySize = 8;
    static constexpr uint32_t kBlockHeadSize = 8;
    // No panel picture comes near this: a damaged data size must not make a buffer of gigabytes.
    static constexpr int32_t kMostDataSize = 64 * 1024 * 1024;

    // What the formats' stores differ in.
    struct Layout
    {
        // The data size is exactly the padded rows (2.00); else the rows need only fit in it (2.20).
        bool dataSizeIsRows;
        // A table size not of the form 4 + 8n is damaged (2.20); else its count is rounded down (2.00).
        bool wholeTable;
        // Bytes after each name that nothing reads (2.20: a reserved word).
        uint32_t reservedAfterName;
    };
    static constexpr Layout kLayout200 = {true, false, 0};
    static constexpr Layout kLayout220 = {false, true, 4};

    // A row's bytes in the file: the width rounded up to a multiple of four.
    static uint32_t Stride(uint32_t width) { return (width + 3) & ~3u; }

    // Every picture of the image; false, and nothing given, for an image outside the layout.
    static bool Read(const CScreenFileImage& image, std::vector<StoredPicture200>& pictures,
                     const Layout& layout = kLayout200);

private:
    static bool ReadBlock(const CScreenFileImage& image, uint32_t& position, StoredPicture200& picture,
                          const Layout& layout);
    static bool RowsFit(uint64_t rowBytes, int32_t dataSize, const Layout& layout);
    static bool ReadName(const CScreenFileImage& image, uint32_t& position, CString& name);
};
} // namespace ser200

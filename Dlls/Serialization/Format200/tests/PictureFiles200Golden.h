// The picture store of a format-2.00 project, laid out from its tables: the expanded picture file (the
// table size T = 4 + 8P, each table entry's signed 16-bit number and six bytes nothing reads, then each
// picture's data size, row width and row count, its rows last row first at a pitch of the width rounded
// up to four bytes, and its name padded to four bytes), "PICTURES.IDX" (a 9-byte name, the count and
// the count's 16-bit values a library) and a ".LIB" file (a 16-bit number and a 260-byte name a
// picture). The generated 2.00 project reuses them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

namespace golden200
{
// A stored picture: rows as the file holds them, last row first, each of the padded pitch.
struct StorePicture
{
    int16_t number;
    int16_t width;
    int16_t height;
    std::string storedRows;
    std::string name;
};

inline std::string StoreBlock(const StorePicture& picture)
{
    return ExpectedBytes()
        .I32(static_cast<int32_t>(picture.storedRows.size()))
        .I16(picture.width)
        .I16(picture.height)
        .Raw(picture.storedRows)
        .PaddedText(picture.name)
        .Bytes();
}

// The unread six bytes of each table entry hold a pattern, so that a reader using them shows.
inline std::string PictureStoreFile(const std::vector<StorePicture>& pictures)
{
    ExpectedBytes bytes;
    bytes.U32(static_cast<uint32_t>(4 + 8 * pictures.size()));
    for (const StorePicture& picture : pictures)
        bytes.I16(picture.number).U16(0xBEEF).U32(0xDEADBEEF);
    for (const StorePicture& picture : pictures)
        bytes.Raw(StoreBlock(picture));
    return bytes.Bytes();
}

// Three pictures: a width of 5 (pitch 8, two rows: S = 16) and a 3-character name (4 bytes), a width
// of 8 (pitch 8) and a 4-character name (8 bytes), a width of 2 (pitch 4) over three rows. The row
// padding holds '#', which a reader must not copy.
inline std::vector<StorePicture> GoldenStorePictures()
{
    return {
        {7, 5, 2, std::string("BOTTO###TOPRW###"), "Tnk"},
        {3, 8, 1, std::string("ABCDEFGH"), "Pump"},
        {300, 2, 3, std::string("r3##r2##r1##"), "V"},
    };
}

// clang-format off
inline std::string GoldenPictureStore()
{
    return ExpectedBytes()
        .U32(28)
        .I16(7).U16(0xBEEF).U32(0xDEADBEEF)
        .I16(3).U16(0xBEEF).U32(0xDEADBEEF)
        .I16(300).U16(0xBEEF).U32(0xDEADBEEF)
        .I32(16).I16(5).I16(2).Raw("BOTTO###TOPRW###").Raw(std::string("Tnk\0", 4))
        .I32(8).I16(8).I16(1).Raw("ABCDEFGH").Raw(std::string("Pump\0\0\0\0", 8))
        .I32(12).I16(2).I16(3).Raw("r3##r2##r1##").Raw(std::string("V\0\0\0", 4))
        .Bytes();
}
// clang-format on

struct IndexLibrary
{
    std::string name;
    uint16_t count;
};

inline std::string PictureIndexFile(const std::vector<IndexLibrary>& libraries)
{
    ExpectedBytes bytes;
    for (const IndexLibrary& library : libraries)
    {
        bytes.Field(library.name, 8).U8(0).U16(library.count);
        for (uint16_t i = 0; i < library.count; ++i)
            bytes.U16(static_cast<uint16_t>(0x100 + i));
    }
    return bytes.Bytes();
}

struct LibraryPicture
{
    uint16_t number;
    std::string name;
};

inline std::string LibraryFile(const std::vector<LibraryPicture>& pictures)
{
    ExpectedBytes bytes;
    for (const LibraryPicture& picture : pictures)
        bytes.U16(picture.number).Field(picture.name, 260);
    return bytes.Bytes();
}

// The golden store's index: "Tanks" of the first two pictures, "Misc" of the third.
inline std::vector<IndexLibrary> GoldenIndex()
{
    return {{"Tanks", 2}, {"Misc", 1}};
}
inline std::vector<LibraryPicture> GoldenTanks()
{
    return {{7, "Tnk"}, {3, "Pump"}};
}
inline std::vector<LibraryPicture> GoldenMisc()
{
    return {{300, "V"}};
}
} // namespace golden200

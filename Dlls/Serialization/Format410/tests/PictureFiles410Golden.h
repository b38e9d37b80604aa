// The format-4.10 picture transfer records from their layout tables: a record's header, and a folder's
// transfer file of real packed data, which an import reads whole.
#pragma once
#include <cstdint>
#include <string>

#include "ExpectedBytes.h"

// A record's header: the data size, row length and count, the packed byte and two reserved fields.
inline std::string Header(uint32_t size, int rowLength, int rowCount, int packed)
{
    return ExpectedBytes().U32(size).U16(rowLength).U16(rowCount).U8(packed).U8(0).U16(0).Bytes();
}

namespace golden410
{
// A folder's transfer file: the one-row bitmap "Logo" (10) without a library, packed, a card
// placeholder "Card" (20) and the two-row bitmap "Tank" (30) of library "Plant".
inline std::string PictureImportTransfer()
{
    // "xy" and two zero bytes packed: literals 0x78, 0x79, 0x00 and one repeat of the last.
    const std::string packed("\xF8\xF9\x80\x41\x00\x00\x00\x80", 8);
    // clang-format off
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(36)
        .U16(30).U8(0).U8(0).U32(60)
        .U32(36).U32(20).Raw(Header(8, 2, 1, 1)).Raw(packed).PaddedText("Logo")
        .U32(60).U32(4).U32(0).PaddedText("Plant\\Card")
        .U32(100).U32(20).Raw(Header(8, 3, 2, 0)).Raw("ABCDEFGH").PaddedText("Plant\\Tank")
        .Bytes();
    // clang-format on
}
} // namespace golden410

// The layout of the project's extra settings file: the head, the form of a word, and the stored form
// of an address (a mark byte, then the device address or, for none, the handle value that means none).
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"
#include "SerializerSeries.h"

namespace ProjectExtraLayout
{
// The file is this system's own, written and read by the current format: its addresses take that
// format's forms both ways, whichever series the project is of.
inline const SerializerSeries& AddressSeries()
{
    return kSevaSerializerSeries;
}

constexpr char kMark[4] = {'V', 'Q', 'X', 'S'};
constexpr uint32_t kLayoutVersion = 1;

#pragma pack(push, 1)
struct Head
{
    char mark[4];
    uint32_t layout;
    uint32_t payloadLength;
    uint32_t payloadChecksum; // CRC-32 of the payload
};

struct WordHead
{
    uint16_t id;
    uint32_t length;
};

struct StoredAddress
{
    uint8_t named; // 1: the address below; 0: none, its handle value in the address number
    TagRefSpec address;
};
#pragma pack(pop)

static_assert(sizeof(Head) == 16, "the extra settings file's head");
static_assert(sizeof(WordHead) == 6, "a word's number and length");
static_assert(sizeof(StoredAddress) == 9, "a stored address");

// The CRC-32 (reflected, polynomial 0xEDB88320) of the bytes.
uint32_t Checksum(const void* data, size_t size);
} // namespace ProjectExtraLayout

// The byte layouts of the ZIP container that the packer writes and reads: the local header in front of
// each entry's data, the central directory entry and the end record. Little-endian, no padding; the
// 64-bit extension, encryption and split archives are not used.
#pragma once
#include <cstdint>

namespace ZipFormat
{
constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kEndRecordSignature = 0x06054B50;

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;

constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagUtf8Name = 0x0800;

// Version 2.0: deflate and folders; made by an MS-DOS compatible host, so attributes are DOS attributes.
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kVersionMadeBy = 20;

// A size, an offset or a count at these values would need the 64-bit extension.
constexpr uint32_t kMaxSize32 = 0xFFFFFFFEu;
constexpr uint32_t kMaxEntries = 0xFFFEu;
// The end record's comment is at most this long, so the record lies in the file's last 64 KiB + 22.
constexpr uint32_t kMaxCommentLength = 0xFFFFu;

#pragma pack(push, 1)
struct LocalHeader
{
    uint32_t signature;
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint16_t modifiedTime;
    uint16_t modifiedDate;
    uint32_t crc32;
    uint32_t compressedSize;
    uint32_t uncompressedSize;
    uint16_t nameLength;
    uint16_t extraLength;
};

struct CentralHeader
{
    uint32_t signature;
    uint16_t versionMadeBy;
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint16_t modifiedTime;
    uint16_t modifiedDate;
    uint32_t crc32;
    uint32_t compressedSize;
    uint32_t uncompressedSize;
    uint16_t nameLength;
    uint16_t extraLength;
    uint16_t commentLength;
    uint16_t diskNumber;
    uint16_t internalAttributes;
    uint32_t externalAttributes;
    uint32_t localHeaderOffset;
};

struct EndRecord
{
    uint32_t signature;
    uint16_t diskNumber;
    uint16_t directoryDisk;
    uint16_t entriesOnDisk;
    uint16_t entryCount;
    uint32_t directorySize;
    uint32_t directoryOffset;
    uint16_t commentLength;
};
#pragma pack(pop)

static_assert(sizeof(LocalHeader) == 30, "ZIP local file header");
static_assert(sizeof(CentralHeader) == 46, "ZIP central directory header");
static_assert(sizeof(EndRecord) == 22, "ZIP end of central directory record");

// Where the sizes and the CRC sit in a local header, patched once the entry's data is written.
constexpr uint32_t kLocalHeaderCrcOffset = 14;
} // namespace ZipFormat

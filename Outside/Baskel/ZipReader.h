// Reads a ZIP archive and unpacks it into a folder. Open checks the end record and every length, count
// and offset of the central directory against the file's size, and refuses sizes no entry can have
// (more than the archive holds, more than deflate can make of it, data shared with another entry). ExtractAll
// refuses the archive when any name would leave the target folder, name a device or not fit the platform's
// paths, inflates every entry (stored or deflated) into a private folder beside the target and checks its
// size and CRC, and only when all entries are good puts them in place together (StagingFolder). A damaged
// archive therefore changes nothing in the target folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "ZipFormat.h"

class ZipReader
{
public:
    // One entry as the central directory lists it.
    struct Entry
    {
        std::string name; // as stored
        uint16_t flags;
        uint16_t method;
        uint32_t crc32;
        uint32_t compressedSize;
        uint32_t uncompressedSize;
        uint32_t localHeaderOffset;
    };

    // Construction
    ZipReader() = default;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Open(const std::wstring& archivePath);

    // Attributes
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Operations
    // Unpacks every entry below the folder, creating folders at every level; all or nothing.
    bool ExtractAll(const std::wstring& folder);

private:
    struct Planned
    {
        std::wstring relative;
        bool isFolder;
    };

    bool ReadEndRecord(uint32_t& directoryOffset, uint32_t& directorySize, uint16_t& entryCount,
                       uint64_t& endOffset);
    bool ReadDirectory(uint32_t offset, uint32_t size, uint16_t count);
    bool FindDataOffset(const Entry& entry, uint64_t& offset);
    bool HasSeparateData() const;
    static bool HasPossibleSizes(const ZipFormat::CentralHeader& header, uint32_t directoryOffset);
    bool PlanNames(const std::wstring& base, size_t longestPrefix, std::vector<Planned>& plan) const;
    bool ExtractEntry(const Entry& entry, const std::wstring& path);
    bool CopyData(const Entry& entry, BinaryFile& output);
    bool Inflate(const Entry& entry, BinaryFile& output);

    BinaryFile m_file;
    uint64_t m_fileSize = 0;
    uint64_t m_directoryOffset = 0;
    std::vector<Entry> m_entries;
};

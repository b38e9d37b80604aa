// The binary project file's body written or read in one pass over its format's column: the header and
// the system blocks, the station block, the text block, the message format, the trigger word and block,
// the list header and its entries, the group names and the tail, each at the column's width. The
// workers of every format name where they keep each block; the stream keeps the order, the length
// words and the tail's rules of the series, and refuses a list count beyond the list's room, so no
// worker has body code of its own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <windows.h>

#include "Format470/ProjectBodyColumns.h"
#include "Format470/ProjectFileBlocks.h"

class CArchive;

// Bytes of a worker's block as the body stores them.
struct BodyBytes
{
    void* at;
    uint32_t size;
};

template <typename Block> BodyBytes BytesOf(Block& block)
{
    return {&block, static_cast<uint32_t>(sizeof block)};
}

// The bytes of a block from one offset up to another: a format that stores only part of it.
template <typename Block> BodyBytes BytesOf(Block& block, size_t from, size_t to)
{
    return {reinterpret_cast<uint8_t*>(&block) + from, static_cast<uint32_t>(to - from)};
}

// How a series and format keep the tail after the group names. Its first 8 bytes are a 32-bit length,
// a count or flag byte and three more bytes.
struct ProjectBodyTail
{
    // The length word is set to the tail's width before it is written.
    bool lengthIsWidth;
    // Bytes 5 to 7 are written as zeros; else the tail is written as the worker holds it.
    bool flagByteOnly;
    // Byte 4 (signed) counts 8-byte entries after the tail, written as zeros and read and dropped; the
    // length word is 8 + 8 per entry.
    bool countedEntries;
};

// Where a worker keeps the body's blocks; runs of several pieces are stored one after the other.
struct ProjectBodyBlocks
{
    ProjectFileHeader& header;
    std::vector<BodyBytes> systemBlocks; // after the header, up to the station block
    std::vector<BodyBytes> station;
    ProjectTextBlock& texts;
    MessageFormatBlock& messageFormat;
    BodyBytes triggerWord;
    BodyBytes trigger; // cleared before it is read
    EntryListBlock& list;
    std::vector<AccountBlock>& entries;
    std::array<GroupNameSlot, 16>& groupNames;
    std::vector<BodyBytes> tail; // empty for a column without one
};

class ProjectBodyStream
{
public:
    static constexpr int32_t kTailEntrySize = 8;

    ProjectBodyStream(const ProjectBodyColumn& column, const ProjectBodyTail& tail);

    // The column's length without entries + 28 per list entry.
    int32_t BodyLength(size_t entries) const;
    // The list's count and length word, the header's length word (the low 16 bits of the body's
    // length) and the tail's length and bytes from what the blocks hold, as a write stores them.
    void SetLengthFields(ProjectBodyBlocks& blocks) const;
    // Every block in order, the length fields set first when storing. 0 for a list count above the
    // list's room or a negative tail count, nothing after it exchanged; archive errors pass on. A
    // worker whose pieces are not of the column's widths is a fault of its rows: an archive error.
    int Exchange(CArchive& ar, ProjectBodyBlocks& blocks) const;
    // After a read: the file's length, the header's length word and the list's length word are those
    // of the entries read, and a counted tail's length word is that of its count.
    bool IsWhole(ULONGLONG fileLength, const ProjectBodyBlocks& blocks) const;
    // The length word of a counted tail of this many entries.
    static int32_t CountedTailLength(int32_t count);

private:
    void ExchangeRun(CArchive& ar, const std::vector<BodyBytes>& run, uint32_t width) const;
    int ExchangeTail(CArchive& ar, ProjectBodyBlocks& blocks) const;

    const ProjectBodyColumn& m_column;
    ProjectBodyTail m_tail;
};

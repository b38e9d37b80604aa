/*
 * Reads a ZIP archive from its end: Open finds the end record, loads the central directory and
 * keeps an entry list only if all of it is consistent. ExtractAll then checks every name, unpacks
 * the entries one after another into a StagingFolder and places them together at the end. Sizes
 * and checksums come from the central directory; the local header serves only to find where the
 * data starts. All reading goes through the one m_file, so its position must be set anew for each
 * entry.
 */
#include "ZipReader.h"

#include <windows.h>
#include <zlib.h>
#include <algorithm>
#include <cstring>

#include "ArchivePath.h"
#include "StagingFolder.h"
#include "ZipEntryName.h"
#include "ZipFormat.h"

namespace
{
constexpr uint32_t kBlockSize = 64 * 1024;
constexpr uint32_t kAnyOffset = 0xFFFFFFFFu; // the 64-bit extension's marker, which we do not read
// Deflate makes at most about 1032 bytes of one byte of input; a larger ratio is a damaged size.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr uint64_t kDeflateSlack = 1024;
} // namespace

bool ZipReader::Open(const std::wstring& archivePath)
{
    m_entries.clear();
    uint32_t directoryOffset = 0;
    uint32_t directorySize = 0;
    uint16_t entryCount = 0;
    uint64_t endOffset = 0;
    // The order matters: the size bounds the search for the end record, and that record tells
    // where the directory lies. After any failure the file is closed, which makes a later
    // ExtractAll refuse.
    if (!m_file.OpenForReading(archivePath) || !m_file.GetSize(m_fileSize) ||
        !ReadEndRecord(directoryOffset, directorySize, entryCount, endOffset) ||
        !ReadDirectory(directoryOffset, directorySize, entryCount))
    {
        m_entries.clear();
        m_file.Close();
        return false;
    }
    return true;
}

bool ZipReader::ReadEndRecord(uint32_t& directoryOffset, uint32_t& directorySize, uint16_t& entryCount,
                              uint64_t& endOffset)
{
    const uint32_t recordSize = sizeof(ZipFormat::EndRecord);
    if (m_fileSize < recordSize)
        return false;
    // At most 22 + 65535 = 65557 bytes are read; a smaller file is read whole.
    uint32_t tailSize =
        static_cast<uint32_t>(std::min<uint64_t>(m_fileSize, recordSize + ZipFormat::kMaxCommentLength));
    std::vector<char> tail(tailSize);
    if (!m_file.Seek(m_fileSize - tailSize) || !m_file.Read(tail.data(), tailSize))
        return false;

    // The last signature whose comment fits in what follows it; a comment may itself hold the bytes.
    for (uint32_t at = tailSize - recordSize + 1; at-- > 0;)
    {
        ZipFormat::EndRecord record;
        // Copied out because the record may start at any byte, aligned or not.
        memcpy(&record, tail.data() + at, recordSize);
        if (record.signature != ZipFormat::kEndRecordSignature ||
            record.commentLength > tailSize - at - recordSize)
            continue;
        endOffset = m_fileSize - tailSize + at;
        // The first fitting record decides: if its fields are unusable, the archive is refused and
        // the search does not go on. The directory must end at or before the record, and the sum
        // is taken in 64 bits so that it cannot wrap.
        if (record.diskNumber != 0 || record.directoryDisk != 0 ||
            record.entriesOnDisk != record.entryCount || record.directoryOffset == kAnyOffset ||
            record.directorySize == kAnyOffset ||
            uint64_t(record.directoryOffset) + record.directorySize > endOffset)
            return false;
        directoryOffset = record.directoryOffset;
        directorySize = record.directorySize;
        entryCount = record.entryCount;
        return true;
    }
    return false;
}

bool ZipReader::ReadDirectory(uint32_t offset, uint32_t size, uint16_t count)
{
    // Kept as the upper limit for entry data, which FindDataOffset checks.
    m_directoryOffset = offset;
    // The size was checked against the end record's position, so this allocation cannot exceed the
    // archive's own length.
    std::vector<char> directory(size);
    if (!m_file.Seek(offset) || (size > 0 && !m_file.Read(directory.data(), size)))
        return false;
    const uint32_t headerSize = sizeof(ZipFormat::CentralHeader);
    uint32_t at = 0;
    for (uint16_t index = 0; index < count; ++index)
    {
        ZipFormat::CentralHeader header;
        // at never passes size, because each record is checked to fit before it is stepped over;
        // the unsigned difference therefore cannot wrap.
        if (size - at < headerSize)
            return false;
        memcpy(&header, directory.data() + at, headerSize);
        // Three 16-bit lengths and the header make at most 196651, far from overflowing 32 bits.
        uint32_t recordLength = headerSize + header.nameLength + header.extraLength + header.commentLength;
        if (header.signature != ZipFormat::kCentralHeaderSignature || size - at < recordLength ||
            header.nameLength == 0 || header.diskNumber != 0 || (header.flags & ZipFormat::kFlagEncrypted) ||
            !HasPossibleSizes(header, offset))
            return false;
        Entry entry;
        // The name follows the fixed header without a terminator, so its length must be given.
        entry.name.assign(directory.data() + at + headerSize, header.nameLength);
        entry.flags = header.flags;
        entry.method = header.method;
        entry.crc32 = header.crc32;
        entry.compressedSize = header.compressedSize;
        entry.uncompressedSize = header.uncompressedSize;
        entry.localHeaderOffset = header.localHeaderOffset;
        m_entries.push_back(entry);
        at += recordLength;
    }
    return HasSeparateData();
}

// Entries whose data overlap would let a small archive unpack into any size at all (every entry
// inflating the same bytes); the data of one entry ends before the next one's header.
bool ZipReader::HasSeparateData() const
{
    // Pointers are sorted instead of the entries, so m_entries keeps the directory's order, which
    // ExtractAll follows.
    std::vector<const Entry*> byOffset;
    for (const Entry& entry : m_entries)
        byOffset.push_back(&entry);
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Entry* a, const Entry* b) { return a->localHeaderOffset < b->localHeaderOffset; });
    for (size_t index = 1; index < byOffset.size(); ++index)
    {
        const Entry& previous = *byOffset[index - 1];
        // An entry at offset 0 with 100 compressed bytes reaches at least to 130, so a next header
        // at 120 refuses the archive. Two entries that share one header are refused the same way.
        if (uint64_t(previous.localHeaderOffset) + sizeof(ZipFormat::LocalHeader) + previous.compressedSize >
            byOffset[index]->localHeaderOffset)
            return false;
    }
    return true;
}

// Sizes that no entry of this archive can have end the read before anything is unpacked.
bool ZipReader::HasPossibleSizes(const ZipFormat::CentralHeader& header, uint32_t directoryOffset)
{
    // Header and data must end before the directory starts. The sum is 64-bit, as both offset and
    // size can be close to the 32-bit limit.
    if (header.compressedSize == kAnyOffset || header.uncompressedSize == kAnyOffset ||
        uint64_t(header.localHeaderOffset) + sizeof(ZipFormat::LocalHeader) + header.compressedSize >
            directoryOffset)
        return false;
    // CopyData relies on this equality: it counts by the uncompressed size alone.
    if (header.method == ZipFormat::kMethodStored)
        return header.compressedSize == header.uncompressedSize;
    // 10 compressed bytes allow at most 10 * 1032 + 1024 = 11344. The ratio constant is 64-bit, so
    // the product is too and does not wrap.
    return header.method == ZipFormat::kMethodDeflated &&
           header.uncompressedSize <= header.compressedSize * kMaxDeflateRatio + kDeflateSlack;
}

bool ZipReader::ExtractAll(const std::wstring& folder)
{
    // The trailing backslash is what StagingFolder, IsBelow and the plain joining of names in
    // PlanNames expect.
    std::wstring base = ArchivePath::AsFolder(ArchivePath::FullPath(folder));
    if (!m_file.IsOpen() || base.empty() || base.size() > ArchivePath::kMaxFolderPath)
        return false;
    StagingFolder staging(base);
    // Every name is checked before anything is written, so a hostile archive writes nothing at all.
    std::vector<Planned> plan;
    // LongestPrefix is known from the folder names alone, so planning can come before Create makes
    // the first folder.
    if (!PlanNames(base, staging.LongestPrefix(), plan) || !staging.Create())
        return false;
    // plan and m_entries run in parallel, one plan item for each entry. Returning early is enough
    // on failure, since the destructor of staging removes what was written.
    for (size_t index = 0; index < m_entries.size(); ++index)
    {
        std::wstring path;
        // For a folder entry only the name is used; no data is read.
        bool ok = plan[index].isFolder
                      ? staging.AddFolder(plan[index].relative)
                      : staging.AddFile(plan[index].relative, path) && ExtractEntry(m_entries[index], path);
        if (!ok)
            return false;
    }
    return staging.Place();
}

// The relative path of every entry, each one safe and short enough below the target and below the
// private folder; the platform must read the joined path as it stands.
bool ZipReader::PlanNames(const std::wstring& base, size_t longestPrefix, std::vector<Planned>& plan) const
{
    for (const Entry& entry : m_entries)
    {
        Planned planned;
        if (!ZipEntryName::Decode(entry.name, entry.flags, planned.relative, planned.isFolder))
            return false;
        // Two limits apply: the whole path against 259 and its folder part against 247. With a
        // prefix of 21, "LIB\a.dat" gives 30 for the path and 21 + 4 = 25 for the folder.
        size_t folderLength =
            longestPrefix +
            (planned.isFolder ? planned.relative.size() : ArchivePath::FolderOf(planned.relative).size());
        if (longestPrefix + planned.relative.size() > ArchivePath::kMaxFilePath ||
            folderLength > ArchivePath::kMaxFolderPath)
            return false;
        std::wstring target = base + planned.relative;
        // If the platform would turn the joined path into another one, the file would land
        // somewhere other than the path checked, so such a name ends the extraction.
        if (!ArchivePath::SameText(ArchivePath::FullPath(target), target) ||
            !ArchivePath::IsBelow(target, base))
            return false;
        plan.push_back(planned);
    }
    return true;
}

bool ZipReader::ExtractEntry(const Entry& entry, const std::wstring& path)
{
    // Closes on return. It has to: the file is open without sharing, and Place must be able to
    // move it later.
    BinaryFile output;
    if (!output.CreateForWriting(path))
        return false;
    bool ok = entry.method == ZipFormat::kMethodStored ? CopyData(entry, output) : Inflate(entry, output);
    // A write error that shows up only on flushing still fails the entry, before anything in the
    // target is touched.
    return ok && output.Flush();
}

// Leaves m_file at the first byte of the entry's data, from where CopyData and Inflate read on
// without seeking.
bool ZipReader::FindDataOffset(const Entry& entry, uint64_t& offset)
{
    ZipFormat::LocalHeader local;
    if (!m_file.Seek(entry.localHeaderOffset) || !m_file.Read(&local, sizeof local) ||
        local.signature != ZipFormat::kLocalHeaderSignature)
        return false;
    // The local header's own lengths are used, as its extra field may differ from the directory's.
    // A header at 100 with a 9-byte name and no extra field puts the data at 100 + 30 + 9 = 139.
    offset = uint64_t(entry.localHeaderOffset) + sizeof local + local.nameLength + local.extraLength;
    // The local lengths can push the data further back than the directory check assumed, so the
    // end is tested again.
    return offset + entry.compressedSize <= m_directoryOffset && m_file.Seek(offset);
}

bool ZipReader::CopyData(const Entry& entry, BinaryFile& output)
{
    uint64_t offset = 0;
    if (!FindDataOffset(entry, offset))
        return false;
    std::vector<char> block(kBlockSize);
    uLong crc = crc32(0L, Z_NULL, 0);
    // 150000 bytes go in blocks of 65536, 65536 and 18928. An empty entry skips the loop and its
    // CRC must equal the starting value.
    for (uint32_t remaining = entry.uncompressedSize; remaining > 0;)
    {
        uint32_t count = std::min(remaining, kBlockSize);
        if (!m_file.Read(block.data(), count) || !output.Write(block.data(), count))
            return false;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), count);
        remaining -= count;
    }
    // The bytes are already in the private file by now; a mismatch makes the caller give up before
    // placing.
    return crc == entry.crc32;
}

bool ZipReader::Inflate(const Entry& entry, BinaryFile& output)
{
    uint64_t offset = 0;
    if (!FindDataOffset(entry, offset))
        return false;
    // Zeroed fields select zlib's default allocators, and avail_in at 0 makes the first pass of
    // the loop read a block.
    z_stream stream = {};
    // Negative window bits mean raw deflate data without zlib header and trailer, which is how ZIP
    // stores it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    std::vector<char> input(kBlockSize);
    std::vector<char> block(kBlockSize);
    uLong crc = crc32(0L, Z_NULL, 0);
    uint64_t totalOut = 0;
    uint32_t remaining = entry.compressedSize;
    int status = Z_OK;
    bool ok = true;
    while (ok && status != Z_STREAM_END)
    {
        // New input is read only after inflate has used up the old, because reading overwrites the
        // buffer from its start.
        if (stream.avail_in == 0)
        {
            uint32_t count = std::min(remaining, kBlockSize);
            // Compressed data that ends before its stream does is a truncated entry.
            ok = count > 0 && m_file.Read(input.data(), count);
            remaining -= count;
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = count;
        }
        if (!ok)
            break;
        // The whole block is offered on every pass, so what is no longer free was produced: 20000
        // bytes left of 65536 means 45536 written.
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = kBlockSize;
        uInt offered = stream.avail_in;
        status = inflate(&stream, Z_NO_FLUSH);
        uint32_t produced = kBlockSize - stream.avail_out;
        // A stream that neither takes input nor makes output would never end.
        bool stalled = status != Z_STREAM_END && produced == 0 && stream.avail_in == offered;
        totalOut += produced;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), produced);
        // The total is tested before the write, so output beyond the declared size does not reach
        // the disk. Z_BUF_ERROR only says that no progress was possible in this call and is not
        // fatal to the stream; a pass without any progress is caught by stalled.
        ok = !stalled && (status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR) &&
             totalOut <= entry.uncompressedSize && output.Write(block.data(), produced);
    }
    // The loop ends by its condition or by break, not by return, so that zlib's memory is released
    // here after failures too.
    inflateEnd(&stream);
    // Reaching the end of the stream is not enough: too few bytes or a different checksum also
    // fail the entry.
    return ok && totalOut == entry.uncompressedSize && crc == entry.crc32;
}

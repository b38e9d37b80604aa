/*
 * Streams files one after another through two fixed-size buffers into a uniquely named temporary
 * file. Open comes first, then AddFile for each file, then Commit; Discard may come at any time
 * and also runs from the destructor and at the start of a new Open. AddFile writes a local header,
 * sends the data through Store or Deflate and goes back to fill in the sizes. The central headers
 * gathered in m_entries on the way are what WriteDirectory appends at the end. A non-empty
 * m_tempPath means there is a temporary file for Discard to delete.
 */
#include "ZipWriter.h"

#include <windows.h>
#include <zlib.h>
#include <cstring>

#include "ArchivePath.h"
#include "ZipEntryName.h"

namespace
{
constexpr uint32_t kBlockSize = 64 * 1024;
// The fastest level: a project's tag files of several megabytes are packed at every save, and the
// default level takes about twice as long for an archive only a tenth smaller.
constexpr int kDeflateLevel = Z_BEST_SPEED;

// ZIP keeps local wall-clock time without a zone, so the UTC file time is converted first. The
// date packs day, month and years since 1980 into 5, 4 and 7 bits: 0x21 is day 1, month 1, year 0.
void ToDosTime(const FILETIME& utc, uint16_t& time, uint16_t& date)
{
    FILETIME local;
    WORD dosDate = 0x21; // 1980-01-01, the earliest a ZIP date can say
    WORD dosTime = 0;
    if (FileTimeToLocalFileTime(&utc, &local))
        FileTimeToDosDateTime(&local, &dosDate, &dosTime);
    time = dosTime;
    date = dosDate;
}

constexpr wchar_t kTempPrefix[] = L"bsk";

// A name GetTempFileName gives with our prefix: "bsk", one to four hexadecimal digits, ".tmp".
bool IsOwnTempName(const std::wstring& name)
{
    // With these lengths a name has 8 to 11 characters: "bsk1A2F.tmp" passes, "bsk.tmp" is too
    // short and "bskup01.tmp" fails at the "u". The search pattern alone would match that last
    // one, and a user's file would be deleted.
    const size_t prefix = 3;
    const size_t suffix = 4;
    if (name.size() < prefix + 1 + suffix || name.size() > prefix + 4 + suffix ||
        _wcsnicmp(name.c_str(), kTempPrefix, prefix) != 0 || _wcsicmp(name.c_str() + name.size() - suffix, L".tmp") != 0)
        return false;
    for (size_t i = prefix; i < name.size() - suffix; ++i)
        if (iswxdigit(name[i]) == 0)
            return false;
    return true;
}

// The unfinished archives of writers that were killed before they committed or discarded. A writer
// still at work holds its file open without sharing it for deletion, so its file stays.
void RemoveStaleTempFiles(const std::wstring& folder)
{
    std::wstring base = folder;
    if (!base.empty() && base.back() != L'\\')
        base += L'\\';
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((base + kTempPrefix + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsOwnTempName(found.cFileName))
            DeleteFileW((base + found.cFileName).c_str());
    while (FindNextFileW(search, &found));
    FindClose(search);
}
} // namespace

ZipWriter::~ZipWriter()
{
    Discard();
}

bool ZipWriter::Open(const std::wstring& archivePath)
{
    // Calling Open on a writer already in use drops its unfinished archive first; otherwise the
    // path of the old temporary file would be overwritten and nothing would delete it.
    Discard();
    m_archivePath = ArchivePath::FullPath(archivePath);
    std::wstring folder = ArchivePath::FolderOf(m_archivePath);
    wchar_t temp[MAX_PATH];
    if (folder.empty() || folder.size() > ArchivePath::kMaxTempFileFolder)
        return false;
    // Runs before the new temporary file exists, so the sweep cannot meet the file of this writer.
    RemoveStaleTempFiles(folder);
    // With 0 as the number, GetTempFileNameW picks a free name and creates an empty file under it.
    // From here on there is something to delete, so the path goes into m_tempPath before the file
    // is opened.
    if (GetTempFileNameW(folder.c_str(), kTempPrefix, 0, temp) == 0)
        return false;
    m_tempPath = temp;
    if (!m_file.CreateForWriting(m_tempPath))
    {
        Discard();
        return false;
    }
    m_input.resize(kBlockSize);
    m_output.resize(kBlockSize);
    return true;
}

bool ZipWriter::AddFile(const std::wstring& sourcePath, const std::wstring& relativeName)
{
    // The zeroed entry leaves the lengths of extra field and comment at 0, which matches what is
    // written: nothing but the name follows each header.
    Entry entry = {};
    uint16_t nameFlags = 0;
    // The limit on entries keeps the count within the 16 bits that WriteDirectory casts it to.
    if (!m_file.IsOpen() || m_entries.size() >= ZipFormat::kMaxEntries ||
        !ZipEntryName::Encode(relativeName, entry.name, nameFlags))
        return false;

    BinaryFile source;
    uint64_t size = 0;
    FILETIME modified;
    uint64_t headerOffset = 0;
    if (!source.OpenForReading(sourcePath) || !source.GetSize(size) || size > ZipFormat::kMaxSize32 ||
        !source.GetLastWriteTime(modified) || !m_file.GetPosition(headerOffset) ||
        headerOffset > ZipFormat::kMaxSize32)
        return false;

    ZipFormat::CentralHeader& header = entry.header;
    header.signature = ZipFormat::kCentralHeaderSignature;
    header.versionMadeBy = ZipFormat::kVersionMadeBy;
    header.versionNeeded = ZipFormat::kVersionNeeded;
    header.flags = nameFlags;
    // The method is settled here from the size taken at opening; WriteEntryData picks the packing
    // routine by it and the local header already states it.
    header.method = size == 0 ? ZipFormat::kMethodStored : ZipFormat::kMethodDeflated;
    ToDosTime(modified, header.modifiedTime, header.modifiedDate);
    header.nameLength = static_cast<uint16_t>(entry.name.size());
    header.externalAttributes = FILE_ATTRIBUTE_ARCHIVE;
    // The cast loses nothing, since the position was compared with kMaxSize32 above.
    header.localHeaderOffset = static_cast<uint32_t>(headerOffset);

    // The local header goes first with zero sizes; the real values are written over it afterwards.
    ZipFormat::LocalHeader local = {};
    local.signature = ZipFormat::kLocalHeaderSignature;
    local.versionNeeded = header.versionNeeded;
    local.flags = header.flags;
    local.method = header.method;
    local.modifiedTime = header.modifiedTime;
    local.modifiedDate = header.modifiedDate;
    local.nameLength = header.nameLength;
    if (!m_file.Write(&local, sizeof local) ||
        !m_file.Write(entry.name.data(), static_cast<uint32_t>(entry.name.size())) ||
        !WriteEntryData(source, size, entry) || !PatchLocalHeader(headerOffset, header))
        return false;
    // Reached after data and header are complete, so an entry that failed halfway is not listed in
    // the central directory.
    m_entries.push_back(entry);
    return true;
}

bool ZipWriter::WriteEntryData(BinaryFile& source, uint64_t size, Entry& entry)
{
    bool written = entry.header.method == ZipFormat::kMethodStored ? Store(source, size, entry)
                                                                   : Deflate(source, size, entry);
    // Checks the archive's position as well as the entry's own size: several files that each fit
    // can together pass the 32-bit offsets.
    uint64_t end = 0;
    return written && m_file.GetPosition(end) && end <= ZipFormat::kMaxSize32;
}

// Serves files whose size was 0 when AddFile looked. If such a file has gained bytes since, the
// first block makes total larger than size and the entry fails instead of being stored.
bool ZipWriter::Store(BinaryFile& source, uint64_t size, Entry& entry)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    uint64_t total = 0;
    for (;;)
    {
        uint32_t read = 0;
        if (!source.ReadSome(m_input.data(), kBlockSize, read))
            return false;
        if (read == 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(m_input.data()), read);
        total += read;
        if (total > size || !m_file.Write(m_input.data(), read))
            return false;
    }
    entry.header.crc32 = static_cast<uint32_t>(crc);
    entry.header.compressedSize = entry.header.uncompressedSize = static_cast<uint32_t>(total);
    return true;
}

// Packs until a read returns nothing. If reads fill the buffer, a file of 100000 bytes takes three
// rounds: 65536 bytes, 34464 bytes, then 0, which switches flush to Z_FINISH and lets zlib write
// out what it still holds. The sizes recorded are the bytes really read and written, so a file
// that shrank meanwhile still gets a matching header.
bool ZipWriter::Deflate(BinaryFile& source, uint64_t size, Entry& entry)
{
    z_stream stream = {};
    // Negative window bits: raw deflate data, as ZIP stores it, without zlib's own header and trailer.
    if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    uLong crc = crc32(0L, Z_NULL, 0);
    uint64_t totalIn = 0;
    uint64_t totalOut = 0;
    bool ok = true;
    int flush = Z_NO_FLUSH;
    while (ok && flush != Z_FINISH)
    {
        uint32_t read = 0;
        ok = source.ReadSome(m_input.data(), kBlockSize, read);
        totalIn += read;
        ok = ok && totalIn <= size; // a file that grows while it is packed would outrun the 32-bit sizes
        flush = read == 0 ? Z_FINISH : Z_NO_FLUSH;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(m_input.data()), read);
        stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
        stream.avail_in = read;
        // A full output buffer may mean that zlib has more to give for the same input, so deflate
        // is called again until it leaves room. Moving on earlier would overwrite next_in while
        // input is still unread.
        do
        {
            stream.next_out = reinterpret_cast<Bytef*>(m_output.data());
            stream.avail_out = kBlockSize;
            int status = deflate(&stream, flush);
            // Z_BUF_ERROR is let through: it says no progress was possible, as when the previous
            // call filled the buffer exactly, and the stream stays usable.
            ok = ok && status != Z_STREAM_ERROR;
            uint32_t produced = kBlockSize - stream.avail_out;
            totalOut += produced;
            // The total is tested before the write, so a block that passes the 32-bit limit never
            // reaches the file.
            ok = ok && totalOut <= ZipFormat::kMaxSize32 && m_file.Write(m_output.data(), produced);
        } while (ok && stream.avail_out == 0);
    }
    // Failures leave through the loop condition rather than a return, so zlib's memory is released
    // on both outcomes.
    deflateEnd(&stream);
    if (!ok)
        return false;
    entry.header.crc32 = static_cast<uint32_t>(crc);
    entry.header.compressedSize = static_cast<uint32_t>(totalOut);
    entry.header.uncompressedSize = static_cast<uint32_t>(totalIn);
    return true;
}

bool ZipWriter::PatchLocalHeader(uint64_t headerOffset, const ZipFormat::CentralHeader& header)
{
    // CRC, compressed size and uncompressed size lie next to each other in the local header in
    // this order, so one 12-byte write covers them. The position then returns to the end, where
    // the next local header or the directory has to start.
    uint32_t values[3] = {header.crc32, header.compressedSize, header.uncompressedSize};
    uint64_t end = 0;
    return m_file.GetPosition(end) && m_file.Seek(headerOffset + ZipFormat::kLocalHeaderCrcOffset) &&
           m_file.Write(values, sizeof values) && m_file.Seek(end);
}

bool ZipWriter::WriteDirectory()
{
    uint64_t start = 0;
    if (!m_file.GetPosition(start))
        return false;
    for (const Entry& entry : m_entries)
        if (!m_file.Write(&entry.header, sizeof entry.header) ||
            !m_file.Write(entry.name.data(), static_cast<uint32_t>(entry.name.size())))
            return false;
    // The directory's end is checked too, which covers both casts below: start and end - start
    // cannot exceed end.
    uint64_t end = 0;
    if (!m_file.GetPosition(end) || end > ZipFormat::kMaxSize32)
        return false;

    ZipFormat::EndRecord record = {};
    record.signature = ZipFormat::kEndRecordSignature;
    record.entriesOnDisk = record.entryCount = static_cast<uint16_t>(m_entries.size());
    record.directorySize = static_cast<uint32_t>(end - start);
    record.directoryOffset = static_cast<uint32_t>(start);
    return m_file.Write(&record, sizeof record);
}

// Flush comes before the rename so that the finished data, not a partly written file, takes the
// archive's name. The file must also be closed first, because an open handle that does not share
// deletion blocks the move.
bool ZipWriter::Commit()
{
    if (!m_file.IsOpen() || !WriteDirectory() || !m_file.Flush())
    {
        Discard();
        return false;
    }
    m_file.Close();
    if (!MoveFileExW(m_tempPath.c_str(), m_archivePath.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        Discard();
        return false;
    }
    // With the path cleared, the Discard in the destructor finds nothing to delete.
    m_tempPath.clear();
    m_entries.clear();
    return true;
}

void ZipWriter::Discard()
{
    // Closing comes first, as Windows refuses to delete a file held open without delete sharing.
    // With no archive open this does no harm, so repeated calls are fine.
    m_file.Close();
    if (!m_tempPath.empty())
        DeleteFileW(m_tempPath.c_str());
    m_tempPath.clear();
    m_entries.clear();
}

// Writes one ZIP archive: each added file is deflated with zlib (an empty file is stored) behind its
// local header, and Commit appends the central directory and the end record. Everything goes to a
// temporary file beside the archive, which replaces the archive only when Commit succeeds; an archive
// that is discarded or fails leaves the previous file of that name as it was.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "BinaryFile.h"
#include "ZipFormat.h"

class ZipWriter
{
public:
    // Construction
    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts an archive to be written under archivePath; its folder must exist.
    bool Open(const std::wstring& archivePath);

    // Operations
    // Packs the file under the relative name (backslashes or slashes between folders).
    bool AddFile(const std::wstring& sourcePath, const std::wstring& relativeName);
    // Finishes the archive and puts it in place of any file of its name.
    bool Commit();
    // Drops the unfinished archive.
    void Discard();

private:
    struct Entry
    {
        ZipFormat::CentralHeader header;
        std::string name;
    };

    bool WriteEntryData(BinaryFile& source, uint64_t size, Entry& entry);
    bool Deflate(BinaryFile& source, uint64_t size, Entry& entry);
    bool Store(BinaryFile& source, uint64_t size, Entry& entry);
    bool PatchLocalHeader(uint64_t headerOffset, const ZipFormat::CentralHeader& header);
    bool WriteDirectory();

    std::wstring m_archivePath;
    std::wstring m_tempPath;
    BinaryFile m_file;
    std::vector<Entry> m_entries;
    std::vector<char> m_input;
    std::vector<char> m_output;
};

// The packer's two operations as the requests use them: pack a list of files into one archive under
// names relative to a base folder, and unpack an archive into a folder. Paths are the system's ANSI
// texts; the ZIP work is ZipWriter's and ZipReader's.
#pragma once
#include <string>
#include <vector>

class ArchivePacker
{
public:
    // What a listed file that does not exist does to the packing.
    enum class MissingFile
    {
        Fails,
        IsSkipped,
    };

    // Packs the files in list order. A name is the file's path below baseFolder, or below the archive's
    // folder when baseFolder is empty; a file outside that folder is stored under its name alone. The
    // archive itself is never packed into itself. The archive is replaced only on success.
    static bool Pack(const std::vector<std::string>& files, const std::string& archivePath,
                     const std::string& baseFolder, MissingFile missing);
    // Unpacks the archive into the folder, which is created at every level; all or nothing.
    static bool Unpack(const std::string& archivePath, const std::string& folder);

private:
    static std::wstring StoredName(const std::wstring& fullPath, const std::wstring& fullBase);
};

#include "ArchivePacker.h"

#include "ArchivePath.h"
#include "ZipReader.h"
#include "ZipWriter.h"

bool ArchivePacker::Pack(const std::vector<std::string>& files, const std::string& archivePath,
                         const std::string& baseFolder, MissingFile missing)
{
    std::wstring archive = ArchivePath::FullPath(ArchivePath::FromAnsi(archivePath.c_str()));
    std::wstring base = baseFolder.empty() ? ArchivePath::FolderOf(archive)
                                           : ArchivePath::FullPath(ArchivePath::FromAnsi(baseFolder.c_str()));
    base = ArchivePath::AsFolder(base);
    ZipWriter writer;
    if (archive.empty() || base.empty() || !writer.Open(archive))
        return false;
    for (const std::string& file : files)
    {
        std::wstring path = ArchivePath::FullPath(ArchivePath::FromAnsi(file.c_str()));
        // A folder that is packed with its archive inside lists the previous archive too.
        if (ArchivePath::SameText(path, archive))
            continue;
        if (!ArchivePath::IsFile(path))
        {
            if (missing == MissingFile::IsSkipped)
                continue;
            return false;
        }
        if (!writer.AddFile(path, StoredName(path, base)))
            return false;
    }
    return writer.Commit();
}

bool ArchivePacker::Unpack(const std::string& archivePath, const std::string& folder)
{
    std::wstring target = ArchivePath::FromAnsi(folder.c_str());
    ZipReader reader;
    return !target.empty() && reader.Open(ArchivePath::FromAnsi(archivePath.c_str())) &&
           reader.ExtractAll(target);
}

std::wstring ArchivePacker::StoredName(const std::wstring& fullPath, const std::wstring& fullBase)
{
    if (ArchivePath::IsBelow(fullPath, fullBase))
        return fullPath.substr(fullBase.size());
    return ArchivePath::NameOf(fullPath);
}

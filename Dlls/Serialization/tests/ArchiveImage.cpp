#include "ArchiveImage.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "TempFolder.h"

namespace ArchiveImage
{
std::string Store(const std::function<void(CArchive&)>& serialize)
{
    TempFolder folder;
    const std::string path = folder.File("image.bin");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&file, CArchive::store);
        serialize(archive);
    }
    return TempFolder::Read(path);
}

void Load(const std::string& bytes, const std::function<void(CArchive&)>& serialize)
{
    TempFolder folder;
    const std::string path = folder.Write("image.bin", bytes);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive archive(&file, CArchive::load);
    serialize(archive);
}
} // namespace ArchiveImage

bool ArchiveImage::RaisesArchiveError(const std::function<void()>& step, int cause)
{
    try
    {
        step();
    }
    catch (CArchiveException* error)
    {
        const bool expected = cause < 0 || error->m_cause == cause;
        error->Delete();
        return expected;
    }
    return false;
}

#include "ArchiveImage.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CSharedFile.h"

namespace
{
// A stored image grows by this step: one reallocation for most records, few for a whole project file.
constexpr UINT kStoreGrowth = 64 * 1024;
} // namespace

namespace ArchiveImage
{
std::string Store(const std::function<void(CArchive&)>& serialize)
{
    CSharedFile file(GMEM_MOVEABLE, kStoreGrowth);
    {
        CArchive archive(&file, CArchive::store);
        serialize(archive);
    }
    std::string bytes(file.GetLength(), '\0');
    file.SeekToBegin();
    if (!bytes.empty())
        bytes.resize(file.Read(&bytes[0], static_cast<UINT>(bytes.size())));
    return bytes;
}

void Load(const std::string& bytes, const std::function<void(CArchive&)>& serialize)
{
    // Grown once, to the image's size.
    CSharedFile file(GMEM_MOVEABLE, bytes.empty() ? 1 : static_cast<UINT>(bytes.size()));
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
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

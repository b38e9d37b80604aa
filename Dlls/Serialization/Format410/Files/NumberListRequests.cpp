#include "Format410/Files/NumberListRequests.h"

#include "Service/CTextFileWorker.h"
#include "SideFiles/CNumberListFile.h"

namespace ser410
{
LRESULT SaveNumberListFile(const CByteArray& values, const CString& path, SideFileText::FreeSpaceQuery freeSpace)
{
    return CNumberListFile::Save(values, path, freeSpace, CNumberListFile::RoomNeeded::TextBytes);
}

LRESULT SaveNumberList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* values = reinterpret_cast<const CByteArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (values == nullptr || path == nullptr)
        return 0;
    return SaveNumberListFile(*values, *path, &CTextFileWorker::FreeBytesAt);
}
} // namespace ser410

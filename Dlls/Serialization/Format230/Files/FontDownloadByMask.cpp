#include "Format230/Files/FontDownloadByMask.h"

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "FormatProfile.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"

namespace ser230
{
LRESULT WriteFontDownloadFileByMask(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* path = reinterpret_cast<CString*>(lParam);
    if (path == nullptr)
        return 0;
    FontDownloadRequest request;
    request.m_FontMask = static_cast<uint32_t>(wParam);
    // The caller takes the file from the path it is given: a path is handed back only for a written file.
    if (CFontDownloadFile::Write(request, *window.Profile().layouts.fontImage) != 1)
        return 0;
    *path = request.m_FilePath;
    return 1;
}
} // namespace ser230

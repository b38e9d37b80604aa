#include "Format410/Files/PictureFileRequests.h"

#include "Format410/Files/CPictureTransferFiles.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CSerializerWnd.h"

namespace ser410
{
LRESULT SavePictureLibrary(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    return CPictureTransferFiles().SaveLibrary(*list);
}

// While a library screen is open, its project's "Picture.dat" is read, whatever folder is open.
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    CPictureTransferFiles files;
    return files.ReadPictureDat(window.LibraryNesting() > 0 ? window.LibraryFolder() : files.Files().GetFolder(),
                                *list);
}

LRESULT ImportPictures(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (folder == nullptr || list == nullptr)
        return 0;
    CPictureTransferFiles files;
    files.SetTargetFolder(*folder);
    return files.ImportPictures(*list);
}

LRESULT ExportPictures(CSerializerWnd&, WPARAM wParam, LPARAM)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    if (folder == nullptr)
        return 0;
    CPictureTransferFiles files;
    files.SetTargetFolder(*folder);
    return files.ExportPictures();
}
} // namespace ser410

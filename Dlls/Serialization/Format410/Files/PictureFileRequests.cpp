#include "Format410/Files/PictureFileRequests.h"

#include "CStringArray.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CSerializerWnd.h"

namespace ser410
{
LRESULT SavePictureLibraryIn(const CPictureTransferFiles::Layout& layout, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    return CPictureTransferFiles(layout).SaveLibrary(*list);
}

// While a library screen is open, its project's "Picture.dat" is read, whatever folder is open.
LRESULT LoadPictureLibraryIn(const CPictureTransferFiles::Layout& layout, CSerializerWnd& window, LPARAM lParam)
{
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    CPictureTransferFiles files(layout);
    return files.ReadPictureDat(window.LibraryNesting() > 0 ? window.LibraryFolder() : files.Files().GetFolder(),
                                *list);
}

namespace
{
const CPictureTransferFiles::Layout& LayoutOf(const CSerializerWnd& window)
{
    return CPictureTransferFiles::LayoutOf(window.Profile());
}
} // namespace

LRESULT ListCardPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* names = reinterpret_cast<CStringArray*>(lParam);
    if (path == nullptr || names == nullptr)
        return 0;
    return CPictureTransferFiles(LayoutOf(window)).ListCardPictures(*path, *names);
}

LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return SavePictureLibraryIn(LayoutOf(window), lParam);
}

LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return LoadPictureLibraryIn(LayoutOf(window), window, lParam);
}

LRESULT ImportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (folder == nullptr || list == nullptr)
        return 0;
    CPictureTransferFiles files(LayoutOf(window));
    files.SetTargetFolder(*folder);
    return files.ImportPictures(*list);
}

LRESULT ExportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    if (folder == nullptr)
        return 0;
    CPictureTransferFiles files(LayoutOf(window));
    files.SetTargetFolder(*folder);
    return files.ExportPictures();
}
} // namespace ser410

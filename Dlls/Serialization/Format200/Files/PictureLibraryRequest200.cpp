#include "Format200/Files/PictureLibraryRequest200.h"

#include "Format200/Files/PictureLibraryFiles200.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CSerializerWnd.h"

namespace ser200
{
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    PictureLibraryFiles200 files;
    // A library screen's pictures are its library's while its scope is open (format 2.20 on).
    return files.ReadPictureDat(window.FolderToRead(files.ProjectFolder()), *list);
}
} // namespace ser200

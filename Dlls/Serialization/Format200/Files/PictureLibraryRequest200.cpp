#include "Format200/Files/PictureLibraryRequest200.h"

#include "Format200/Files/PictureLibraryFiles200.h"
#include "Records/Values/CPictureLibraryList.h"

namespace ser200
{
LRESULT LoadPictureLibrary(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    PictureLibraryFiles200 files;
    return files.ReadPictureDat(files.ProjectFolder(), *list);
}
} // namespace ser200

/*
 * Passes the picture import and save of a 2.20 project to the 2.00 picture file code, which does
 * the reading, writing and packing.
 */
#include "Format220/Files/PictureDataRequests220.h"

#include "Format200/Files/PictureLibraryFiles200.h"
#include "Records/Values/CPictureLibraryList.h"

namespace ser220
{
int ImportPictureData(const CString& folder, CPictureLibraryList& list)
{
    ser200::PictureLibraryFiles200 files;
    return static_cast<int>(files.ImportLegacyLibrary(folder, list, ser200::kPictureStore220));
}

LRESULT SavePictureLibrary(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    const ser200::PictureLibraryFiles200 files;
    const auto* given = reinterpret_cast<const CString*>(wParam);
    const CString folder = given != nullptr ? *given : files.ProjectFolder();
    if (files.WritePictureDat(folder, *list) != 1)
        return 0;
    // Runs last, and its answer is the request's; if packing fails, the "Picture.dat" just written
    // stays, as nothing here undoes it.
    return files.CompressStore(folder);
}
} // namespace ser220

/*
 * Turns the request's raw parameters into one CConversionRun that lives on the stack and finishes
 * before the request is answered. The picture workers share no state but the list they are given,
 * since each call makes its own PictureLibraryFiles200.
 */
#include "Format200/Conversion/ConversionRequest200.h"

#include "Format200/Conversion/CConversionRun.h"
#include "Format200/Files/PictureLibraryFiles200.h"
#include "Records/Values/CPictureLibraryList.h"

namespace ser200
{
namespace
{
// The picture steps: the 2.00 store imported, and "Picture.dat" written with the uses merged in.
int ImportPictureStore(const CString& folder, CPictureLibraryList& list)
{
    PictureLibraryFiles200 files;
    return static_cast<int>(files.ImportLegacyLibrary(folder, list));
}

int WritePictureDat(const CString& folder, CPictureLibraryList& list)
{
    const PictureLibraryFiles200 files;
    return static_cast<int>(files.WritePictureDat(folder, list));
}
} // namespace

ConversionWorkers200 Workers200()
{
    // The fields not set here keep their defaults, so the screen list is read from the file heads
    // in its own step.
    ConversionWorkers200 workers;
    workers.importPictureStore = &ImportPictureStore;
    workers.writePictureDat = &WritePictureDat;
    return workers;
}

LRESULT ConvertProjectFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ConvertProjectFilesWith(window, wParam, lParam, Workers200());
}

LRESULT ConvertProjectFilesWith(CSerializerWnd& window, WPARAM wParam, LPARAM lParam,
                                const ConversionWorkers200& workers)
{
    const auto* folder = reinterpret_cast<const CString*>(lParam);
    // Only the folder is tested, being dereferenced below; for a null window Run itself answers 0.
    if (folder == nullptr)
        return 0;
    CConversionRun run(window, reinterpret_cast<HWND>(wParam), *folder, workers);
    return run.Run();
}
} // namespace ser200

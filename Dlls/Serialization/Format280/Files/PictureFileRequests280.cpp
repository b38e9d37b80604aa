/*
 * Derives the 2.80 picture-file layout from the 2.70 one and runs the shared save, load and
 * restore code over it. The rebuild step uses the same layout, so "Picture.dat" has one form
 * whichever request touches it.
 */
#include "Format280/Files/PictureFileRequests280.h"

#include "Format270/Files/PictureFileRequests270.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/PictureFileRequests.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CProjectFilesRebuilder.h"

namespace ser280
{
namespace
{
constexpr PictureLibraryFiles::DatLayout DatLayout280()
{
    // Starts from a copy, so every field not set here follows the 2.70 layout.
    PictureLibraryFiles::DatLayout dat = PictureLibraryFiles::kDatLayout270;
    dat.keepsTypeAndCard = true;
    dat.typeWithoutCard = true;
    return dat;
}
} // namespace

const ser410::CPictureTransferFiles::Layout kPictureFiles280 = [] {
    ser410::CPictureTransferFiles::Layout layout = ser270::kPictureFiles270;
    layout.dat = DatLayout280();
    return layout;
}();

LRESULT SavePictureLibrary(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return ser410::SavePictureLibraryIn(kPictureFiles280, lParam);
}

LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser410::LoadPictureLibraryIn(kPictureFiles280, window, lParam);
}

LRESULT RebuildPictureStep(const FormatProfile&, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector)
{
    // Needed only to receive the restore's result; the rewrite below is given the folder and not
    // this list. A restore that does not answer 1 ends the step with 0, before the picture uses
    // are rewritten.
    CPictureLibraryList restored;
    if (ser410::RestorePackedPictures(kPictureFiles280, folder, projectName, restored) != 1)
        return 0;
    return CProjectFilesRebuilder::RewritePictureUses(folder, collector, kPictureFiles280.dat);
}
} // namespace ser280

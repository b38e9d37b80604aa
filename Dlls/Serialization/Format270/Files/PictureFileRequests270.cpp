#include "Format270/Files/PictureFileRequests270.h"

#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/PictureFileRequests.h"
#include "FormatProfile.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CProjectFilesRebuilder.h"

namespace ser270
{
// A picture read back from the library data file is listed as packed: the picture manager keeps what
// it is handed packed.
const ser410::CPictureTransferFiles::Layout kPictureFiles270 = {
    PictureLibraryFiles::kDatLayout270, /*markedHead*/ false, /*recordHeads*/ false,
    /*cardAndVectors*/ false, /*listsReadPicturesPacked*/ true};

LRESULT SavePictureLibrary(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return ser410::SavePictureLibraryIn(kPictureFiles270, lParam);
}

LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser410::LoadPictureLibraryIn(kPictureFiles270, window, lParam);
}

// The pictures come back to the picture manager from the packed copy, so that a conversion of the
// project carries them; "Picture.dat" keeps its own libraries.
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector)
{
    // A format that shares this step over picture files of its own names them in its profile.
    const ser410::CPictureTransferFiles::Layout& files =
        profile.layouts.olderPictureFiles != nullptr ? *profile.layouts.olderPictureFiles : kPictureFiles270;
    CPictureLibraryList restored;
    if (ser410::RestorePackedPictures(files, folder, projectName, restored) != 1)
        return 0;
    return CProjectFilesRebuilder::RewritePictureUses(folder, collector, files.dat);
}
} // namespace ser270

// The format-4.10 rows of the cross-reference rebuild (1043): the later format's pass over the project
// folder, with this format's project file and its pictures read from the packed transfer files.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
class CPictureLibraryList;
struct FormatProfile;

namespace ser410
{
extern const RebuildFormat kRebuild410;

// The pass's steps of this format, open to the tests.
// The binary project file read whole, its addresses collected, the file renamed to the project when
// it names another, the logging settings' uses (read in this format's layout), and "Project.dat" made
// again from its header.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
// The pictures of the packed transfer files with the uses collected, written to "Picture.dat".
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector);
// The pictures of the project's packed transfer file, when the folder has one, read into the list and
// handed to their owners as 1094 does: 1 (also without one), or 0 when it does not read (told).
LRESULT RestorePackedPictures(const CPictureTransferFiles::Layout& layout, const CString& folder,
                              const CString& projectName, CPictureLibraryList& list);
} // namespace ser410

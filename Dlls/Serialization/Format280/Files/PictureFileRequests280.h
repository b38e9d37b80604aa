// The format-2.80 picture files: the 2.70 ones, but that "Picture.dat" keeps every picture's file type
// ("PFILETYPE", after its name; a file 2.70 wrote, without the key, reads every type as 0).
#pragma once
#include <windows.h>

#include "CString.h"
#include "Format410/Files/CPictureTransferFiles.h"

class CCrossRefRegistry;
class CSerializerWnd;
struct FormatProfile;

namespace ser280
{
extern const ser410::CPictureTransferFiles::Layout kPictureFiles280;

LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1033
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1035
// The rebuild's picture step, as 2.70's over this format's "Picture.dat".
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector);
} // namespace ser280

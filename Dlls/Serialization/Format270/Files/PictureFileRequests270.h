// The format-2.70 picture files: "Picture.dat" without file types or memory-card flags, refused when it
// counts more than it holds, and the library data file (every picture by ascending number: its header,
// data and "library\name", no marks and no record heads) with its packed copy.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Format410/Files/CPictureTransferFiles.h"

class CCrossRefRegistry;
class CSerializerWnd;
struct FormatProfile;

namespace ser270
{
extern const ser410::CPictureTransferFiles::Layout kPictureFiles270;

LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1033
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1035
// The rebuild's picture step: "Picture.dat" read, its uses replaced by the collected ones, written back.
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector);
} // namespace ser270

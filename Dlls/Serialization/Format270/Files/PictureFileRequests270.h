// The format-2.70 picture files: "Picture.dat" without file types or memory-card flags, and the library
// data file (every picture by ascending number: its header, data and "library\name", no marks and no
// record heads) with its packed copy.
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
// The rebuild's picture step: the pictures of the packed library data file, when the folder has one,
// handed to the picture manager; "Picture.dat" read, its uses replaced by the collected ones, written
// back; in the picture files the profile names, else this format's. 0 when the packed copy or "Picture.dat" does not read (told), the folder's files as they were.
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector);
} // namespace ser270

// The format-4.10 picture requests: "Picture.dat" with the transfer files and their packed copies, the
// import and export of a folder's transfer file, and the card pictures a transfer file lists.
#pragma once
#include <windows.h>

#include "Format410/Files/CPictureTransferFiles.h"

class CSerializerWnd;

namespace ser410
{
// 1033 and 1035 over the transfer files of a layout.
LRESULT SavePictureLibraryIn(const CPictureTransferFiles::Layout& layout, LPARAM lParam);
LRESULT LoadPictureLibraryIn(const CPictureTransferFiles::Layout& layout, CSerializerWnd& window, LPARAM lParam);

// The requests over the transfer files of the window's profile (format 4.10's where it names none).
LRESULT ListCardPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);   // 1032
LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1033
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1035
LRESULT ImportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1094
LRESULT ExportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1095
} // namespace ser410

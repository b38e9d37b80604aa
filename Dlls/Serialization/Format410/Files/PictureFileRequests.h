// The format-4.10 picture requests: "Picture.dat" with the transfer files and their packed copies, and
// the import and export of a folder's transfer file.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1033
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1035
LRESULT ImportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1094
LRESULT ExportPictures(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);     // 1095
} // namespace ser410

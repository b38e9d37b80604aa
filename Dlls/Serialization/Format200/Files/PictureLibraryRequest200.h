// The picture library request of format 2.00 (1035): the project folder's "Picture.dat" into the list
// of lParam, which the conversion wrote from the 2.00 store; while a library screen's scope is open
// (format 2.20), the library folder's.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser200
{
LRESULT LoadPictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200

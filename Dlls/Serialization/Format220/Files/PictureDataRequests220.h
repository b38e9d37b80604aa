// The picture data of a format-2.20 project: every bitmap of its picture library in one packed data
// file beside the project file (the 2.00 store's layout with the rows fitting their data size and a
// reserved word after each name, and no "LIB" index: the pictures are the one library "Pic_Lib").
// The conversion expands it and hands every picture to the picture manager; the picture library save
// (1033) writes "Picture.dat" and packs the expanded file back.
#pragma once
#include <windows.h>

#include "CString.h"

class CPictureLibraryList;
class CSerializerWnd;

namespace ser220
{
// The conversion's picture import: the packed data file of the folder's project expanded (the
// expansion written beside it only once it reads whole), its pictures handed to the picture manager
// and listed in the one library "Pic_Lib". 1, or 0, told, for a missing or damaged file or a refused
// picture, the list then as it was.
int ImportPictureData(const CString& folder, CPictureLibraryList& list);

// 1033: wParam the folder's CString (none: the project folder), lParam the CPictureLibraryList.
// "Picture.dat" written from the list, then the expanded data file packed into the stored one: the
// packing's answer, 0 for a null list or when "Picture.dat" could not be written (nothing packed).
LRESULT SavePictureLibrary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser220

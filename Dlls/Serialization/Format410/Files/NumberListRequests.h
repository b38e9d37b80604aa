// The format-4.10 number lists (requests 1085 and 1086): the later format's "%d," lines, at most 256
// read back, with the room check before a write weighing the bytes of the text.
#pragma once
#include <windows.h>

#include "CByteArray.h"
#include "CString.h"
#include "SideFiles/SideFileText.h"

class CSerializerWnd;

namespace ser410
{
// 1 when written; SER_DISK_FULL (after message 283) when the free bytes and the old file's size do
// not hold the text; 0 when the file cannot be written.
LRESULT SaveNumberListFile(const CByteArray& values, const CString& path, SideFileText::FreeSpaceQuery freeSpace);
LRESULT SaveNumberList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1085
} // namespace ser410

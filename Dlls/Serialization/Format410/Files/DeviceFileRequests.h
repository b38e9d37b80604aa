// The format-4.10 device and tag file requests: the later format's "Device.dat" reader and plain tag
// files, without the host files of tag links, which this format does not have; "Device.dat" gives the
// whole list.
#pragma once
#include <windows.h>

#include "SideFiles/DeviceTagFiles.h"

class CSerializerWnd;

namespace ser410
{
// The tag files of this format: plain files only, "Device.dat" the whole list, no sound or item uses
// and address names as they stand.
extern const DeviceFilesFormat kDeviceFiles410;

LRESULT LoadDeviceFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1044
LRESULT PackTagFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);   // 1045
} // namespace ser410

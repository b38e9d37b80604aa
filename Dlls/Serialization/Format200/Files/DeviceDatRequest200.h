// The format-2.00 device file write and pack (1045): "Device.dat" in the section/key layout the later
// formats read (a device's address the triple of device, address in hexadecimal and bit, in slices of
// 200 devices, written beside the old file and put in its place once whole), then packed with the
// project's archive file by the archive library.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser200
{
// wParam the folder's CString, or none for the project folder; lParam the device list, or none for the
// device manager's whole list. The write's answer when it is not 1 (0 with message 264 shown and the
// old file kept when it could not be written); then the project manager's answer when it gives no
// folder or name; then 1 when the archive library packed the file, 0 when it did not.
LRESULT PackDeviceFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200

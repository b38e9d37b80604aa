// The device list request of format 2.00 (1044): the project's "Devices.dat", or when that answers 0
// (no project folder, no such file, a damaged one) the "Device.dat" the later formats write.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser200
{
LRESULT LoadDeviceList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200

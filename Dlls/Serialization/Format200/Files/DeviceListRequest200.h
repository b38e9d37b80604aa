// The device list request of format 2.00 (1044): the project's "Devices.dat" and the "Device.dat" the
// later formats write (the conversion writes one with every address's uses), or "Device.dat" alone when
// the project has no "Devices.dat" (no project folder, no such file). A damaged "Devices.dat" is told to
// the user and answers 0 with nothing appended.
#pragma once
#include <windows.h>

class CSerializerWnd;
class DeviceFileRecord;

namespace ser200
{
LRESULT LoadDeviceList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);

// The registered devices joined with the device file's addresses, into the list: an address of both
// keeps the file's uses under the device's comment (the file's own where the device has none); the
// rest of each follows in its order, the devices first.
void JoinDeviceLists(DeviceFileRecord& registered, DeviceFileRecord& deviceFile, DeviceFileRecord& list);
} // namespace ser200

#include "Format200/Files/DeviceDatRequest200.h"

#include "Service/CSerializerWnd.h"

namespace ser200
{
// The window's own write and pack, over the profile's "Device.dat" row.
LRESULT PackDeviceFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return window.OnPackTagFiles(wParam, lParam);
}
} // namespace ser200

#include "Format200/Files/DeviceListRequest200.h"

#include "Format200/Files/CRegisteredDeviceList.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Service/CSerializerWnd.h"

namespace ser200
{
LRESULT LoadDeviceList(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<DeviceFileRecord*>(lParam);
    if (list == nullptr)
        return 0;
    const LRESULT answer = CRegisteredDeviceList().ReadDevicesDat(*list);
    if (answer != 0)
        return answer;
    // "Device.dat" lies in the project folder: the request's wParam names none.
    return window.OnLoadDeviceFile(0, lParam);
}
} // namespace ser200

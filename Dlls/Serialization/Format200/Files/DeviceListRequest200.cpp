#include "Format200/Files/DeviceListRequest200.h"

#include "Format200/Files/CRegisteredDeviceList.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Service/CSerializerWnd.h"

namespace ser200
{
namespace
{
AddressUseRecord& EntryAt(DeviceFileRecord& list, int index)
{
    return *static_cast<AddressUseRecord*>(list.m_Addresses[index]);
}

bool SameAddress(const DeviceAddress& a, const DeviceAddress& b)
{
    return a.m_DeviceNumber == b.m_DeviceNumber && a.m_StationNumber == b.m_StationNumber &&
           a.m_AddressNumber == b.m_AddressNumber && a.m_BitNumber == b.m_BitNumber;
}

// The list's entries handed over to another list, which owns them from then on.
void MoveEntries(DeviceFileRecord& from, DeviceFileRecord& to)
{
    for (int i = 0; i < from.m_Addresses.GetSize(); ++i)
        to.m_Addresses.Add(from.m_Addresses[i]);
    from.m_Addresses.RemoveAll();
}
} // namespace

void JoinDeviceLists(DeviceFileRecord& registered, DeviceFileRecord& deviceFile, DeviceFileRecord& list)
{
    for (int i = 0; i < deviceFile.m_Addresses.GetSize();)
    {
        AddressUseRecord& address = EntryAt(deviceFile, i);
        int device = 0;
        while (device < registered.m_Addresses.GetSize() &&
               !SameAddress(EntryAt(registered, device).m_Address, address.m_Address))
            ++device;
        if (device == registered.m_Addresses.GetSize())
        {
            ++i;
            continue;
        }
        AddressUseRecord& joined = EntryAt(registered, device);
        const CString comment = joined.m_Comment.IsEmpty() ? address.m_Comment : joined.m_Comment;
        joined.CopyFrom(address);
        joined.m_Comment = comment;
        delete &address;
        deviceFile.m_Addresses.RemoveAt(i);
    }
    MoveEntries(registered, list);
    MoveEntries(deviceFile, list);
}

LRESULT LoadDeviceList(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<DeviceFileRecord*>(lParam);
    if (list == nullptr)
        return 0;
    DeviceFileRecord registered;
    const LRESULT answer = CRegisteredDeviceList().ReadDevicesDat(registered);
    // "Device.dat" lies in the project folder: the request's wParam names none.
    if (answer == 0)
        return window.OnLoadDeviceFile(0, lParam);
    if (answer != 1)
        return answer;
    // The conversion's "Device.dat" holds the uses of every address the screens and settings name, which
    // "Devices.dat" alone would lose; without one the reader appends nothing and answers 1.
    DeviceFileRecord deviceFile;
    const LRESULT read = window.OnLoadDeviceFile(0, reinterpret_cast<LPARAM>(&deviceFile));
    if (read != 1)
        return read;
    JoinDeviceLists(registered, deviceFile, *list);
    return 1;
}
} // namespace ser200

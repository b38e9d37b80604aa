#include "Format200/Files/DeviceListRequest200.h"

#include <unordered_map>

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

// The four numbers of an address as one key: the devices are found by it, not searched one by one for
// every address of the file.
uint64_t AddressKey(const DeviceAddress& address)
{
    return static_cast<uint64_t>(address.m_DeviceNumber) << 56 | static_cast<uint64_t>(address.m_StationNumber) << 48 |
           static_cast<uint64_t>(address.m_AddressNumber) << 16 | static_cast<uint16_t>(address.m_BitNumber);
}

// The list's entries handed over to another list, which owns them from then on.
void MoveEntries(DeviceFileRecord& from, DeviceFileRecord& to)
{
    for (int i = 0; i < from.m_Addresses.GetSize(); ++i)
        to.m_Addresses.Add(from.m_Addresses.ReleaseAt(i));
    from.m_Addresses.DeleteAll();
}
} // namespace

void JoinDeviceLists(DeviceFileRecord& registered, DeviceFileRecord& deviceFile, DeviceFileRecord& list)
{
    // A key registered twice joins its first device, as the list's order gives it.
    std::unordered_map<uint64_t, int> deviceAt;
    for (int device = 0; device < registered.m_Addresses.GetSize(); ++device)
        deviceAt.emplace(AddressKey(EntryAt(registered, device).m_Address), device);
    DeviceFileRecord unjoined;
    for (int i = 0; i < deviceFile.m_Addresses.GetSize(); ++i)
    {
        AddressUseRecord& address = EntryAt(deviceFile, i);
        const auto found = deviceAt.find(AddressKey(address.m_Address));
        if (found == deviceAt.end())
        {
            unjoined.m_Addresses.Add(deviceFile.m_Addresses.ReleaseAt(i));
            continue;
        }
        AddressUseRecord& joined = EntryAt(registered, found->second);
        const CString comment = joined.m_Comment.IsEmpty() ? address.m_Comment : joined.m_Comment;
        joined.CopyFrom(address);
        joined.m_Comment = comment;
    }
    deviceFile.m_Addresses.DeleteAll();
    MoveEntries(registered, list);
    MoveEntries(unjoined, list);
}

LRESULT LoadDeviceList(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<DeviceFileRecord*>(lParam);
    if (list == nullptr)
        return 0;
    DeviceFileRecord registered;
    CRegisteredDeviceList devices;
    const LRESULT answer = devices.ReadDevicesDat(registered);
    // A damaged "Devices.dat" has been told and is the answer: "Device.dat" holds no devices of its own.
    if (answer == 0 && devices.FoundDamagedFile())
        return 0;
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

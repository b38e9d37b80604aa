/*
 * Reads a project's archived device map and turns each device in it into an address record for the
 * caller's list. ReadDevicesDat asks the project manager for the folder, loads and checks the
 * whole map, and only then fills the list. The map stays in the worker, which deletes its devices,
 * so the records get copies of the values.
 */
#include "Format200/Files/CRegisteredDeviceList.h"

#include <memory>

#include "CArchive.h"
#include "CArchiveObjectReader.h"
#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format200/Files/KPRegisteredDevice.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/MissingFileMessage.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kHexadecimalRadix = 16;
// The largest number whose decimal digits still fit 32 bits as hexadecimal digits (eight digits).
constexpr uint32_t kLargestDecimalAsHex = 99999999;

CString DevicesDatPath(const CString& folder)
{
    CString path = folder;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
        path += "\\";
    return path + "Devices.dat";
}

bool IsFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Each decimal digit moves into its own four bits, lowest first: 255 gives 0x5, then 0x55, then
// 0x255. The caller must keep the number to eight digits, because a ninth would need a shift by 32
// bits.
uint32_t DecimalDigitsAsHex(uint32_t number)
{
    uint32_t hex = 0;
    for (uint32_t shift = 0; number != 0; number /= 10, shift += 4)
        hex |= (number % 10) << shift;
    return hex;
}
} // namespace

CRegisteredDeviceList::~CRegisteredDeviceList()
{
    DeleteDevices();
}

// The map does not delete the objects it points to. Emptying it afterwards keeps the destructor
// from deleting them again after a refused file.
void CRegisteredDeviceList::DeleteDevices()
{
    m_devices.ForEach([](const CString&, CObject* device) { delete device; });
    m_devices.RemoveAll();
}

LRESULT CRegisteredDeviceList::ReadDevicesDat(DeviceFileRecord& list)
{
    if (GetSlotWindow(SLOT_PROJECT_MANAGER) == nullptr)
        return 0;
    CString folder;
    const LRESULT answer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (answer != 1)
        return answer;
    const CString path = DevicesDatPath(folder);
    // A missing file and a damaged one both answer 0; this flag tells them apart, and
    // LoadDeviceList falls back to "Device.dat" only while it is false.
    m_foundDamagedFile = false;
    if (!IsFile(path))
        return 0;
    if (!LoadFile(path))
    {
        m_foundDamagedFile = true;
        ShowDamagedFileMessage(path);
        return 0;
    }
    FillDeviceEntries(list);
    return 1;
}

// A damaged file is refused whole: what was read of it is dropped, and the caller's list is untouched.
bool CRegisteredDeviceList::LoadFile(const CString& path)
{
    try
    {
        // This constructor throws when the file cannot be opened, so that case ends in the same
        // handler as a broken archive.
        CFile file(path, CFile::modeRead | CFile::shareDenyRead);
        CArchive archive(&file, CArchive::load | CArchive::bufferWholeFile);
        CArchiveObjectReader reader(archive);
        // The class must be known before the map is loaded, since the archive names the class of
        // each stored object.
        reader.KnowClass(RUNTIME_CLASS(KPRegisteredDevice));
        m_devices.Load(reader);
        bool allDevices = true;
        // FillDeviceEntries casts the values without a check of its own, so one null or foreign
        // value refuses the whole map.
        m_devices.ForEach(
            [&allDevices](const CString&, CObject* value) {
                allDevices =
                    allDevices && value != nullptr && value->IsKindOf(RUNTIME_CLASS(KPRegisteredDevice));
            });
        if (allDevices)
            return true;
    }
    catch (CException* error)
    {
        error->Delete();
    }
    // Reached after an exception and after a wrong value alike.
    DeleteDevices();
    return false;
}

void CRegisteredDeviceList::FillDeviceEntries(DeviceFileRecord& list) const
{
    m_devices.ForEach(
        [&list](const CString&, CObject* value)
        {
            const auto* device = static_cast<const KPRegisteredDevice*>(value);
            auto entry = std::make_unique<AddressUseRecord>();
            entry->m_Comment = device->GetSecondText();
            entry->m_Address.m_DeviceNumber = device->DeviceNumber();
            entry->m_Address.m_AddressNumber =
                AddressNumberFor(device->DeviceNumber(), device->AddressNumber());
            entry->m_Address.m_BitNumber = device->BitNumber();
            list.m_Addresses.Add(std::move(entry));
        });
}

// For a device of radix 10, a stored 100 becomes 0x100, while 100000000 has nine digits and stays
// unchanged.
uint32_t CRegisteredDeviceList::AddressNumberFor(uint8_t device, uint32_t stored)
{
    int32_t radix = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_RADIX, device, reinterpret_cast<LPARAM>(&radix)) !=
            1 ||
        radix == kHexadecimalRadix)
        return stored;
    // A stored number of nine decimal digits or more, or a negative one, has no hexadecimal reading
    // within 32 bits: it is kept as it stands.
    if (stored > kLargestDecimalAsHex)
        return stored;
    return DecimalDigitsAsHex(stored);
}
} // namespace ser200

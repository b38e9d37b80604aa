#include "SideFiles/CMovieSettingsFile.h"

#include <cstddef>
#include <cstring>

#include "CException.h"
#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SlotTable.h"

namespace
{
// Controller tags keep their address number in the upper half of the stored word.
constexpr int32_t kUpperHalfKind = 2;
constexpr int kUpperHalfShift = 16;
// The stored address ends here: a file shorter than this holds no address.
constexpr uint32_t kAddressEnd = offsetof(DatabaseBinaryRecord, m_Address) + sizeof(UsedTagEntry);

bool IsNotSet(const UsedTagEntry& stored)
{
    const UsedTagEntry notSet;
    return std::memcmp(&stored, &notSet, sizeof notSet) == 0;
}

int32_t AddressKindOfDevice(uint8_t device)
{
    int32_t kind = -1;
    return DeviceAddressKind::Ask(device, kind) ? kind : -1;
}
} // namespace

CString CMovieSettingsFile::PathOf(const ProjectSettings& settings)
{
    CString extension;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MOVIE_SETTINGS_EXTENSION, 0,
                   reinterpret_cast<LPARAM>(&extension)) == 0 ||
        extension.IsEmpty())
        return CString();
    return settings.m_ProjectFolder + settings.m_ProjectName + "." + extension;
}

int CMovieSettingsFile::Write(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    FromSettings(bundle->m_SizeLimits);
    if (bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    const CString path = PathOf(bundle->m_Settings);
    if (path.IsEmpty())
        return 0;
    return SafeSettingsFileWrite::Write(path, kFileSize,
                                        [this](CArchive& ar)
                                        {
                                            ar.Write(&m_Record, kFileSize);
                                            return 1;
                                        });
}

int CMovieSettingsFile::Read(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    const CString path = PathOf(bundle->m_Settings);
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return 0;
    m_Record = DatabaseBinaryRecord();
    try
    {
        m_BytesRead = file.Read(&m_Record, kFileSize);
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
    ToSettings(bundle->m_SizeLimits);
    return 1;
}

void CMovieSettingsFile::FromSettings(const SizeLimitsSetting& settings)
{
    m_Record.m_FirstCode = DatabaseBinaryRecord::FirstCode(static_cast<int32_t>(settings.m_SelectorA));
    m_Record.m_SecondCode = DatabaseBinaryRecord::SecondCode(static_cast<int32_t>(settings.m_SelectorB));
    m_Record.m_ThirdCode = DatabaseBinaryRecord::ThirdCode(static_cast<int32_t>(settings.m_SelectorC));
    m_Record.m_ModeCode = DatabaseBinaryRecord::ModeCode(static_cast<int32_t>(settings.m_ModeWord));
    m_Record.m_FirstValue = settings.m_RecordValue3;
    m_Record.m_SecondValue = settings.m_RecordValue4;
    m_Record.m_ThirdValue = settings.m_RecordValue1;
    m_Record.m_FourthValue = settings.m_RecordValue2;
    m_Record.m_Flag = DatabaseBinaryRecord::FlagCode(static_cast<int32_t>(settings.m_VideoMode));
    m_Record.m_Address = StoredAddressOf(settings.m_ControlAddress);
}

void CMovieSettingsFile::ToSettings(SizeLimitsSetting& settings) const
{
    settings.m_SelectorA = DatabaseBinaryRecord::FirstCode(m_Record.m_FirstCode);
    settings.m_SelectorB = DatabaseBinaryRecord::SecondCode(m_Record.m_SecondCode);
    settings.m_SelectorC = DatabaseBinaryRecord::ThirdCode(m_Record.m_ThirdCode);
    settings.m_ModeWord = DatabaseBinaryRecord::ModeCode(m_Record.m_ModeCode);
    settings.m_RecordValue3 = m_Record.m_FirstValue;
    settings.m_RecordValue4 = m_Record.m_SecondValue;
    settings.m_RecordValue1 = m_Record.m_ThirdValue;
    settings.m_RecordValue2 = m_Record.m_FourthValue;
    settings.m_VideoMode = m_Record.m_Flag == 1 ? 1 : 0;
    settings.m_ControlAddress = HandleOfStoredAddress();
}

// An address the device manager does not know is stored as the not-set address.
UsedTagEntry CMovieSettingsFile::StoredAddressOf(uint32_t handle)
{
    UsedTagEntry stored;
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) == 0)
        return stored;
    stored.m_DeviceNumber = address.m_DeviceNumber;
    stored.m_StationNumber = address.m_StationNumber;
    stored.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    stored.m_AddressNumber = address.m_AddressNumber;
    if (address.m_AddressKind == kUpperHalfKind)
        stored.m_AddressNumber <<= kUpperHalfShift;
    return stored;
}

// Neither the not-set address nor one the file ends before is registered: a settings record without
// an address reads back without one, rather than with a made-up address of device 0.
uint32_t CMovieSettingsFile::HandleOfStoredAddress() const
{
    const UsedTagEntry& stored = m_Record.m_Address;
    if (m_BytesRead < kAddressEnd || IsNotSet(stored))
        return 0;
    DeviceAddress address;
    address.m_DeviceNumber = stored.m_DeviceNumber;
    address.m_StationNumber = stored.m_StationNumber;
    address.m_BitNumber = stored.m_BitNumber;
    address.m_AddressNumber = stored.m_AddressNumber;
    if (AddressKindOfDevice(stored.m_DeviceNumber) == kUpperHalfKind)
    {
        address.m_AddressNumber >>= kUpperHalfShift;
        address.m_AddressKind = kUpperHalfKind;
    }
    uint32_t handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    return handle;
}

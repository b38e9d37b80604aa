#include "Records/Settings/CAddressTableBlockRecord.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/StoredBlockGuard.h"
#include "Records/Settings/StoredDeviceAddress.h"
#include "UiText.h"

namespace
{
constexpr uint8_t kUnusedByte = 255;

struct SelectionOfType
{
    int32_t type;
    int32_t selection;
};
const SelectionOfType kSelectionOfType[] = {{0, -1}, {7, 0}, {28, 1}};

} // namespace

CAddressTableBlockRecord::CAddressTableBlockRecord()
{
    m_SubHostTable.fill(UsedTagEntry());
}

UsedTagEntry CAddressTableBlockRecord::UnusedEntry()
{
    UsedTagEntry entry;
    entry.m_DeviceNumber = entry.m_StationNumber = entry.m_BitNumber = entry.m_Reserved = kUnusedByte;
    entry.m_AddressNumber = kUnusedByte;
    return entry;
}

bool CAddressTableBlockRecord::HasSubHostPort(const ProjectSettings& settings)
{
    for (const PortEntry& entry : settings.m_PortEntries)
        if (entry.m_PortKind >= 0 && entry.m_Use == kSubHostUse)
            return true;
    return false;
}

int CAddressTableBlockRecord::Serialize(CArchive& ar, void*)
{
    if (SerializeRaw(ar, &m_Head, sizeof m_Head) == 0)
        return 0;
    if (m_Head.m_SubHostType == 0)
        return 1;
    return SerializeRaw(ar, m_SubHostTable.data(), sizeof(UsedTagEntry) * kTableSize);
}

int CAddressTableBlockRecord::GetSize()
{
    const int tableBytes = m_Head.m_SubHostType != 0 ? static_cast<int>(sizeof(UsedTagEntry)) * kTableSize : 0;
    return static_cast<int>(sizeof(SubHostHead)) + tableBytes;
}

int CAddressTableBlockRecord::TakeFrom(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    if (HasSubHostPort(*settings))
    {
        TakeSubHost(*settings);
        return 1;
    }
    m_Head.m_SubHostType = 0;
    m_Head.m_SubHostByte1 = m_Head.m_SubHostByte2 = 0;
    m_Head.m_SubHostBits = 0;
    settings->m_TextList.m_SubHostHandle1 = settings->m_TextList.m_SubHostHandle2 = 0;
    StoredDeviceAddress::StoreHandle(0, m_Head.m_SubHostAddress1);
    StoredDeviceAddress::StoreHandle(0, m_Head.m_SubHostAddress2);
    return 1;
}

void CAddressTableBlockRecord::TakeSubHost(const ProjectSettings& settings)
{
    m_Head.m_SubHostType = settings.m_TextList.m_SubHostCode;
    m_Head.m_SubHostByte1 = settings.m_TextList.m_SubHostOption1;
    m_Head.m_SubHostByte2 = settings.m_TextList.m_SubHostOption2;
    const CDWordArray& handles = settings.m_TextList.m_SubHostHandles;
    for (int i = 0; i < kTableSize; ++i)
    {
        const uint32_t handle = i < handles.GetSize() ? handles[i] : 0; // rows never edited are empty
        DeviceAddress address;
        if (handle == 0 || SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_GET_ADDRESS, handle,
                                      reinterpret_cast<LPARAM>(&address)) == 0)
        {
            m_SubHostTable[i] = UnusedEntry();
            continue;
        }
        m_SubHostTable[i] = UsedTagEntry();
        StoredDeviceAddress::CopyInto(address, m_SubHostTable[i]);
    }
    m_Head.m_SubHostBits = static_cast<uint8_t>(ToStoredFlag(settings.m_TextList.m_SubHostFlag1) |
                                                ToStoredFlag(settings.m_TextList.m_SubHostFlag2) << 1 |
                                                ToStoredFlag(settings.m_TextList.m_SubHostFlag3) << 2);
    StoredDeviceAddress::StoreHandle(settings.m_TextList.m_SubHostHandle1, m_Head.m_SubHostAddress1);
    StoredDeviceAddress::StoreHandle(settings.m_TextList.m_SubHostHandle2, m_Head.m_SubHostAddress2);
}

int CAddressTableBlockRecord::ApplyTo(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    for (const SelectionOfType& row : kSelectionOfType)
        if (row.type == m_Head.m_SubHostType)
            settings->m_TextList.m_SubHostSelection = row.selection;
    if (settings->m_TextList.m_SubHostSelection == 0 || settings->m_TextList.m_SubHostSelection == 1)
    {
        OpenSubHostDevices(settings->m_TextList.m_SubHostSelection);
        ApplySubHostTable(*settings);
    }
    settings->m_TextList.m_SubHostCode = m_Head.m_SubHostType;
    settings->m_TextList.m_SubHostOption1 = m_Head.m_SubHostByte1;
    settings->m_TextList.m_SubHostOption2 = m_Head.m_SubHostByte2;
    settings->m_TextList.m_SubHostFlag1 = m_Head.m_SubHostBits & 1;
    settings->m_TextList.m_SubHostFlag2 = (m_Head.m_SubHostBits >> 1) & 1;
    settings->m_TextList.m_SubHostFlag3 = (m_Head.m_SubHostBits >> 2) & 1;
    settings->m_TextList.m_SubHostHandle1 = StoredDeviceAddress::Register(m_Head.m_SubHostAddress1);
    settings->m_TextList.m_SubHostHandle2 = StoredDeviceAddress::Register(m_Head.m_SubHostAddress2);
    return 1;
}

// The sub-host's addresses name devices of its own definition file, which the device manager loads
// before they are registered.
void CAddressTableBlockRecord::OpenSubHostDevices(int32_t selection)
{
    CString typeText;
    FetchMessageText(selection == 0 ? kFirstSubHostTypeText : kSecondSubHostTypeText, typeText);
    CString file;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_FILE, reinterpret_cast<WPARAM>(&typeText),
                   reinterpret_cast<LPARAM>(&file)) == 0)
        return;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_OPEN, 0, reinterpret_cast<LPARAM>(&file));
}

void CAddressTableBlockRecord::ApplySubHostTable(ProjectSettings& settings) const
{
    settings.m_TextList.m_SubHostHandles.SetSize(kTableSize);
    for (int i = 0; i < kTableSize; ++i)
    {
        const UsedTagEntry& entry = m_SubHostTable[i];
        settings.m_TextList.m_SubHostHandles[i] =
            entry.m_DeviceNumber == kUnusedByte
                ? 0
                : StoredDeviceAddress::Register(entry, WM_DM_SUBHOST_REGISTER_ADDRESS);
    }
}

CAddressTableBlockRecord& CAddressTableBlockRecord::AssignAll(const CAddressTableBlockRecord& other)
{
    AssignBase(other);
    m_Head = other.m_Head;
    m_SubHostTable = other.m_SubHostTable;
    return *this;
}

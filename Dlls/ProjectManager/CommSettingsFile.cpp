/*
 * Writes a communication settings record as an INI file: the common keys first, then a list of
 * target addresses or of target slaves when the partner calls for one. Write creates the file
 * empty and must come first, because the two list writers reopen it by its path and only add to
 * it. Both lists have a COUNT and then one section per entry, named by its number from 1.
 */
#include "CommSettingsFile.h"

#include "CFile.h"
#include "CIniFile.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Records/Communication/CommunicationSettings.h"

namespace
{
const char kFileName[] = "CommSettings.ini";
const char kCommunicationSection[] = "CommunicationSettings";
// Also the loop bound over the record's slave arrays, so both need at least this many elements.
constexpr int32_t kSlaveCount = 15;

bool IsEthernetRoute(uint8_t routeCode)
{
    return routeCode == DEVCOMM_PORT_ETHERNET || routeCode == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
}

// The Seva and Rask models, whose panels keep the keep-area initialisation setting.
bool KeepsAreaInitialisation(int32_t modelCode)
{
    static const int32_t kModels[] = {36, 38, 40, 42, 48, 52, 54};
    for (int32_t model : kModels)
        if (model == modelCode)
            return true;
    return false;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
} // namespace

BOOL CommSettingsFile::Write(const CString& folder, const CommunicationSettings& record)
{
    const CString path = folder + kFileName;
    // Creating the file empties an older one, so list sections from an earlier write cannot linger
    // beside the new settings.
    CFile emptied;
    CFileException error;
    if (!emptied.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
    {
        error.ReportError(MB_ICONERROR);
        return FALSE;
    }
    // Closed before CIniFile works on the same path.
    emptied.Close();

    CIniFile file(path, 0);
    // This key names its own section; the ones after it rely on SetSection.
    file.WriteString("RUNTIME_VER", record.m_RuntimeVersion, "RUNTIME");
    file.SetSection(kCommunicationSection);
    file.WriteInt("Baud Rate", static_cast<int>(record.m_BaudRate));
    file.WriteString("Port Name", record.m_PortName);
    file.WriteInt("Communicate With", static_cast<int>(record.m_CommunicateWith));
    file.WriteInt("Debugger", static_cast<int>(record.m_Debugger));
    file.WriteInt("Plus Time", static_cast<int>(record.m_PlusTime));
    if (KeepsAreaInitialisation(record.m_ModelCode))
        file.WriteInt("Initialize LK & LKR Address Data", static_cast<int>(record.m_InitializeAddressData));
    // Addresses need both a panel partner and an Ethernet route, while the slave list is written
    // for every route.
    if (record.m_CommunicateWith == DEVCOMM_PARTNER_PANEL && IsEthernetRoute(record.m_RouteCode))
        WriteTargetAddresses(path, record);
    if (record.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
        WriteTargetSlaves(path, record);
    return TRUE;
}

void CommSettingsFile::WriteTargetAddresses(const CString& path, const CommunicationSettings& record)
{
    const auto& entries = record.m_AddressList.m_Entries;
    // An empty list writes nothing at all, not a COUNT of 0.
    if (entries.GetSize() <= 0)
        return;
    CIniFile file(path, 0);
    file.WriteInt("COUNT", entries.GetSize(), "TARGET IP ADDRESS");
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const auto* entry = static_cast<const NetworkAddressSetting*>(entries.GetAt(i));
        // A null entry keeps its number: with the second of three null, COUNT is 3 and the
        // sections are 1 and 3.
        if (entry == nullptr)
            continue;
        file.SetSection(Number(i + 1));
        file.WriteString("IP Address", entry->m_IpAddress);
        file.WriteString("Default Gateway", entry->m_DefaultGateway);
        file.WriteString("Subnet Mask", entry->m_SubnetMask);
        file.WriteString("Comment", entry->m_Comment);
    }
}

// Every slave station is written, selected or not; the panel reads the flags.
void CommSettingsFile::WriteTargetSlaves(const CString& path, const CommunicationSettings& record)
{
    CIniFile file(path, 0);
    file.WriteInt("COUNT", kSlaveCount, "TARGET SLAVE");
    if (IsEthernetRoute(record.m_RouteCode))
        file.WriteString("Master IP Address", record.m_Ethernet.m_MasterIpAddress);
    for (int32_t slave = 0; slave < kSlaveCount; ++slave)
    {
        file.SetSection(Number(slave + 1));
        file.WriteInt("SlaveSelected", static_cast<int>(record.m_Ethernet.m_SlaveSelected[slave]));
        // The cast to 16 bits brings back the sign: a stored 65535 is written as -1.
        file.WriteInt("Slave No", static_cast<int>(static_cast<int16_t>(record.m_Ethernet.m_SlaveNumbers[slave])));
    }
}

#include "Records/Settings/CCommSettingsFile.h"

#include "CException.h"
#include "CFile.h"
#include "CFileException.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CScreenFileReplacement.h"
#include "MessageBox.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "CCrossRefRegistry.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CAddressTableBlockRecord.h"
#include "Records/Settings/CCommPortKind4Record.h"
#include "Records/Settings/CNetworkBlockRecord.h"
#include "Records/Settings/COptionFlagsBlockRecord.h"
#include "Records/Settings/CPrinterSettingsRecord.h"
#include "Records/Settings/CSerialPortRecord.h"
#include "Records/Settings/CUserCommFileRecord.h"
#include "Records/Settings/PortListValues.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Settings/StoredBlockGuard.h"
#include "Service/CTextFileWorker.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The port kinds in file order.
const int32_t kPortKindOrder[CCommSettingsDirectory::kEntryCount] = {1, 2, 0, 4, 5, 3, 6, 7, 8, 9};
constexpr int32_t kOiLinkKind = 0;
constexpr int32_t kEthernetKind = 4;
constexpr int32_t kSerial1Kind = 1;
constexpr int32_t kSerial2Kind = 2;
constexpr CSerialPortRecord::SerialPortBlock kSerial2Defaults = {0, 0, 1, 0, 0, 0, 0, 0};
constexpr int kSerial2Codes410 = 5;
constexpr int32_t kLastCode5 = 5; // the four-code block's first code: 1 to 5
constexpr int32_t kExtraPortKind = 6;
constexpr int32_t kOiLinkMaster = 2;
constexpr int32_t kOiLinkSlave = 4;
constexpr int32_t kPrinterUse = 8;
constexpr int32_t kFirstLinkPortKind = 7;  // the further ports 7, 8 and 9
constexpr int kLinkPortValue = 1;          // their entry's 32-bit value
// Format 4.10's trigger conditions know no kinds 64 and 65: either is stored as the unknown code 255,
// and the code 64 reads back as no known kind.
const ConditionCodeDifference kConditionCodeRows410[] = {{true, 64, 255}, {true, 65, 255}, {false, 64, -1}};
const ConditionCodeTable kConditionCodes410 = {kConditionCodeRows410,
                                               sizeof kConditionCodeRows410 / sizeof kConditionCodeRows410[0]};

bool IsOiLinkUse(int32_t use)
{
    return use == kOiLinkMaster || use == kOiLinkSlave;
}

// Whether any port of the panel offers the use, as the project database lists them.
bool IsOfferedUse(const OwnedRecordArray& ports, int32_t use)
{
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        const CDWordArray& uses = static_cast<const LinkSetting*>(ports.m_Links[i])->m_AllowedFunctions;
        for (int u = 0; u < uses.GetSize(); ++u)
            if (static_cast<int32_t>(uses[u]) == use)
                return true;
    }
    return false;
}

} // namespace

const CommSettingsLayout CCommSettingsFile::kLayout470 = {
    0, &CNetworkBlockRecord::kFullLayout, false, 0, 0, nullptr, nullptr, false, false};
namespace
{
// Format 4.10: the six ports; its second serial line sets no shared port flag (format 4.70 counts it as
// the first), its O/I link port sets it also in no use. Built at compile time: the 4.20 rows copy it
// during their own static initialisation.
constexpr CommSettingsLayout Layout410()
{
    CommSettingsLayout layout = {CCommSettingsDirectory::kShortEntryCount,
                                 &CNetworkBlockRecord::kShortLayout,
                                 true,
                                 kSerial2Codes410,
                                 kLastCode5,
                                 &kConditionCodes410,
                                 &CDeviceDataSubCommandRecord::k410Codes,
                                 true,
                                 false};
    layout.serial2SharesPort = false;
    layout.oiLinkOfNoUseSharesPort = true;
    layout.settingsOffsetIsDataEnd = true;
    layout.shortFileApplied = true;
    return layout;
}
static_assert(!Layout410().serial2SharesPort, "format 4.10 is built as a constant");
// Format 3.30: format 4.10's with the network block of 16-bit counts and the padded hex-data item; its
// port rule is format 4.10's, the second serial line setting no shared port flag.
constexpr CommSettingsLayout Layout330()
{
    CommSettingsLayout layout = Layout410();
    layout.network = &CNetworkBlockRecord::kShort16Layout;
    layout.hexDataPadded = true;
    return layout;
}
} // namespace
const CommSettingsLayout CCommSettingsFile::kLayout410 = Layout410();
const CommSettingsLayout CCommSettingsFile::kLayout330 = Layout330();
// Format 3.10: format 3.30's without the address table of use 256; a file cut short is refused whole.
const CommSettingsLayout CCommSettingsFile::kLayout310 = []
{
    CommSettingsLayout layout = kLayout330;
    layout.addressTableRecord = false;
    layout.shortFileApplied = false;
    return layout;
}();
// Format 2.90: format 3.10's records with its own network block, behind the header 76 and six 12-byte
// entries holding the port code of the full entry; its O/I link port of no use sets no shared port flag.
const CommSettingsLayout CCommSettingsFile::kLayout290 = []
{
    CommSettingsLayout layout = kLayout310;
    layout.network = &CNetworkBlockRecord::kLayout290;
    layout.oiLinkOfNoUseSharesPort = false;
    layout.compactDirectory = true;
    layout.compactPortCodes = true;
    return layout;
}();

// Format 4.50: the layout of format 4.70 but for the older models its reading still takes in six ports
// (also the second model codes 38 and 42), the network block's code repair and host byte, and the port
// rules of its apply step.
const CommSettingsLayout CCommSettingsFile::kLayout450 = {0,
                                                          &CNetworkBlockRecord::kLayout450,
                                                          false,
                                                          0,
                                                          0,
                                                          nullptr,
                                                          nullptr,
                                                          false,
                                                          false,
                                                          &CCommSettingsDirectory::kOlderModels450,
                                                          false,
                                                          false,
                                                          true,
                                                          true};

// Format 2.70: the six ports of format 4.10 in compact entries, the serial lines converting five codes
// each, the Ethernet record exchanging its three addresses alone; the host link (the option block's
// first eight bytes and the parameter block), the O/I link and the printer records; then a record for
// each of the interface types 16, 32 and 64 the panel offers, in the form of the format's template
// files, whose device data keeps two addresses.
const CommSettingsLayout CCommSettingsFile::kLayout270 = []
{
    CommSettingsLayout layout = {CCommSettingsDirectory::kShortEntryCount,
                                 &CNetworkBlockRecord::kHostLink270,
                                 true,
                                 kSerial2Codes410,
                                 kLastCode5,
                                 nullptr,
                                 nullptr,
                                 false,
                                 false,
                                 nullptr,
                                 false,
                                 false,
                                 false,
                                 true,
                                 true,
                                 false,
                                 kSerial2Codes410,
                                 false};
    layout.conditionCodes = &kConditionCodes410;
    layout.deviceDataCodes = &CDeviceDataSubCommandRecord::k270Codes;
    layout.userCommRecords = true;
    layout.userCommHeaderHoldsVersion = false;
    layout.userCommRecordsOptional = true;
    layout.highestBaudCode = 8;
    layout.settingsOffsetIsDataEnd = true;
    // The network port's in-use flag is the value the current format and the editor keep it in (the
    // fifth, option A, the option byte): the fourth is not stored by the current format, so a converted
    // project would lose it there.
    layout.ethernetInUseValue = 5;
    return layout;
}();

const CommSettingsLayout CCommSettingsFile::kLayout280 = []
{
    CommSettingsLayout layout = kLayout270;
    layout.deviceDataCodes = &CDeviceDataSubCommandRecord::k280Codes;
    layout.userCommHeaderHoldsVersion = true;
    return layout;
}();

CCommSettingsFile::CCommSettingsFile(ProjectSettings* settings, const CommSettingsLayout& layout,
                                     const SerializerSeries* addressSeries)
    : m_layout(layout), m_addressSeries(addressSeries), m_settings(settings)
{
    m_directory.SetCompact(layout.compactDirectory);
    m_directory.SetCompactPortCodes(layout.compactPortCodes);
    m_directory.SetDataEndOffsets(layout.settingsOffsetIsDataEnd);
    m_directory.SetAddressTable(layout.addressTableRecord);
    for (int32_t kind : kPortKindOrder)
        m_portRecords.push_back(CCommPortRecord::Create(kind));
    auto network = std::make_unique<CNetworkBlockRecord>();
    auto printer = std::make_unique<CPrinterSettingsRecord>();
    TakeLayout(*network, *printer);
    m_headerValue = HeaderValue();
    m_settingsRecords.Add(std::move(network));
    m_settingsRecords.Add(std::make_unique<COptionFlagsBlockRecord>());
    m_settingsRecords.Add(std::move(printer));
    if (FixedSettingsRecords() == CCommSettingsDirectory::kFixedSettingsRecords)
        m_settingsRecords.Add(std::make_unique<CAddressTableBlockRecord>());
    if (!layout.userCommRecords)
        return;
    OwnedRecordArray ports;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, reinterpret_cast<LPARAM>(&ports)) == 0)
        return;
    for (int32_t use : kUserCommUses)
    {
        if (!IsOfferedUse(ports, use))
            continue;
        auto userComm = std::make_unique<CUserCommFileRecord>();
        if (layout.conditionCodes != nullptr)
            userComm->m_ConditionCodes = layout.conditionCodes;
        if (layout.deviceDataCodes != nullptr)
            userComm->m_DeviceDataCodes = layout.deviceDataCodes;
        userComm->m_VersionDropsLeadingZeros = layout.versionDropsLeadingZeros;
        userComm->m_AddressSeries = m_addressSeries;
        userComm->m_HexDataPadded = layout.hexDataPadded;
        userComm->m_HeaderHoldsVersion = layout.userCommHeaderHoldsVersion;
        m_settingsRecords.Add(std::move(userComm));
        ++m_userCommCount;
    }
}

// The port, network and printer records of the layout's sizes and codes.
void CCommSettingsFile::TakeLayout(CNetworkBlockRecord& network, CPrinterSettingsRecord& printer)
{
    for (auto& record : m_portRecords)
    {
        if (auto* ethernet = dynamic_cast<CCommPortKind4Record*>(record.get()))
        {
            ethernet->SetShortStore(m_layout.shortPortRecords);
            ethernet->SetAddressesOnly(m_layout.ethernetAddressesOnly, m_layout.ethernetOnFlagExchanged);
        }
        if (record->PortKind == kSerial2Kind && m_layout.serial2Codes != 0)
            record =
                std::make_unique<CSerialPortRecord>(kSerial2Kind, kSerial2Defaults, m_layout.serial2Codes);
        if (record->PortKind == kSerial1Kind && m_layout.serial1Codes != 0)
            record = std::make_unique<CSerialPortRecord>(kSerial1Kind, CSerialPortRecord::SerialPortBlock{},
                                                         m_layout.serial1Codes);
        if (auto* serial = dynamic_cast<CSerialPortRecord*>(record.get()))
            serial->SetHighestBaudCode(m_layout.highestBaudCode);
    }
    network.SetLayout(*m_layout.network);
    network.SetOlderModels(OlderModels());
    printer.SetOlderModels(OlderModels());
    printer.SetShortLayout(m_layout.shortPortRecords);
    if (m_layout.lastPrinterType != 0)
        printer.SetLastPrinterType(m_layout.lastPrinterType);
    printer.SetFixedPrinterType(m_layout.fixedPrinterType);
}

CString CCommSettingsFile::PathOf(const ProjectSettings& settings)
{
    CString extension;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COMM_SETTINGS_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension)) ==
            0 ||
        extension.IsEmpty())
        return CString();
    return settings.m_ProjectFolder + settings.m_ProjectName + "." + extension;
}

bool CCommSettingsFile::TakeProject(ProjectSettings* settings)
{
    if (settings == nullptr)
        return false;
    m_settings = settings;
    m_path = PathOf(*settings);
    return !m_path.IsEmpty();
}

int CCommSettingsFile::Write(ProjectSettings* settings)
{
    if (!TakeProject(settings))
        return 0;
    TakePortRecords(*settings);
    if (TakeSettingsRecords(*settings) == 0)
        return 0;
    FillSettingsOffsets();
    return SafeSettingsFileWrite::Write(m_path, StoredSize(),
                                        [&](CArchive& ar) { return SerializeGuarded(ar, settings); });
}

int CCommSettingsFile::LoadFile(ProjectSettings& settings)
{
    CFile file;
    if (!file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return 0;
    try
    {
        CArchive ar(&file, CArchive::load);
        if (Load(ar, settings) == 1)
            return 1;
        // A read that stopped at the file's end (the records take an early end quietly) is a short file.
        CFile* read = ar.GetFile();
        return m_layout.shortFileApplied && read->GetPosition() == read->GetLength() ? 1 : 0;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

int CCommSettingsFile::ReadForFolder(const CString& folder, const ProjectSettings& project,
                                     CCrossRefRegistry& registry)
{
    ProjectSettings located;
    located.CopyFrom(project);
    located.m_ProjectFolder = folder;
    m_path = PathOf(located);
    if (m_path.IsEmpty() || LoadFile(located) == 0)
        return 0;
    m_settingsRecords.AddCrossReferencesAll(folder, registry);
    return 1;
}

int CCommSettingsFile::Read(ProjectSettings* settings)
{
    if (!TakeProject(settings) || LoadFile(*settings) == 0)
        return 0;
    const uint8_t converted = m_settingsRecords.AnyConverted() ? 1 : 0;
    SetConvertedEverywhere(converted);
    ApplyPortRecords(*settings);
    const int applied = ApplySettingsRecords(*settings);
    SetConvertedEverywhere(0);
    return applied;
}

int CCommSettingsFile::SerializeGuarded(CArchive& ar, ProjectSettings* settings)
{
    if (ar.IsStoring())
    {
        m_directory.m_HeaderValue = m_headerValue;
        if (m_directory.Serialize(ar, EntryCountStored()) == 0)
            return 0;
        for (int i = 0; i < EntryCountStored(); ++i)
            if (m_portRecords[i]->Serialize(ar) == 0)
                return 0;
        return m_settingsRecords.SerializeAll(ar, settings);
    }
    return settings == nullptr ? 0 : Load(ar, *settings);
}

// Loads the file of the project's layout and checks that the directory stands inside the records
// read (for the short layout, whose blocks are shorter than the records hold them, inside the file);
// the settings are not touched yet.
int CCommSettingsFile::Load(CArchive& ar, ProjectSettings& settings)
{
    const int entryCount = EntryCountOfProject();
    m_loadedEntryCount = entryCount;
    const bool shortLayout = entryCount == CCommSettingsDirectory::kShortEntryCount;
    for (const auto& record : m_portRecords)
        if (auto* ethernet = dynamic_cast<CCommPortKind4Record*>(record.get()))
            ethernet->SetShortLayout(shortLayout);
    if (m_directory.Serialize(ar, entryCount) == 0)
        return 0;
    m_headerValue = m_directory.m_HeaderValue;
    for (int i = 0; i < entryCount; ++i)
        if (m_portRecords[i]->Serialize(ar) == 0)
            return 0;
    m_portRecordBytes = PortRecordBytes(entryCount);
    if (LoadSettingsRecords(ar, settings) == 0)
        return 0;
    m_recordBytes = m_portRecordBytes + SettingsRecordBytes(FixedSettingsRecords() + m_loadedUserCommCount);
    // Records the read leaves out may follow: the directory may point into them, never past the file.
    if (!m_layout.userCommRecords || m_layout.userCommRecordsOptional)
    {
        const uint32_t headBytes = HeaderValue();
        const uint32_t fileBytes = static_cast<uint32_t>(ar.GetFile()->GetLength());
        return fileBytes >= headBytes && m_directory.CheckOffsets(entryCount, m_portRecordBytes, fileBytes - headBytes);
    }
    if (!shortLayout || m_layout.fixedEntryCount != 0) // records of the sizes the file holds
        return m_directory.CheckOffsets(entryCount, m_portRecordBytes, m_recordBytes);
    const uint32_t headBytes = 4 + entryCount * sizeof(PortDirectoryEntry);
    const uint32_t fileBytes = static_cast<uint32_t>(ar.GetFile()->GetLength());
    const uint32_t shortPortBytes =
        m_portRecordBytes - (sizeof(PortNetBlock) - sizeof(PortNetBlockShort));
    return fileBytes > headBytes && m_directory.CheckOffsets(entryCount, shortPortBytes, fileBytes - headBytes);
}

// The fixed records, then the user communications: all of them, or where the layout lets a file end
// after the fixed records, none when it does.
int CCommSettingsFile::LoadSettingsRecords(CArchive& ar, ProjectSettings& settings)
{
    const int fixed = FixedSettingsRecords();
    for (int i = 0; i < fixed; ++i)
        if (m_settingsRecords.GetAt(i).Serialize(ar, &settings) == 0)
            return 0;
    m_loadedUserCommCount = 0;
    const uint32_t fixedEnd = HeaderValue() + m_portRecordBytes + SettingsRecordBytes(fixed);
    if (m_layout.userCommRecordsOptional && ar.GetFile()->GetLength() <= fixedEnd)
        return 1;
    for (int i = fixed; i < m_settingsRecords.GetCount(); ++i)
        if (m_settingsRecords.GetAt(i).Serialize(ar, &settings) == 0)
            return 0;
    m_loadedUserCommCount = static_cast<int>(m_userCommCount);
    return 1;
}

uint32_t CCommSettingsFile::SettingsRecordBytes(int count) const
{
    uint32_t bytes = 0;
    for (int i = 0; i < count && i < m_settingsRecords.GetCount(); ++i)
        bytes += static_cast<uint32_t>(m_settingsRecords.GetAt(i).GetSize());
    return bytes;
}

int CCommSettingsFile::EntryCountStored() const
{
    return m_layout.fixedEntryCount != 0 ? m_layout.fixedEntryCount : CCommSettingsDirectory::kEntryCount;
}

uint32_t CCommSettingsFile::HeaderValue() const
{
    return 4u + static_cast<uint32_t>(EntryCountStored() * m_directory.EntrySize());
}

int CCommSettingsFile::FixedSettingsRecords() const
{
    return m_layout.compactDirectory || !m_layout.addressTableRecord ? CCommSettingsDirectory::kFixedSettingsRecords - 1
                                                                     : CCommSettingsDirectory::kFixedSettingsRecords;
}

int CCommSettingsFile::EntryCountOfProject() const
{
    if (m_layout.fixedEntryCount != 0)
        return m_layout.fixedEntryCount;
    ProjectSettings project;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&project));
    return CCommSettingsDirectory::EntryCountFor(project.m_OperationCode, project.m_ModelCode, OlderModels());
}

const CCommSettingsDirectory::OlderModelRule& CCommSettingsFile::OlderModels() const
{
    return m_layout.olderModels != nullptr ? *m_layout.olderModels : CCommSettingsDirectory::kOlderModels470;
}

uint32_t CCommSettingsFile::PortRecordBytes(int count) const
{
    uint32_t bytes = 0;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<uint32_t>(m_portRecords[i]->GetRecordSize());
    return bytes;
}

void CCommSettingsFile::TakePortRecords(ProjectSettings& settings)
{
    m_portRecordBytes = 0;
    for (int i = 0; i < EntryCountStored(); ++i)
    {
        CCommPortRecord& record = *m_portRecords[i];
        PortEntry* entry = PortListValues::EntryOfKind(settings, record.PortKind);
        if (entry != nullptr)
        {
            PortListValues::TakeFromPort(settings, *entry);
            record.FromEditorObject(entry);
        }
        m_directory.SetPortEntry(i, record.PortKind, entry != nullptr, entry ? entry->m_Use : 0,
                                 entry ? entry->PortValue(m_layout.ethernetInUseValue) : 0, m_portRecordBytes);
        m_portRecordBytes += static_cast<uint32_t>(record.GetRecordSize());
    }
}

int CCommSettingsFile::TakeSettingsRecords(ProjectSettings& settings)
{
    const int fixed = FixedSettingsRecords();
    for (int i = 0; i < fixed; ++i)
        if (m_settingsRecords.GetAt(i).TakeFrom(&settings) == 0)
            return 0;
    auto& interfaces = settings.m_CommInterfaces.m_Interfaces;
    for (int i = fixed; i < m_settingsRecords.GetCount(); ++i)
    {
        const int index = i - fixed;
        if (index < interfaces.GetSize() && m_settingsRecords.GetAt(i).TakeFrom(interfaces[index]) == 0)
            return 0;
    }
    return 1;
}

void CCommSettingsFile::FillSettingsOffsets()
{
    std::vector<uint32_t> offsets;
    uint32_t offset = m_portRecordBytes;
    for (int i = 0; i < m_settingsRecords.GetCount(); ++i)
    {
        offsets.push_back(offset);
        offset += static_cast<uint32_t>(m_settingsRecords.GetAt(i).GetSize());
    }
    m_directory.SetSettingsOffsets(offsets.data(), static_cast<int>(offsets.size()), offset);
    m_recordBytes = offset;
}

void CCommSettingsFile::ApplyPortRecords(ProjectSettings& settings)
{
    for (int i = 0; i < m_loadedEntryCount; ++i)
    {
        CCommPortRecord& record = *m_portRecords[i];
        PortEntry* entry = PortListValues::EntryOfKind(settings, record.PortKind);
        if (entry == nullptr)
            continue;
        // The values the record does not convert stay the port's.
        PortListValues::TakeFromPort(settings, *entry);
        record.ToEditorObject(entry);
        PortDirectoryEntry& directoryEntry = m_directory.m_Entries[i];
        if (record.ResetFlag != 0 && record.PortKind == kExtraPortKind && m_layout.repairedExtraPortPrints)
            directoryEntry.m_Use = kPrinterUse;
        const int32_t use = PortDirectoryEntry::KnownUse(directoryEntry.m_Use);
        entry->m_Use = use;
        if (record.PortKind == kEthernetKind)
            entry->PortValue(m_layout.ethernetInUseValue) = directoryEntry.m_Enabled == 1 ? 1 : 0;
        if (record.PortKind == kOiLinkKind)
        {
            if (IsOiLinkUse(use))
                settings.m_OiLinkUse = use;
            if (use == 0 || IsOiLinkUse(use))
                settings.m_OiLinkRole = use == 0 ? 0 : (use == kOiLinkMaster ? 1 : 2);
        }
        const bool sharesPort = record.PortKind <= 1 || (record.PortKind == kSerial2Kind && m_layout.serial2SharesPort);
        if (sharesPort && IsOiLinkUse(use))
            settings.m_OiLinkFlag = 1;
        if (record.PortKind == kOiLinkKind && use == 0 && m_layout.oiLinkOfNoUseSharesPort)
            settings.m_OiLinkFlag = 1;
        if (record.PortKind >= kFirstLinkPortKind && entry->PortValue(kLinkPortValue) != 0)
        {
            const size_t port = static_cast<size_t>(record.PortKind - kFirstLinkPortKind);
            settings.m_LinkPortValues[port] = entry->PortValue(kLinkPortValue);
            if (m_layout.linkPortsGiveUse)
                settings.m_LinkPortModes[port] = use;
        }
        PortListValues::GiveToPort(*entry, settings);
    }
}

int CCommSettingsFile::ApplySettingsRecords(ProjectSettings& settings)
{
    const int fixed = FixedSettingsRecords();
    int result = 1;
    for (int i = 0; i < fixed; ++i)
        if (m_settingsRecords.GetAt(i).ApplyTo(&settings) == 0)
            result = 0;
    auto& interfaces = settings.m_CommInterfaces.m_Interfaces;
    for (int i = fixed; i < fixed + m_loadedUserCommCount; ++i)
    {
        const int index = i - fixed;
        if (index < interfaces.GetSize() && m_settingsRecords.GetAt(i).ApplyTo(interfaces[index]) == 0)
            result = 0;
    }
    return result;
}

void CCommSettingsFile::SetConvertedEverywhere(uint8_t converted)
{
    for (const auto& record : m_portRecords)
        record->ResetFlag = converted;
    m_settingsRecords.SetConverted(converted);
}

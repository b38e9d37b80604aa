#include "Format200/Files/CProjectDatFile.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "CArchive.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectFileArchive.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kPrinterPortKind = 2;
constexpr int32_t kParallelPortKind = 5;
constexpr int32_t kPrinter = 8;
constexpr uint8_t kNoLinkCode = 1;
constexpr uint32_t kNone = static_cast<uint32_t>(-1);

// A three-state byte: 0, 1 and 2 stay, any other -1.
uint32_t ThreeState(uint8_t code)
{
    return code <= 2 ? code : kNone;
}

uint32_t ByteCode(uint8_t code)
{
    return code <= 1 ? code : kNone;
}

// The panel code 1 to 10 as 0 to 9, and the panel switch 1 or 2 as 0 or 1.
uint32_t PanelCode(uint8_t code)
{
    return code >= 1 && code <= 10 ? code - 1u : kNone;
}

uint32_t PanelSwitch(uint8_t code)
{
    return code == 1 || code == 2 ? code - 1u : kNone;
}

// A 2.00 trigger entry as the 2.30 logging entry whose conversion it shares: the mode code where 2.30
// keeps its inverted flag, the second code as its mode, the second field as its second address.
ser270::ListEntry AsLoggingEntry(const TriggerEntry& trigger)
{
    ser270::ListEntry entry;
    std::memset(static_cast<void*>(&entry), 0, sizeof entry);
    entry.invertedFlag = trigger.modeCode;
    entry.mode = trigger.secondCode;
    entry.addressA = trigger.address;
    entry.addressB = trigger.second;
    return entry;
}
} // namespace

CString CProjectDatFile::TransferFilePath(const ProjectSettings& settings)
{
    return settings.m_ProjectFolder + settings.m_ProjectName + ".t2f";
}

CString CProjectDatFile::StoredFilePath(const ProjectSettings& settings) const
{
    return m_rows.binaryProjectFile ? ::CProjectDatFile::BinaryFilePath(settings) : TransferFilePath(settings);
}

int CProjectDatFile::ReadTransferBody(CArchive& ar)
{
    ar.ReadExact(&m_header, sizeof m_header);
    ar.ReadExact(&m_body, sizeof m_body);
    const uint32_t words = m_body.alarm.channelCount;
    if (words > kMostAlarmWords)
        return 0;
    m_channels.resize(words);
    m_pairs.resize(words * 16);
    if (words > 0)
    {
        ar.ReadExact(m_channels.data(), static_cast<UINT>(m_channels.size() * sizeof(ser260::AlarmChannel)));
        ar.ReadExact(m_pairs.data(), static_cast<UINT>(m_pairs.size() * sizeof(ser260::AlarmBitPair)));
    }
    return 1;
}

int CProjectDatFile::ReadTransferFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr)
        return 0;
    const int read = ProjectFileArchive::Load(
        StoredFilePath(bundle->m_Settings), [this](CArchive& ar) { return ReadTransferBody(ar); },
        [](ULONGLONG) { return true; });
    if (read != 1)
        return 0;
    ApplyTransferBody(*bundle, profile);
    return 1;
}

void CProjectDatFile::LayInto230Blocks()
{
    ser230::FixedPart f;
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    const TransferBody& b = m_body;
    f.header = m_header;
    f.general = b.system;
    f.serial1 = b.secondPort;
    f.addressA = b.firstAddress;
    f.flags92[0] = b.switchesA[0];
    f.flags92[1] = b.switchesA[1];
    f.addressB = b.secondAddress;
    f.system = b.option;
    f.option = b.display;
    f.addressC = b.thirdAddress;
    f.optionCodes = b.panel;
    for (size_t i = 0; i < std::size(f.logging); ++i)
        f.logging[i] = AsLoggingEntry(b.triggers[i]);
    f.identity = b.texts;
    f.alarm = b.alarm;
    f.addressE = b.firstAlarmAddress;
    f.addressF = b.secondAlarmAddress;
    std::memcpy(f.block1420, b.alarmSettings, sizeof f.block1420);
    // The alarm outputs are not read in this format: their groups stay empty.
    m_fixed230 = f;
    m_fixed = To260Blocks(f);
    // 2.30 holds its serial port 2 at fixed line values; 2.00 stores the whole first port block.
    m_fixed.serial2 = b.firstPort;
}

void CProjectDatFile::ApplyTransferBody(ProjectSettingsBundle& bundle, const FormatProfile& profile)
{
    LayInto230Blocks();
    ToSettings(bundle, profile);
    Keep200Values(bundle);
    // The password number lives on in the operator account only.
    m_body.system.reserved4 = 0;
    m_fixed230.general.reserved4 = 0;
    m_fixed.general.reserved4 = 0;
}

void CProjectDatFile::Keep200Values(ProjectSettingsBundle& bundle) const
{
    ProjectSettings& s = bundle.m_Settings;
    const TransferBody& b = m_body;
    s.m_FileLength = m_header.lengthLow;
    s.m_Opt21 = 0;

    OlderBinaryFileSettings& o = s.m_OlderBinaryFile;
    o.m_PanelCode = PanelCode(b.panel.code0);
    o.m_PanelBytes = {b.panel.byte1, b.panel.bytes2[0], b.panel.bytes2[1], b.panel.bytes2[2]};
    o.m_PanelSwitch = PanelSwitch(b.panel.code5);
    o.m_PanelFlag = ByteCode(b.panel.flag7);

    // A trigger entry of second code 0 keeps a 32-bit value where the later files keep one byte.
    LogSettingsTable& logs = bundle.m_LoggingSettings;
    for (int i = 0; i < logs.m_Entries.GetSize() && i < static_cast<int>(std::size(b.triggers)); ++i)
    {
        const TriggerEntry& trigger = b.triggers[i];
        if (trigger.secondCode != 0)
            continue;
        uint32_t value = 0;
        std::memcpy(&value, &trigger.second, sizeof value);
        logs.m_Entries[i].m_SamplingPeriod = value;
    }

    s.ProjectFontNumber() = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEFAULT_FONT_NUMBER, 0,
               reinterpret_cast<LPARAM>(&s.ProjectFontNumber()));
}

uint32_t CProjectDatFile::ModelMatch(ProjectSettings& settings) const
{
    int32_t hasLink = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_QUERY_OI_LINK, reinterpret_cast<WPARAM>(&settings.m_ProtocolName),
               reinterpret_cast<LPARAM>(&hasLink));
    if (hasLink == 0)
        return 0;
    uint8_t code = kNoLinkCode;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OI_LINK_CODE, reinterpret_cast<WPARAM>(&settings.m_ProtocolName),
               reinterpret_cast<LPARAM>(&code));
    return code != kNoLinkCode && code == m_header.opt18 ? 1 : 0;
}

void CProjectDatFile::CompletePortList(ProjectSettings& settings) const
{
    // The O/I link follows the model match in place of the option block's byte 2.
    if (m_rows.asksModelMatch)
        settings.m_OlderBinaryFile.m_OptionFlag16 = ModelMatch(settings);
    // The third state of each port's second three-state byte (format 2.70 knows two), before the ports
    // take the line values; SERIAL1 holds the second port block, SERIAL2 the first.
    settings.Serial1Parameter(5) = ThreeState(m_body.secondPort.flag4);
    settings.Serial2Parameter(5) = ThreeState(m_body.firstPort.flag4);
    OwnedRecordArray& ports = settings.PortList();
    std::vector<int32_t> parallelFunctions;
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* link = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (link != nullptr && link->m_Kind == kParallelPortKind)
            parallelFunctions.push_back(link->Function());
    }
    UpdatePortList(settings);
    // A parallel port keeps its function; the first port serves the printer.
    size_t parallel = 0;
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* link = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (link == nullptr)
            continue;
        if (link->m_Kind == kParallelPortKind)
            link->Function() = parallelFunctions[parallel++];
        else if (link->m_Kind == kPrinterPortKind)
            link->Function() = kPrinter;
    }
}

int CProjectDatFile::ReadProjectSettings(ProjectSettings* settings, const FormatProfile& profile,
                                         const ProjectFileRows200& rows)
{
    if (settings == nullptr)
        return 0;
    // A file shorter than the header gives the bytes it holds, the others at their defaults.
    ProjectFileHeader header;
    if (!::CProjectDatFile::ReadHeaderStartOf(CProjectDatFile(rows).StoredFilePath(*settings), header))
        return 0;
    ::CProjectDatFile::HeaderToSettings(header, profile, *settings);
    settings->m_Opt20 = ser260::NormalisedModelThird(header.opt18, header.opt19, header.opt20);
    return 1;
}
} // namespace ser200

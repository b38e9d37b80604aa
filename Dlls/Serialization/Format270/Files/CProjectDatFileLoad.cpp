// The project settings from a read format-2.70 binary project file: every block in file order, the
// stored addresses registered with the device manager (0 when it refuses one or is missing), the trigger
// and the message format handed to their components, and the security settings a project of this format
// opens with, since the file keeps none.
#include "Format270/Files/CProjectDatFile.h"

#include <cstring>
#include <memory>

#include "Contracts/StringResources/TextNumbers.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format270/Files/StoredCodes270.h"
#include "Format410/Files/ProjectScriptConversions.h"
#include "Format410/Files/StationBlockConversions.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/SystemBlockConversions.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "UiText.h"

namespace ser270
{
namespace
{
using ProjectFileAddress::Bits;
using ProjectFileConversions::LoadBit;
using ProjectFileConversions::LoadFlag;
using ProjectFileConversions::LoadInverted;
using namespace StoredCodes270;

// What the settings take in place of the size estimate the header stores.
constexpr uint16_t kSettingsLength = 464;
// Switch i is kept at bit i + 1 of a 16-bit word, so fifteen switches use bits 1 to 15 and leave
// bit 0 out; a sixteenth would have no bit left.
constexpr int kOptionFlags = 15;
constexpr int kChannelAddressBit = 6;
// Paired by index with the flag targets in AlarmLogToSettings. Bits 0 and 6 are read separately
// because their sense is turned round.
constexpr int kAlarmFlagBits[] = {1, 2, 3, 5, 7};
// Upper bounds handed to CodeUpTo. The saving side keeps its own copies of both, so the two places
// have to change together.
constexpr uint32_t kHighestCode1 = 5;
constexpr uint32_t kHighestCode2 = 3;
// The groups a project of this format opens with: three named ones, then twelve unnamed.
constexpr UINT kGroupNames[] = {TXT_UI_GROUP_ADMINISTRATORS, TXT_UI_GROUP_MAINTENANCE,
                                TXT_UI_GROUP_OPERATORS};
constexpr int kUnnamedGroups = 12;

uint32_t Registered(const TagRefSpec& stored, const SerializerSeries& series)
{
    // Zero beforehand, so that a Register call which sets nothing still gives 0, the value that
    // stands for no address in the settings.
    uint32_t handle = 0;
    ProjectFileAddress::Register(stored, Bits::Kept, handle, series);
    return handle;
}

// A panel of version 5, 23, 2 keeps the address and port of its network link in the expansion area.
constexpr uint8_t kLinkPanelVersion[] = {5, 23, 2};
// The kind also fixes the concrete type: kind 0 is read as a TypedSetting0 and kind 3 as a
// TypedSetting3.
constexpr int32_t kAddressUnitKind = 0;
constexpr int32_t kPortUnitKind = 3;

// The four bytes of an address in decimal, lowest first, joined by points.
CString DottedAddress(uint32_t address)
{
    // For 0x04030201 the text starts with 1 and ends with 4, because the lowest byte comes first.
    CString text;
    text.Format("%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF, address >> 24);
    return text;
}

// The value of the last unit of the kind in list order; false when none is of it.
bool LastUnitValue(const RecordPointerList& units, int32_t kind, uint32_t& value)
{
    bool found = false;
    // The loop does not stop at the first hit, so a later unit of the kind replaces an earlier
    // one. Without a hit the caller's value stays as it was.
    for (int i = 0; i < units.m_Settings.GetSize(); ++i)
    {
        const auto* unit = static_cast<const TypedSetting*>(units.m_Settings[i]);
        // Empty places and other kinds are passed over before the casts below, which rely on the
        // kind alone to pick the type.
        if (unit == nullptr || unit->m_Kind != kind)
            continue;
        // Every kind but 0 takes the second branch, so the function may only be called with kinds
        // 0 and 3.
        if (kind == kAddressUnitKind)
            value = static_cast<const TypedSetting0*>(unit)->m_Value;
        else
            value = static_cast<uint32_t>(static_cast<const TypedSetting3*>(unit)->m_Value);
        found = true;
    }
    return found;
}

// Keeps the bit pattern: -1 becomes 0xFFFFFFFF, and casting back to int32_t on saving gives -1
// again.
uint32_t Unsigned(int32_t value)
{
    return static_cast<uint32_t>(value);
}

// The groups are appended to m_Names without clearing it, so a list that already holds groups
// would end up with them twice.
void SecurityDefaults(AddressListSetting& list, const CString& infoText)
{
    list.ListFlag1() = 0;
    list.ListFlag2() = 1;
    list.ListFlag3() = 0;
    list.ListFlag4() = 0;
    list.ListValue1() = 0;
    list.ListValue2() = 0;
    list.ListAddress1() = 0;
    list.ListAddress2() = 0;
    // The named groups are numbered 1, 2 and 3 in the order of kGroupNames, so reordering that
    // table renumbers them. The unnamed ones keep the index a new IndexedNameSetting has.
    int16_t kind = 1;
    for (UINT text : kGroupNames)
    {
        auto group = std::make_unique<IndexedNameSetting>();
        group->m_Index = kind++;
        FetchUiText(text, group->m_Name);
        // The list takes ownership here, so index and name must be filled in before; group is null
        // afterwards.
        list.m_Names.Add(std::move(group));
    }
    for (int n = 0; n < kUnnamedGroups; ++n)
        list.m_Names.Add(std::make_unique<IndexedNameSetting>());
    AppendDefaultUser(list, infoText);
}
} // namespace

// The bundle must arrive with the path settings and the list of expansion units in place, since
// both steer the reading. Returns 1 only after the whole conversion, and 0 for a null bundle or a
// failed read.
int CProjectDatFile::ReadSettingsFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr)
        return 0;
    // Listed expansion units read the expansion area as their stored forms; their kinds and text
    // widths decide how many bytes each takes, so a text unit moves every unit after it.
    RecordPointerList& units = bundle->m_Settings.m_TypedSettings;
    // Decided anew at each read, from the settings and not from the file; ToProjectSettings and
    // NetworkLinkToSettings later go by the same flag.
    m_usesUnits = units.m_Settings.GetSize() > 0;
    if (m_usesUnits)
    {
        m_units.Build(units);
        m_units.TakeFrom(units);
    }
    // Any result but 1 ends here, before the conversion, so a failed read does not put half-read
    // blocks into the settings.
    if (ReadFile(::CProjectDatFile::BinaryFilePath(bundle->m_Settings)) != 1)
        return 0;
    ToProjectSettings(*bundle, profile);
    return 1;
}

// Expects the members to hold a read file and profile.series to be set. The order matters in
// places: the header length goes in before the header is converted, and the unit values are back
// in the settings before the network link looks for them.
void CProjectDatFile::ToProjectSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile)
{
    ProjectSettings& settings = bundle.m_Settings;
    const SerializerSeries& series = *profile.series;
    // Replaces the stored length in the member itself, because HeaderToSettings in the next step
    // works from m_header.
    m_header.lengthLow = kSettingsLength;
    ::CProjectDatFile::HeaderToSettings(m_header, profile, settings);
    // Comes after the shared header conversion, so this format's own byte has the last word on
    // m_Opt21.
    settings.m_Opt21 = m_header.opt21;

    BlocksToSettings(settings, series);
    // Without logs in the file, the logging settings, and further down the alarm log's cell table,
    // stay as the bundle brought them.
    if (m_keepsLogs)
        DeviceLogsToSettings(bundle.m_LoggingSettings, settings, series);

    // No block supplies this value; the 0 replaces whatever the bundle held before.
    settings.m_Opt460 = 0;
    settings.m_ProjectName = FieldText(m_info.projectName);
    settings.m_Text192 = FieldText(m_info.text68);
    settings.m_Text236 = FieldText(m_info.text112);
    settings.m_Opt280 = static_cast<uint32_t>(m_info.value156);
    ser410::ProjectScriptConversions::Load(m_trigger, settings, series);
    if (m_keepsLogs)
        AlarmLogToSettings(bundle.m_CellTable, settings, series);

    settings.m_OlderBinaryFile.m_ExtensionFlag = m_extension.flag49;
    settings.EthernetValue(1) = Unsigned(m_network.value8);
    settings.EthernetValue(2) = Unsigned(m_network.value12);
    settings.EthernetValue(3) = Unsigned(m_network.value16);
    SystemBlockConversions::MessageFormatToManager(m_messageFormat, series);
    if (m_usesUnits)
        m_units.ApplyTo(settings.m_TypedSettings);
    NetworkLinkToSettings(settings);
    SecurityDefaults(bundle.m_UserAccountSettings, FieldText(m_info.text52));
}

// Fills address and port of the first station, and only for the one panel version above; for
// others the stations are left alone.
void CProjectDatFile::NetworkLinkToSettings(ProjectSettings& settings) const
{
    const ProjectFileHeader& h = m_header;
    if (h.opt18 != kLinkPanelVersion[0] || h.opt19 != kLinkPanelVersion[1] || h.opt20 != kLinkPanelVersion[2])
        return;
    // Both start at 0 because the results of LastUnitValue are not looked at: a list without a
    // unit of the kind gives address 0 or port 0.
    uint32_t address = 0;
    uint32_t port = 0;
    if (m_usesUnits)
    {
        LastUnitValue(settings.m_TypedSettings, kAddressUnitKind, address);
        LastUnitValue(settings.m_TypedSettings, kPortUnitKind, port);
    }
    else
    {
        uint16_t word = 0;
        // Without units the area is raw bytes: the first four are the address, the next two the
        // port. Copying avoids reading a number from an unaligned place. In the little-endian
        // order of Windows, port bytes 0xF6 0x01 give 0x01F6, which is 502.
        std::memcpy(&address, m_expansion.bytes, sizeof address);
        std::memcpy(&word, m_expansion.bytes + sizeof address, sizeof word);
        port = word;
    }
    CommunicationPortList& stations = settings.StationList();
    if (stations.m_Entries.GetSize() == 0)
        return;
    // The cast is not checked at run time, so entry 0 has to be a NetworkAddressSetting for this
    // panel version.
    auto* first = static_cast<NetworkAddressSetting*>(stations.m_Entries[0]);
    first->m_IpAddress = DottedAddress(address);
    // A unit can hold more than 16 bits; only the low ones count as the port, so 66038 (0x101F6)
    // becomes 502.
    first->m_PortNumber = static_cast<int32_t>(port & 0xFFFF);
}

// Changes only the settings and reads the blocks from the members. Values are split between
// ProjectSettings and its m_OlderBinaryFile, and BlocksFromSettings collects them from the same
// places, so a field moved here has to move there too.
void CProjectDatFile::BlocksToSettings(ProjectSettings& s, const SerializerSeries& series) const
{
    OlderBinaryFileSettings& o = s.m_OlderBinaryFile;
    const SystemBlock& sys = m_system;
    s.m_Opt24 = sys.word0;
    s.m_Opt26 = sys.word2;
    s.m_Opt30 = LoadFlag(sys.flag6);
    s.m_Opt31 = LoadFlag(sys.flag7);
    s.m_Opt32 = sys.word8;
    s.m_Opt34 = LoadFlag(sys.flag10);
    s.m_Opt35 = LoadFlag(sys.flag11);
    o.m_SystemFlag5 = LoadFlag(sys.flag12);
    o.m_SystemByte = sys.byte13;
    // The file keeps the opposite of this flag; SaveInverted turns it back on writing.
    o.m_SystemFlag6 = LoadInverted(sys.invertedFlag14);
    o.m_SystemFlag7 = LoadFlag(sys.flag16);
    o.m_SystemFlag8 = LoadFlag(sys.flag17);

    s.Serial1BaudRate() = Unsigned(LoadBaudRate(m_serial1.baudCode));
    s.Serial1DataBits() = Unsigned(LoadDataBits(m_serial1.dataBitsCode));
    s.Serial1Parameter(3) = Unsigned(LoadParity(m_serial1.parityCode));
    s.Serial1Parameter(4) = Unsigned(LoadStopBits(m_serial1.stopBitsCode));
    s.Serial1Parameter(5) = LoadFlag(m_serial1.flag4);
    s.Serial1Parameter(6) = m_serial1.byte5;

    const SerialBlock2Head& s2 = m_serial2;
    s.Serial2BaudRate() = Unsigned(LoadBaudRate(s2.baudCode));
    s.Serial2DataBits() = Unsigned(LoadDataBits(s2.dataBitsCode));
    s.Serial2Parameter(3) = Unsigned(LoadParity(s2.parityCode));
    s.Serial2Parameter(4) = Unsigned(LoadStopBits(s2.stopBitsCode));
    s.Serial2Parameter(5) = LoadFlag(s2.flag4);
    o.m_Serial2Code = Unsigned(LoadCode15(s2.code5));
    s.m_HostLinkValue1 = s2.byte6;
    s.m_HostLinkValue2 = s2.byte7;
    o.m_Serial2Flag2 = LoadFlag(s2.flag8);
    o.m_Serial2Flag3 = LoadFlag(s2.flag9);
    o.m_Serial2Byte = s2.byte10;
    s.m_HostLinkValue3 = s2.byte12;
    s.m_HostLinkValue4 = s2.byte13;
    s.m_HostLinkValue5 = s2.byte14;
    // The link mode goes through the stop-bit codes in both directions, so a change to
    // LoadStopBits or SaveStopBits also changes this setting.
    s.m_SerialLinkMode = static_cast<uint16_t>(LoadStopBits(s2.code15));
    o.m_Serial2Address = Registered(m_serial2Address, series);
    // The block has no in-use flag for this address, so a nonzero handle stands in for it. An
    // address the device manager refuses therefore counts as unused, and m_Serial2Value keeps its
    // earlier value.
    o.m_Serial2AddressUsed = o.m_Serial2Address != 0 ? 1 : 0;
    if (o.m_Serial2AddressUsed == 1)
        o.m_Serial2Value = s2.value16;
    o.m_LinkFlag1 = LoadFlag(m_link.flag0);
    o.m_LinkFlag2 = LoadFlag(m_link.flag1);
    o.m_LinkAddress = Registered(m_linkAddress, series);

    const OptionWordBlock& word = m_optionWord;
    // With flags 0x0006, bits 1 and 2 are on, which turns on switches 0 and 1.
    for (int i = 0; i < kOptionFlags; ++i)
        s.m_OiLinkStationSwitches[static_cast<size_t>(i)] = (word.flags >> (i + 1)) & 1;
    o.m_OptionFlag16 = LoadFlag(word.flag2);
    o.m_OptionBaudRate = Unsigned(LoadBaudRate(word.baudCode));
    o.m_OptionFlag17 = word.flag6 == 1 ? 1 : 0;
    o.m_OptionValue = word.byte7;

    const OptionBlock& option = m_option;
    // Flag 0 needs both low bits: 0x03 turns it on, 0x01 or 0x02 alone does not. The other three
    // run against the bit order, so 0x07 gives flags 0 and 3.
    o.m_OptionBitFlags[0] = (option.bits0 & 0x03) == 0x03 ? 1 : 0;
    o.m_OptionBitFlags[3] = LoadBit(option.bits0, 2);
    o.m_OptionBitFlags[2] = LoadBit(option.bits0, 3);
    o.m_OptionBitFlags[1] = LoadBit(option.bits0, 4);
    o.m_OptionFlag18 = LoadFlag(option.flag1);
    o.m_OptionValue2 = option.byte5;
    o.m_OptionAddressUsed = LoadFlag(option.addressUsed);
    // Registered only when in use, so that a leftover address in the block does not reach the
    // device manager.
    o.m_OptionAddress = o.m_OptionAddressUsed == 1 ? Registered(m_optionAddress, series) : 0;

    ser410::StationBlockConversions::Load(m_station, s, series);

    o.m_CodeValue1 = CodeUpTo(m_code.code0, kHighestCode1);
    o.m_CodeFlag1 = NonZero(m_code.flag1);
    o.m_CodeFlag2 = m_code.flag2 == 1 ? 1 : 0;
    o.m_CodeValue2 = CodeUpTo(m_code.code3, kHighestCode2);
}

void CProjectDatFile::DeviceLogsToSettings(LogSettingsTable& logs, ProjectSettings& settings,
                                           const SerializerSeries& series) const
{
    logs.m_ListTag = Registered(m_listAddress, series);
    logs.m_ListFlag0 = LoadBit(m_listFlags.bits3, 0);
    // The bit goes to two places, and DeviceLogsFromSettings writes it from this copy, not from
    // m_ListFlag0.
    settings.m_OlderBinaryFile.m_DeviceLogFlag = logs.m_ListFlag0;
    logs.m_ListFlag1 = LoadBit(m_listFlags.bits3, 1);
    // Sized before the loop indexes it; the table then has exactly as many entries as the file,
    // used or not.
    logs.m_Entries.SetSize(LIST_ENTRIES);
    logs.m_EntryCount = LIST_ENTRIES;
    for (int i = 0; i < LIST_ENTRIES; ++i)
    {
        const ListEntry& entry = m_list[static_cast<size_t>(i)];
        LogSettings& log = logs.m_Entries[i];
        log.m_LoggingCode = LoadInverted(entry.invertedFlag);
        // Modes 0 to 2 are taken over; a stored 3 becomes 0xFFFFFFFF, which saving turns into mode
        // 0.
        log.m_SamplingMethod = entry.mode <= 2 ? entry.mode : static_cast<uint32_t>(-1);
        log.m_Control1Enabled = LoadFlag(entry.flag);
        log.m_SourceTag = Registered(entry.addressA, series);
        // The fourth address field has two meanings. In mode 0 its device byte is the sampling
        // period, so 10 there means period 10 and must not be registered as an address. Any other
        // mode, even one above 2, holds the event's address.
        if (entry.mode != 0)
            log.m_EventTag = Registered(entry.addressB, series);
        else
            log.m_SamplingPeriod = entry.addressB.device;
        log.m_Control1Tag = Registered(entry.addressC, series);
        log.m_Control3Enabled = LoadBit(entry.flagBits, 0);
        log.m_Control2Enabled = LoadBit(entry.flagBits, 1);
        log.m_Control2Tag = Registered(entry.addressD, series);
    }
}

void CProjectDatFile::AlarmLogToSettings(CellTableSetting& alarmLog, ProjectSettings& settings,
                                         const SerializerSeries& series) const
{
    OlderBinaryFileSettings& o = settings.m_OlderBinaryFile;
    const AlarmLogBlocks& a = m_alarmLog;
    alarmLog.RowsInUse() = a.blockCount;
    // Turned round: a clear bit 0 means the option is on. Bit 6 below works the same way, clear
    // meaning one address for the block.
    alarmLog.m_ChannelOption0 = LoadBit(a.flags, 0) == 0 ? 1 : 0;
    // The order has to match kAlarmFlagBits. Flags 0x82, bits 1 and 7, turn on tag 1 and tag 3 and
    // leave the other three off.
    uint32_t* flags[] = {&alarmLog.m_AlarmTag1Enabled, &alarmLog.m_AlarmTag2Enabled, &o.m_AlarmLogFlag3,
                         &o.m_AlarmLogFlag4, &alarmLog.m_AlarmTag3Enabled};
    for (size_t n = 0; n < std::size(flags); ++n)
        *flags[n] = LoadBit(a.flags, kAlarmFlagBits[n]);
    alarmLog.m_SingleChannelAddress = LoadBit(a.flags, kChannelAddressBit) == 0 ? 1 : 0;
    // The cast keeps the sixteen bits and stops a negative number from spreading into a wider
    // field: -1 becomes 65535.
    alarmLog.m_AlarmValueA = static_cast<uint16_t>(a.value2);
    alarmLog.m_AlarmValueB = static_cast<uint16_t>(a.value4);
    alarmLog.m_AlarmValueC = static_cast<uint16_t>(a.value6);
    alarmLog.m_AlarmLogEntryCount = static_cast<uint16_t>(a.value8);
    alarmLog.m_AlarmValueD = static_cast<uint16_t>(a.value10);
    // Relies on the enabled flags set by the loop above; an address whose flag is off is neither
    // registered nor kept.
    alarmLog.m_AlarmTag1 = alarmLog.m_AlarmTag1Enabled == 1 ? Registered(a.address1, series) : 0;
    alarmLog.m_AlarmTag2 = alarmLog.m_AlarmTag2Enabled == 1 ? Registered(a.address2, series) : 0;
    alarmLog.m_AlarmTag3 = alarmLog.m_AlarmTag3Enabled == 1 ? Registered(a.address3, series) : 0;
    alarmLog.m_AlarmCode = a.modeCode <= 2 ? a.modeCode : static_cast<uint32_t>(-1);

    // Channels of the file beyond the settings' table are not taken over.
    const bool perChannel = HasChannelAddresses();
    const int cells = alarmLog.m_Cells.GetSize();
    for (size_t b = 0; b < m_alarmLogEntries.size(); ++b)
    {
        const AlarmLogEntry& entry = m_alarmLogEntries[b];
        // A block with one address registers it once here, and all its channels get the same
        // handle.
        const uint32_t shared = perChannel ? 0 : Registered(entry.addresses[0], series);
        for (int j = 0; j < CHANNELS_PER_BLOCK; ++j)
        {
            const int c = static_cast<int>(b) * CHANNELS_PER_BLOCK + j;
            // Leaves the inner loop only, but the channels of later blocks have still higher
            // indexes, so none of them is taken over either.
            if (c >= cells)
                break;
            DeviceAddressRef& channel = alarmLog.m_Cells[c];
            // The file keeps one code for the whole block, so each of its channels receives the
            // same value.
            channel.BitCode() = LoadInverted(entry.record.code);
            // A set bit means off: 0x0005 turns flag A off for channels 0 and 2 and on for the
            // rest. Flag B below is stored directly.
            channel.BitFlagA() = ((entry.record.invertedChannelFlags >> j) & 1) == 0 ? 1 : 0;
            channel.BitFlagB() = (entry.record.channelFlags >> j) & 1;
            channel.BitTag() =
                perChannel ? Registered(entry.addresses[static_cast<size_t>(j)], series) : shared;
            // The values run on through all blocks, so they are found by the overall channel
            // number c, not by the place j within the block.
            const ChannelValues& values = m_channelValues[static_cast<size_t>(c)];
            channel.BitValueA() = static_cast<uint16_t>(values.first);
            channel.BitValueB() = static_cast<uint16_t>(values.second);
        }
    }

    // Five flags lie in two bytes: 0 and 1 in the low bits of the first, 2 to 4 in the low bits of
    // the second. Bytes 0x01 and 0x04 give flags 0 and 4.
    auto outputFlags = [](uint8_t bits0, uint8_t bits1, std::array<uint32_t, 5>& f)
    {
        f[0] = LoadBit(bits0, 0);
        f[1] = LoadBit(bits0, 1);
        for (int n = 0; n < 3; ++n)
            f[static_cast<size_t>(n + 2)] = LoadBit(bits1, n);
    };
    outputFlags(a.output1Bits0, a.output1Bits1, o.m_AlarmOutput1Flags);
    outputFlags(a.output2Bits0, a.output2Bits1, o.m_AlarmOutput2Flags);
    // Flag 0 tells whether the output's address is in use, so the flags have to be unpacked first.
    o.m_AlarmOutput1Address = o.m_AlarmOutput1Flags[0] == 1 ? Registered(a.output1Address, series) : 0;
    o.m_AlarmOutput2Address = o.m_AlarmOutput2Flags[0] == 1 ? Registered(a.output2Address, series) : 0;
}
} // namespace ser270

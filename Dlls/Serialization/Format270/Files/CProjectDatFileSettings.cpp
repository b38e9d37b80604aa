// The format-2.70 binary project file from the project settings: every block in the order the file
// keeps them, the addresses stored as the device manager describes their handles (a handle it does not
// know stores the empty address), the trigger and the message format as their components keep them.
#include "Format270/Files/CProjectDatFile.h"

#include <algorithm>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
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
#include "SlotTable.h"

namespace ser270
{
namespace
{
using ProjectFileAddress::Bits;
using ProjectFileConversions::SaveBit;
using ProjectFileConversions::SaveInverted;
using ProjectFileConversions::SaveIsOne;
using namespace StoredCodes270;

constexpr uint8_t kChannelAddressBit = 6;
constexpr int kOptionFlags = 15;
// The highest value stored for both a log's sampling method and the alarm code. The 0xFFFFFFFF
// that loading gives for an unknown mode lies above it and is written as 0.
constexpr int kHighestMode = 2;
// The same bounds as on loading; they have to agree, or a code would be accepted in one direction
// and not in the other.
constexpr uint32_t kHighestCode1 = 5;
constexpr uint32_t kHighestCode2 = 3;

// Drops all but the lowest byte, so 255 is the largest value that survives; 256 would become 0.
uint8_t Low(uint32_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

// The alarm-log flag byte's bits of flags 1 to 5.
constexpr int kAlarmFlagBits[] = {1, 2, 3, 5, 7};

// The format version the project database writes, as its text of four decimals ("2.8000"); "0.0000"
// when the database does not answer.
CString DatabaseFormatVersion()
{
    float version = 0.0F;
    // The message carries the address of a local variable, so the answer has to be written before
    // the call returns.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    CString text;
    text.Format("%0.4f", static_cast<double>(version));
    return text;
}
} // namespace

// Converts first and decides about the file afterwards, so the members reflect the settings even
// when nothing is written. A null bundle gives 0.
int CProjectDatFile::WriteSettingsFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr)
        return 0;
    FromProjectSettings(*bundle, profile);
    // No folder means there is no file to write, and that counts as success; the filled blocks
    // stay in this object.
    if (bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    return WriteWhenRoom(::CProjectDatFile::BinaryFilePath(bundle->m_Settings));
}

// The reverse of ToProjectSettings. The bundle is not const because the version text may be
// refreshed in it and several accessors are not const.
void CProjectDatFile::FromProjectSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile)
{
    ProjectSettings& settings = bundle.m_Settings;
    const SerializerSeries& series = *profile.series;
    ProjectFileHeader& h = m_header;
    // A model the profile does not keep in the header is stored as 0; otherwise its low byte is
    // stored.
    h.model =
        profile.KeepsHeaderModel(settings.m_ModelCode) ? Low(static_cast<uint32_t>(settings.m_ModelCode)) : 0;
    // Has to come before the parsing below, which reads this text; the settings keep the new
    // version as well.
    if (profile.switches.projectVersionFromDatabase)
        settings.m_FormatVersionText = DatabaseFormatVersion();
    ::CProjectDatFile version;
    // A temporary file object of the later format serves only to split the version text. Its three
    // parts are copied out, so nothing else of its header reaches this one.
    version.ParseVersion(settings.m_FormatVersionText);
    h.versionFirst = version.m_header.versionFirst;
    h.versionSecond = version.m_header.versionSecond;
    h.versionThird = version.m_header.versionThird;
    h.opt8 = settings.m_Opt8;
    h.mode = Low(settings.m_ModelVariant);
    h.opt18 = settings.m_Opt18;
    h.opt19 = settings.m_Opt19;
    h.opt20 = settings.m_Opt20;
    h.opt21 = Low(settings.m_Opt21);

    BlocksFromSettings(settings, series);
    // The flag is only tested here, so it must be settled beforehand. When it is off, the log
    // members keep what they held.
    if (m_keepsLogs)
        DeviceLogsFromSettings(bundle.m_LoggingSettings, settings, series);

    // Loading casts the other way, so the 32 bits of m_Opt280 survive a save and a load unchanged.
    m_info.value156 = static_cast<int32_t>(settings.m_Opt280);
    CopyText(m_info.projectName, settings.m_ProjectName);
    CopyText(m_info.text68, settings.m_Text192);
    CopyText(m_info.text112, settings.m_Text236);
    ser410::ProjectScriptConversions::Save(m_trigger, settings, series);
    if (m_keepsLogs)
        AlarmLogFromSettings(bundle.m_CellTable, settings, series);

    m_extension.flag49 = SaveIsOne(settings.m_OlderBinaryFile.m_ExtensionFlag);
    m_network.value8 = static_cast<int32_t>(settings.EthernetValue(1));
    m_network.value12 = static_cast<int32_t>(settings.EthernetValue(2));
    m_network.value16 = static_cast<int32_t>(settings.EthernetValue(3));
    SystemBlockConversions::MessageFormatFromManager(m_messageFormat, series);
    ExpansionFromSettings(settings);
}

// The counterpart of BlocksToSettings, field by field. Some addresses are stored only when in use,
// so on an object used before, the skipped ones keep their former contents.
void CProjectDatFile::BlocksFromSettings(const ProjectSettings& s, const SerializerSeries& series)
{
    ProjectSettings& settings = const_cast<ProjectSettings&>(s); // the accessors are not const
    const OlderBinaryFileSettings& o = s.m_OlderBinaryFile;
    // Bits::Kept is also what Registered passes on loading; the two have to agree for an address
    // to come back the same.
    auto store = [&series](uint32_t handle) { return ProjectFileAddress::Store(handle, Bits::Kept, series); };

    SystemBlock& sys = m_system;
    sys.word0 = s.m_Opt24;
    sys.word2 = s.m_Opt26;
    sys.flag6 = SaveIsOne(s.m_Opt30);
    sys.flag7 = SaveIsOne(s.m_Opt31);
    sys.word8 = s.m_Opt32;
    sys.flag10 = SaveIsOne(s.m_Opt34);
    sys.flag11 = SaveIsOne(s.m_Opt35);
    sys.flag12 = SaveIsOne(o.m_SystemFlag5);
    sys.byte13 = Low(o.m_SystemByte);
    sys.invertedFlag14 = SaveInverted(o.m_SystemFlag6);
    sys.flag16 = SaveIsOne(o.m_SystemFlag7);
    sys.flag17 = SaveIsOne(o.m_SystemFlag8);

    // Speeds, data bits, parity and stop bits are stored as codes; the Save functions here pair
    // with the Load functions of BlocksToSettings.
    m_serial1.baudCode = SaveBaudRate(settings.Serial1BaudRate());
    m_serial1.dataBitsCode = SaveDataBits(settings.Serial1DataBits());
    m_serial1.parityCode = SaveParity(settings.Serial1Parameter(3));
    m_serial1.stopBitsCode = SaveStopBits(settings.Serial1Parameter(4));
    m_serial1.flag4 = SaveIsOne(settings.Serial1Parameter(5));
    m_serial1.byte5 = Low(settings.Serial1Parameter(6));

    SerialBlock2Head& s2 = m_serial2;
    s2.baudCode = SaveBaudRate(settings.Serial2BaudRate());
    s2.dataBitsCode = SaveDataBits(settings.Serial2DataBits());
    s2.parityCode = SaveParity(settings.Serial2Parameter(3));
    s2.stopBitsCode = SaveStopBits(settings.Serial2Parameter(4));
    s2.flag4 = SaveIsOne(settings.Serial2Parameter(5));
    s2.code5 = SaveCode15(o.m_Serial2Code);
    s2.byte6 = Low(s.m_HostLinkValue1);
    s2.byte7 = Low(s.m_HostLinkValue2);
    s2.flag8 = SaveIsOne(o.m_Serial2Flag2);
    s2.flag9 = SaveIsOne(o.m_Serial2Flag3);
    s2.byte10 = Low(o.m_Serial2Byte);
    s2.byte12 = Low(s.m_HostLinkValue3);
    s2.byte13 = Low(s.m_HostLinkValue4);
    s2.byte14 = Low(s.m_HostLinkValue5);
    // Stored through the stop-bit codes, as on loading, though the value is the link mode.
    s2.code15 = SaveStopBits(s.m_SerialLinkMode);
    // The block has no in-use flag for this address: loading decides by whether it can be
    // registered. Writing it only when used keeps the handle of an unused one out of the file.
    if (o.m_Serial2AddressUsed == 1)
    {
        m_serial2Address = store(o.m_Serial2Address);
        s2.value16 = o.m_Serial2Value;
    }
    if (o.m_OptionAddressUsed == 1)
        m_optionAddress = store(o.m_OptionAddress);
    m_link.flag0 = SaveIsOne(o.m_LinkFlag1);
    m_link.flag1 = SaveIsOne(o.m_LinkFlag2);
    // Stored whatever flag0 says, and loaded in the same way, unlike the option address above.
    m_linkAddress = store(o.m_LinkAddress);

    OptionWordBlock& word = m_optionWord;
    // Cleared first, because the loop only adds bits. Switches 0 and 2 set bits 1 and 3, which
    // gives 0x000A.
    word.flags = 0;
    for (int i = 0; i < kOptionFlags; ++i)
        if (s.m_OiLinkStationSwitches[static_cast<size_t>(i)] == 1)
            word.flags = static_cast<uint16_t>(word.flags | (1u << (i + 1)));
    word.flag2 = SaveIsOne(o.m_OptionFlag16);
    word.baudCode = SaveBaudRate(o.m_OptionBaudRate);
    word.flag6 = SaveIsOne(o.m_OptionFlag17);
    word.byte7 = Low(o.m_OptionValue);

    OptionBlock& option = m_option;
    // This assignment also clears the upper bits, so it has to precede the SaveBit calls. Flag 0
    // takes both low bits because loading accepts it only when both are on; with flag 3 on as well
    // the byte is 0x07.
    option.bits0 = o.m_OptionBitFlags[0] == 1 ? 0x03 : 0x00;
    SaveBit(option.bits0, 2, o.m_OptionBitFlags[3]);
    SaveBit(option.bits0, 3, o.m_OptionBitFlags[2]);
    SaveBit(option.bits0, 4, o.m_OptionBitFlags[1]);
    option.flag1 = SaveIsOne(o.m_OptionFlag18);
    option.byte5 = Low(o.m_OptionValue2);
    option.addressUsed = SaveIsOne(o.m_OptionAddressUsed);

    // Cleared before Save, which works on the same block; clearing it afterwards would wipe out
    // any bits set there.
    m_station.bits112 = 0;
    ser410::StationBlockConversions::Save(m_station, s, series);

    m_code.code0 = Low(CodeUpTo(o.m_CodeValue1, kHighestCode1));
    m_code.flag1 = Low(NonZero(o.m_CodeFlag1));
    m_code.flag2 = SaveIsOne(o.m_CodeFlag2);
    m_code.code3 = Low(CodeUpTo(o.m_CodeValue2, kHighestCode2));
}

// The counterpart of DeviceLogsToSettings. Flag bytes are emptied before single bits are put into
// them, so no bit of an earlier content is left.
void CProjectDatFile::DeviceLogsFromSettings(const LogSettingsTable& logs, const ProjectSettings& settings,
                                             const SerializerSeries& series)
{
    auto store = [&series](uint32_t handle) { return ProjectFileAddress::Store(handle, Bits::Kept, series); };
    m_listAddress = store(logs.m_ListTag);
    m_listFlags.bits3 = 0;
    // Taken from the older-file settings, where loading put its second copy, and not from
    // logs.m_ListFlag0.
    SaveBit(m_listFlags.bits3, 0, settings.m_OlderBinaryFile.m_DeviceLogFlag);
    SaveBit(m_listFlags.bits3, 1, logs.m_ListFlag1);
    // A longer table is cut to the file's fixed number of entries; with a shorter one the
    // remaining entries of m_list stay as they are.
    const int count = std::min(logs.m_Entries.GetSize(), LIST_ENTRIES);
    for (int i = 0; i < count; ++i)
    {
        const LogSettings& log = logs.m_Entries[i];
        ListEntry& entry = m_list[static_cast<size_t>(i)];
        entry.invertedFlag = SaveInverted(log.m_LoggingCode);
        entry.mode = log.m_SamplingMethod <= kHighestMode ? Low(log.m_SamplingMethod) : 0;
        entry.flag = SaveIsOne(log.m_Control1Enabled);
        entry.addressA = store(log.m_SourceTag);
        // Tests the mode just stored, not the log's own method: a method above 2 was stored as 0
        // and must then carry a period, because that is how loading reads mode 0.
        if (entry.mode != 0)
            entry.addressB = store(log.m_EventTag);
        else
        {
            // A log of a fixed period keeps its period's byte where an event log keeps its address.
            entry.addressB = TagRefSpec();
            // The period has a single byte, so it must lie between 0 and 255; of 300 only 44 would
            // be kept.
            entry.addressB.device = Low(log.m_SamplingPeriod);
            entry.addressB.bit = 0;
        }
        // Stored only with its flag on, which is also when CollectReferences counts it; addressD
        // is stored and counted without a condition.
        if (entry.flag == 1)
            entry.addressC = store(log.m_Control1Tag);
        entry.flagBits = 0;
        SaveBit(entry.flagBits, 0, log.m_Control3Enabled);
        SaveBit(entry.flagBits, 1, log.m_Control2Enabled);
        entry.addressD = store(log.m_Control2Tag);
    }
}

// The counterpart of AlarmLogToSettings. The flag byte is built first, then the addresses that
// depend on the flags, then the blocks with their channels and last the two outputs.
void CProjectDatFile::AlarmLogFromSettings(CellTableSetting& alarmLog, const ProjectSettings& settings,
                                           const SerializerSeries& series)
{
    auto store = [&series](uint32_t handle) { return ProjectFileAddress::Store(handle, Bits::Kept, series); };
    const OlderBinaryFileSettings& o = settings.m_OlderBinaryFile;
    AlarmLogBlocks& a = m_alarmLog;
    // Rows above the file's limit are not stored. The same number sizes both tables below, so
    // count and contents agree.
    const uint32_t blocks = std::min<uint32_t>(alarmLog.RowsInUse(), MOST_ALARM_LOG_BLOCKS);
    a.blockCount = static_cast<uint8_t>(blocks);
    // Starts the byte afresh with only bit 0 decided, and in the opposite sense: 1 in the settings
    // leaves the bit clear.
    a.flags = alarmLog.m_ChannelOption0 == 1 ? 0 : 1;
    // The order has to match kAlarmFlagBits and the pointer list used on loading. With only tags 1
    // and 3 on, bits 1 and 7 are set, which adds 0x82.
    const uint32_t flags[] = {alarmLog.m_AlarmTag1Enabled, alarmLog.m_AlarmTag2Enabled, o.m_AlarmLogFlag3,
                              o.m_AlarmLogFlag4, alarmLog.m_AlarmTag3Enabled};
    for (size_t n = 0; n < std::size(flags); ++n)
        SaveBit(a.flags, kAlarmFlagBits[n], flags[n]);
    // The blocks share one address unless every channel has its own.
    SaveBit(a.flags, kChannelAddressBit, alarmLog.m_SingleChannelAddress == 1 ? 0 : 1);
    // Stored as signed 16-bit numbers: 65535 is kept as -1 and comes back as 65535 on loading.
    a.value2 = static_cast<int16_t>(alarmLog.m_AlarmValueA);
    a.value4 = static_cast<int16_t>(alarmLog.m_AlarmValueB);
    a.value6 = static_cast<int16_t>(alarmLog.m_AlarmValueC);
    a.value8 = static_cast<int16_t>(alarmLog.m_AlarmLogEntryCount);
    a.value10 = static_cast<int16_t>(alarmLog.m_AlarmValueD);
    if (alarmLog.m_AlarmTag1Enabled == 1)
        a.address1 = store(alarmLog.m_AlarmTag1);
    if (alarmLog.m_AlarmTag2Enabled == 1)
        a.address2 = store(alarmLog.m_AlarmTag2);
    if (alarmLog.m_AlarmTag3Enabled == 1)
        a.address3 = store(alarmLog.m_AlarmTag3);
    // Codes 0 to 2 are kept; anything higher, such as the 0xFFFFFFFF of an unknown code on
    // loading, becomes 0.
    a.modeCode = alarmLog.m_AlarmCode <= kHighestMode ? Low(alarmLog.m_AlarmCode) : 0;

    // Channels the settings' table does not reach are stored at their defaults.
    const bool perChannel = HasChannelAddresses();
    const int cells = alarmLog.m_Cells.GetSize();
    // Replaces all entries, so blocks of an earlier file do not linger and the channel flags below
    // can be added to a fresh value.
    m_alarmLogEntries.assign(blocks, AlarmLogEntry());
    // One place for each channel of each stored block, which keeps the index c below within range.
    m_channelValues.assign(blocks * CHANNELS_PER_BLOCK, ChannelValues());
    for (uint32_t b = 0; b < blocks; ++b)
    {
        AlarmLogEntry& entry = m_alarmLogEntries[b];
        entry.record.invertedChannelFlags = 0;
        for (int j = 0; j < CHANNELS_PER_BLOCK; ++j)
        {
            const int c = static_cast<int>(b) * CHANNELS_PER_BLOCK + j;
            if (c >= cells)
            {
                // The set bit means flag A is off. The loop goes on instead of stopping, since the
                // block's remaining channels need their bits as well.
                entry.record.invertedChannelFlags =
                    static_cast<uint16_t>(entry.record.invertedChannelFlags | (1u << j));
                continue;
            }
            DeviceAddressRef& channel = alarmLog.m_Cells[c];
            // Turned round as on loading: with channels 0 and 2 off, the word becomes 0x0005.
            if (channel.BitFlagA() != 1)
                entry.record.invertedChannelFlags =
                    static_cast<uint16_t>(entry.record.invertedChannelFlags | (1u << j));
            if (channel.BitFlagB() == 1)
                entry.record.channelFlags = static_cast<uint16_t>(entry.record.channelFlags | (1u << j));
            // The file has room for one code in each block, so channel 0 speaks for all; differing
            // codes of the other channels are not stored.
            if (j == 0)
                entry.record.code = SaveInverted(channel.BitCode());
            // With a shared address only channel 0's tag is stored, and loading hands it to the
            // whole block; otherwise each channel fills its own place.
            if (j == 0 || perChannel)
                entry.addresses[static_cast<size_t>(j)] = store(channel.BitTag());
            m_channelValues[static_cast<size_t>(c)] = {static_cast<int16_t>(channel.BitValueA()),
                                                       static_cast<int16_t>(channel.BitValueB())};
        }
    }

    const std::array<uint32_t, 5>& out1 = o.m_AlarmOutput1Flags;
    const std::array<uint32_t, 5>& out2 = o.m_AlarmOutput2Flags;
    // Packs flags 0 and 1 into the first byte and 2 to 4 into the second, the layout that
    // outputFlags unpacks. Flags 0 and 4 give 0x01 and 0x04.
    auto outputBits = [](const std::array<uint32_t, 5>& f, uint8_t& bits0, uint8_t& bits1)
    {
        bits0 = 0;
        bits1 = 0;
        SaveBit(bits0, 0, f[0]);
        SaveBit(bits0, 1, f[1]);
        for (int n = 0; n < 3; ++n)
            SaveBit(bits1, n, f[static_cast<size_t>(n + 2)]);
    };
    outputBits(out1, a.output1Bits0, a.output1Bits1);
    outputBits(out2, a.output2Bits0, a.output2Bits1);
    a.output1Reserved = 0;
    a.output2Reserved = 0;
    // Flag 0 marks the address as in use; loading and CollectReferences both ignore the address
    // when its bit is off.
    if (out1[0] == 1)
        a.output1Address = store(o.m_AlarmOutput1Address);
    if (out2[0] == 1)
        a.output2Address = store(o.m_AlarmOutput2Address);
}

// Decides again from the settings whether units describe the area, since the list may have changed
// after the file was read.
void CProjectDatFile::ExpansionFromSettings(ProjectSettings& settings)
{
    m_usesUnits = settings.m_TypedSettings.m_Settings.GetSize() > 0;
    // Starts from a default area, so bytes read earlier do not carry over; without units it is
    // left like that.
    m_expansion = ExpansionArea();
    if (!m_usesUnits)
        return;
    // The same two calls in the same order as in ReadSettingsFile, so reading and writing use one
    // layout.
    m_units.Build(settings.m_TypedSettings);
    m_units.TakeFrom(settings.m_TypedSettings);
}
} // namespace ser270

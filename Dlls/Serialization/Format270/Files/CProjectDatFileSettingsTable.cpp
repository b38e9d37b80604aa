// The project settings table of format 2.70: the project's four addresses, the alarm log's addresses
// with its blocks or channels, the device logs' addresses, then the recipe list, trigger and message
// blocks of the later formats (format 2.90 with their user password block before the message block).
// A pair stands in a line only while the setting that governs it is on; the flags themselves are not in
// the table. A reading registers every address it takes with the
// device manager for its use and keeps the handles it registered anew.
#include "Format270/Files/CProjectDatFile.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "CCsvFile.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectFileConversions.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCsv.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SettingsTable/SettingsTableFormat.h"
#include "SettingsTable/SettingsTableLine.h"

namespace ser270
{
namespace
{
using ProjectFileConversions::SaveInverted;

// The head's third line: the titles of the first, second and eighth headings after the settings.
constexpr UINT kTitles[] = {TXT_UI_SER_SETTINGS_TITLE, TXT_UI_SER_HEADING_CONDITION_1,
                            TXT_UI_SER_HEADING_CONDITION_2, TXT_UI_SER_HEADING_CONDITION_8};

constexpr int kChannels = CProjectDatFile::CHANNELS_PER_BLOCK;
constexpr int32_t kMostSharedBlocks = CProjectDatFile::MOST_ALARM_LOG_BLOCKS;
constexpr int32_t kMostChannels = 112; // the alarm log's channels with one address each

// An address of the settings with the flag that puts it in the table, its label and its use on import.
template <class Record> struct AddressPair
{
    UINT label;
    int kind;
    uint32_t& (*flag)(Record&);
    uint32_t& (*address)(Record&);
};

// Which members the project's addresses are: those the binary project file keeps with their flags.
#define VQ_MEMBER(Record, name, member)                                                                      \
    uint32_t& name(Record& record)                                                                           \
    {                                                                                                        \
        return record.member;                                                                                \
    }
VQ_MEMBER(ProjectSettings, LinkFlag, m_OlderBinaryFile.m_LinkFlag1)
VQ_MEMBER(ProjectSettings, LinkAddress, m_OlderBinaryFile.m_LinkAddress)
VQ_MEMBER(ProjectSettings, Serial2Used, m_OlderBinaryFile.m_Serial2AddressUsed)
VQ_MEMBER(ProjectSettings, Serial2Address, m_OlderBinaryFile.m_Serial2Address)
VQ_MEMBER(ProjectSettings, OptionUsed, m_OlderBinaryFile.m_OptionAddressUsed)
VQ_MEMBER(ProjectSettings, OptionAddress, m_OlderBinaryFile.m_OptionAddress)
VQ_MEMBER(ProjectSettings, StationFlag, m_Opt112b0)
VQ_MEMBER(ProjectSettings, StationAddress, m_Addr116)
VQ_MEMBER(ProjectSettings, Output2Flag, m_OlderBinaryFile.m_AlarmOutput2Flags[0])
VQ_MEMBER(ProjectSettings, Output2Address, m_OlderBinaryFile.m_AlarmOutput2Address)
VQ_MEMBER(ProjectSettings, Output1Flag, m_OlderBinaryFile.m_AlarmOutput1Flags[0])
VQ_MEMBER(ProjectSettings, Output1Address, m_OlderBinaryFile.m_AlarmOutput1Address)
// The alarm log's addresses 1, 3 and 2 of the file, under the flags 1, 5 and 2 of its header.
VQ_MEMBER(CellTableSetting, Alarm1Flag, m_AlarmTag1Enabled)
VQ_MEMBER(CellTableSetting, Alarm1Address, m_AlarmTag1)
VQ_MEMBER(CellTableSetting, Alarm3Flag, m_AlarmTag3Enabled)
VQ_MEMBER(CellTableSetting, Alarm3Address, m_AlarmTag3)
VQ_MEMBER(CellTableSetting, Alarm2Flag, m_AlarmTag2Enabled)
VQ_MEMBER(CellTableSetting, Alarm2Address, m_AlarmTag2)
#undef VQ_MEMBER

const AddressPair<ProjectSettings> kProjectAddresses[] = {
    {TXT_UI_SER_SETTINGS_SYSTEM_2, 2, LinkFlag, LinkAddress},
    {TXT_UI_SER_SETTINGS_SYSTEM_3, 2, Serial2Used, Serial2Address},
    {TXT_UI_SER_SETTINGS_SYSTEM_4, 5, OptionUsed, OptionAddress},
    {TXT_UI_SER_LABEL_ADDRESS_13, 5, StationFlag, StationAddress}};
const AddressPair<CellTableSetting> kAlarmAddresses[] = {
    {TXT_UI_SER_ALARM_ADDRESS_1, 2, Alarm1Flag, Alarm1Address},
    {TXT_UI_SER_ALARM_ADDRESS_2, 2, Alarm3Flag, Alarm3Address},
    {TXT_UI_SER_ALARM_ADDRESS_3, 5, Alarm2Flag, Alarm2Address}};
const AddressPair<ProjectSettings> kAlarmOutputs[] = {
    {TXT_UI_SER_ALARM_ADDRESS_5, 5, Output2Flag, Output2Address},
    {TXT_UI_SER_ALARM_ADDRESS_6, 5, Output1Flag, Output1Address}};

template <class Record, size_t N>
void WritePairs(Record& record, const AddressPair<Record> (&pairs)[N], CCsvFile& file)
{
    for (const AddressPair<Record>& pair : pairs)
        if (pair.flag(record) == 1)
            SettingsTableLine::WriteUiAddress(file, pair.label, pair.address(record));
}

template <class Record, size_t N>
bool ReadPairs(Record& record, const AddressPair<Record> (&pairs)[N], SettingsTableLine& line)
{
    for (const AddressPair<Record>& pair : pairs)
        if (pair.flag(record) == 1 && !line.ReadUiAddress(pair.label, pair.kind, pair.address(record)))
            return false;
    return true;
}

// The blocks share one address (the first channel's) unless every channel has its own.
bool SharedAddresses(const CellTableSetting& alarms)
{
    return alarms.InRowMode();
}

// The blocks in use whose channels the settings hold.
int BlocksInTable(const CellTableSetting& alarms)
{
    const int fit = alarms.m_Cells.GetSize() / kChannels;
    return std::min({static_cast<int>(alarms.RowsInUse()), fit, static_cast<int>(kMostSharedBlocks)});
}

// A channel that had no address starts afresh before it takes one.
void TakeChannelAddress(DeviceAddressRef& channel, uint32_t handle, const CString& text)
{
    if (channel.m_BitTag == 0)
    {
        channel.m_BitCode = 1;
        channel.m_NotUsed = 0;
        channel.m_OptionB = 0;
    }
    channel.m_BitTag = handle;
    channel.m_AddressText = text;
}

// The block count, or the channel count of blocks of sixteen, within what the format and the settings
// hold (error 25036 at the count).
bool ReadBlockCount(CellTableSetting& alarms, SettingsTableLine& line)
{
    const bool shared = SharedAddresses(alarms);
    int32_t value = 0;
    if (!line.CheckUiLabel(shared ? TXT_UI_SER_SETTINGS_CHANNELS : TXT_UI_SER_ALARM_ITEM_BITS) ||
        !line.ReadInt(value))
        return false;
    const int32_t blocks = shared ? value : value / kChannels;
    const bool inRange = shared ? value >= 0 && value <= kMostSharedBlocks
                                : value >= 0 && value <= kMostChannels && value % kChannels == 0;
    if (!inRange || blocks * kChannels > alarms.m_Cells.GetSize())
        return line.Refuse(TXT_MSG_SER_ITEM_COUNT);
    alarms.RowsInUse() = static_cast<uint32_t>(blocks);
    return true;
}

// Shared addresses go to all sixteen channels of their block, and the channels after the last block lose
// theirs up to the first that has none.
bool ReadBlockAddresses(CellTableSetting& alarms, SettingsTableLine& line)
{
    const bool shared = SharedAddresses(alarms);
    const int blocks = static_cast<int>(alarms.RowsInUse());
    for (int b = 0; b < blocks; ++b)
    {
        uint32_t handle = 0;
        CString text;
        for (int j = 0; j < kChannels; ++j)
        {
            if ((j == 0 || !shared) && !line.ReadAddress(shared ? 6 : 5, handle, text))
                return false;
            TakeChannelAddress(alarms.m_Cells[b * kChannels + j], handle, text);
        }
    }
    if (shared)
        for (int c = blocks * kChannels; c < alarms.m_Cells.GetSize() && alarms.m_Cells[c].m_BitTag != 0; ++c)
        {
            alarms.m_Cells[c].m_BitTag = 0;
            alarms.m_Cells[c].m_AddressText.Empty();
        }
    return true;
}

// The device logs the table lists: those whose stored enable byte is 0, of the twenty the file keeps.
bool Listed(const LogSettings& log)
{
    return SaveInverted(log.m_LoggingCode) == 0;
}

int Logs(const LogSettingsTable& logs)
{
    return std::min(logs.m_Entries.GetSize(), CProjectDatFile::LIST_ENTRIES);
}

bool HasEvent(const LogSettings& log)
{
    return log.m_SamplingMethod == 1 || log.m_SamplingMethod == 2;
}

// One pair of a device log: its label (formatted with the log's number), its address, whether the log
// keeps it, and its use on import.
struct LogPair
{
    UINT label;
    uint32_t LogSettings::*address;
    bool (*kept)(const LogSettings&);
    int (*kind)(const LogSettings&);
};

bool Always(const LogSettings&)
{
    return true;
}
bool Control1(const LogSettings& log)
{
    return log.m_Control1Enabled == 1;
}
bool Control2(const LogSettings& log)
{
    return log.m_Control2Enabled == 1;
}
template <int kind> int Kind(const LogSettings&)
{
    return kind;
}
int EventKind(const LogSettings& log)
{
    return log.m_SamplingMethod == 1 ? 5 : 6;
}

// The addresses 1, 4, 2 and 3 of a device log (the file's A, B, C and D).
const LogPair kLogPairs[] = {{IDS_LOG_SOURCE, &LogSettings::m_SourceTag, Always, Kind<6>},
                             {IDS_LOG_EVENT, &LogSettings::m_EventTag, HasEvent, EventKind},
                             {IDS_LOG_CONTROL_1, &LogSettings::m_Control1Tag, Control1, Kind<2>},
                             {IDS_LOG_OUTPUT_1, &LogSettings::m_Control2Tag, Control2, Kind<4>}};

int WriteTableBlocks(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file)
{
    return CProjectDatFile().WriteSettingsTable(profile, request, file);
}

int ReadTableBlocks(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file,
                    CDWordArray& registered)
{
    CProjectDatFile worker;
    const int result = worker.ReadSettingsTable(profile, request, file);
    AddressRegistrar(registered).Adopt(worker.m_registeredHandles);
    return result;
}
} // namespace

const SettingsTableFormat CProjectDatFile::kSettingsTable = {kTitles, static_cast<int>(std::size(kTitles)),
                                                             &WriteTableBlocks, &ReadTableBlocks};

SettingsTableFormat CProjectDatFile::SettingsTableTitled(const UINT* titles, int titleCount)
{
    return {titles, titleCount, &WriteTableBlocks, &ReadTableBlocks};
}

int CProjectDatFile::WriteSettingsTable(const FormatProfile& profile, TextCsvExchange& request,
                                        CCsvFile& file)
{
    ProjectSettingsBundle& bundle = request.m_Bundle;
    ::CProjectDatFile later(profile);
    return WriteAddressBlock(bundle.m_Settings, file) && WriteLoggingRows(profile, bundle, file) &&
                   later.WriteListBlock(request.m_Recipes, file) &&
                   later.WriteTriggerBlock(bundle.m_Settings.m_Trigger, file) &&
                   (!profile.switches.settingsTablePasswordBlock ||
                    later.WriteAddressListBlock(bundle.m_UserAccountSettings, file)) &&
                   later.WriteOptionBlock(request.m_Messages, file)
               ? 1
               : 0;
}

int CProjectDatFile::ReadSettingsTable(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file)
{
    ProjectSettingsBundle& bundle = request.m_Bundle;
    if (!ReadAddressBlock(bundle.m_Settings, file) || !ReadLoggingRows(profile, bundle, file))
        return 0;
    ::CProjectDatFile later(profile);
    const int read = later.ReadListBlock(request.m_Recipes, file) &&
                             later.ReadTriggerBlock(bundle.m_Settings.m_Trigger, file) &&
                             (!profile.switches.settingsTablePasswordBlock ||
                              later.ReadAddressListBlock(bundle.m_UserAccountSettings, file)) &&
                             later.ReadOptionBlock(request.m_Messages, file)
                         ? 1
                         : 0;
    AddressRegistrar(m_registeredHandles).Adopt(later.m_registeredHandles);
    return read;
}

int CProjectDatFile::WriteLoggingRows(const FormatProfile& profile, ProjectSettingsBundle& bundle, CCsvFile& file)
{
    if (!profile.switches.settingsTableLoggingEntry)
        return WriteAlarmLogBlock(bundle, file) && WriteDeviceLogBlock(bundle.m_LoggingSettings, file) ? 1 : 0;
    std::unique_ptr<CLoggingSettingsCsv> codec = profile.layouts.loggingSettings();
    return codec && codec->WriteEntry(bundle, file) ? 1 : 0;
}

// The handles the codec registers anew are kept with the table's, given back when a later block fails.
int CProjectDatFile::ReadLoggingRows(const FormatProfile& profile, ProjectSettingsBundle& bundle, CCsvFile& file)
{
    if (!profile.switches.settingsTableLoggingEntry)
        return ReadAlarmLogBlock(bundle, file) && ReadDeviceLogBlock(bundle.m_LoggingSettings, file) ? 1 : 0;
    std::unique_ptr<CLoggingSettingsCsv> codec = profile.layouts.loggingSettings();
    if (!codec || !codec->ReadEntry(bundle, file))
        return 0;
    AddressRegistrar(m_registeredHandles).Adopt(codec->RegisteredAddresses());
    return 1;
}

int CProjectDatFile::WriteAddressBlock(ProjectSettings& settings, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_SYSTEM);
    WritePairs(settings, kProjectAddresses, file);
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadAddressBlock(ProjectSettings& settings, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    return line.CheckCaption(TXT_UI_SER_SETTINGS_SYSTEM) && ReadPairs(settings, kProjectAddresses, line) &&
                   line.Finish()
               ? 1
               : 0;
}

int CProjectDatFile::WriteAlarmLogBlock(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    CellTableSetting& alarms = bundle.m_CellTable;
    file.WriteTextIdField(TXT_UI_SER_ALARM_ROW);
    WritePairs(alarms, kAlarmAddresses, file);
    const int blocks = BlocksInTable(alarms);
    const bool shared = SharedAddresses(alarms);
    if (shared)
        file.WriteLabeledInt(TXT_UI_SER_SETTINGS_CHANNELS, blocks);
    else
        file.WriteLabeledInt(TXT_UI_SER_ALARM_ITEM_BITS, blocks * kChannels);
    file.WriteTextIdField(TXT_UI_SER_ALARM_ITEMS);
    for (int b = 0; b < blocks; ++b)
        for (int j = 0; j < (shared ? 1 : kChannels); ++j)
            file.WriteField(AddressRegistrar::AddressText(alarms.m_Cells[b * kChannels + j].m_BitTag));
    WritePairs(bundle.m_Settings, kAlarmOutputs, file);
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadAlarmLogBlock(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    CellTableSetting& alarms = bundle.m_CellTable;
    return line.CheckCaption(TXT_UI_SER_ALARM_ROW) && ReadPairs(alarms, kAlarmAddresses, line) &&
                   ReadBlockCount(alarms, line) && line.CheckUiLabel(TXT_UI_SER_ALARM_ITEMS) &&
                   ReadBlockAddresses(alarms, line) && ReadPairs(bundle.m_Settings, kAlarmOutputs, line) &&
                   line.Finish()
               ? 1
               : 0;
}

int CProjectDatFile::WriteDeviceLogBlock(LogSettingsTable& logs, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_DEVICE_LOG_ROW);
    if (logs.m_ListFlag1 == 1)
        SettingsTableLine::WriteUiAddress(file, TXT_UI_SER_DEVICE_LOG_ADDRESS, logs.m_ListTag);
    for (int n = 0; n < Logs(logs); ++n)
    {
        const LogSettings& log = logs.m_Entries[n];
        if (!Listed(log))
            continue;
        for (const LogPair& pair : kLogPairs)
            if (pair.kept(log))
                SettingsTableLine::WriteTextAddress(file, SettingsTableLine::ResourceText(pair.label, n + 1),
                                                    log.*pair.address);
    }
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadDeviceLogBlock(LogSettingsTable& logs, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    if (!line.CheckCaption(TXT_UI_SER_DEVICE_LOG_ROW) ||
        (logs.m_ListFlag1 == 1 && !line.ReadUiAddress(TXT_UI_SER_DEVICE_LOG_ADDRESS, 5, logs.m_ListTag)))
        return 0;
    for (int n = 0; n < Logs(logs); ++n)
    {
        LogSettings log = logs.m_Entries[n];
        if (!Listed(log))
            continue;
        for (const LogPair& pair : kLogPairs)
            if (pair.kept(log) && !line.ReadTextAddress(SettingsTableLine::ResourceText(pair.label, n + 1),
                                                        pair.kind(log), log.*pair.address))
                return 0;
        logs.m_Entries[n] = log;
    }
    return line.Finish() ? 1 : 0;
}
} // namespace ser270

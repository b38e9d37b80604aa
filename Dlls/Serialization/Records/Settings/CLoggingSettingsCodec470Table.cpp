// The two logging rows of the project settings table: the alarm log's single addresses, its item count
// and item addresses, and every device log's addresses by the flags and selectors the log uses. The
// reading takes over addresses and the alarm log's item count only; it never adds or drops a log.
#include "Records/Settings/CLoggingSettingsCodec470.h"

#include <iterator>
#include <memory>
#include <new>

#include "CCsvFile.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SettingsTable/SettingsTableLine.h"

namespace
{
constexpr int kItemCells = 16;

// A single address of the alarm log: its label, its use flag and handle, and its kind on import.
struct AlarmAddress
{
    UINT label;
    uint32_t CellTableSetting::*flag;
    uint32_t CellTableSetting::*handle;
    int kind;
};

// A1 to A4 are the general page's addresses, A5 the card output's trigger, A6 the printing address, A7
// and A8 the card output's two word addresses, each with its use flag.
const AlarmAddress kLeadingAddresses[] = {
    {TXT_UI_SER_ALARM_ADDRESS_1, &CellTableSetting::m_AlarmTag1Enabled, &CellTableSetting::m_AlarmTag1, 2},
    {TXT_UI_SER_ALARM_ADDRESS_2, &CellTableSetting::m_AlarmTag2Enabled, &CellTableSetting::m_AlarmTag2, 2},
    {TXT_UI_SER_ALARM_ADDRESS_3, &CellTableSetting::m_AlarmTag3Enabled, &CellTableSetting::m_AlarmTag3, 5},
    {TXT_UI_SER_ALARM_ADDRESS_4, &CellTableSetting::m_AlarmTag4Enabled, &CellTableSetting::m_AlarmTag4, 7}};
const AlarmAddress kTrailingAddresses[] = {
    {TXT_UI_SER_ALARM_ADDRESS_5, &CellTableSetting::m_FileName1Enabled, &CellTableSetting::m_OutputTag1, 5},
    {TXT_UI_SER_ALARM_ADDRESS_6, &CellTableSetting::m_AlarmTag5Enabled, &CellTableSetting::m_AlarmTag5, 5},
    {TXT_UI_SER_ALARM_ADDRESS_7, &CellTableSetting::m_OutputOption2, &CellTableSetting::m_OutputTag2, 6},
    {TXT_UI_SER_ALARM_ADDRESS_8, &CellTableSetting::m_OutputOption3, &CellTableSetting::m_OutputTag3, 6}};

uint32_t& FlagOf(CellTableSetting& alarms, const AlarmAddress& address)
{
    return alarms.*address.flag;
}
uint32_t& HandleOf(CellTableSetting& alarms, const AlarmAddress& address)
{
    return alarms.*address.handle;
}

bool OneAddressPerItem(const CellTableSetting& alarms)
{
    return alarms.m_SingleChannelAddress != 0;
}

// The items whose cells the channel list holds.
int StoredItems(const CellTableSetting& alarms)
{
    const int fit = alarms.m_Cells.GetSize() / kItemCells;
    return static_cast<int>(alarms.m_ChannelCount) < fit ? static_cast<int>(alarms.m_ChannelCount) : fit;
}

void WriteAlarmAddresses(CellTableSetting& alarms, const AlarmAddress* addresses, int count, CCsvFile& file)
{
    for (int i = 0; i < count; ++i)
        if (FlagOf(alarms, addresses[i]) == 1)
            SettingsTableLine::WriteUiAddress(file, addresses[i].label, HandleOf(alarms, addresses[i]));
}

bool ReadAlarmAddresses(CellTableSetting& alarms, const AlarmAddress* addresses, int count,
                        SettingsTableLine& line)
{
    for (int i = 0; i < count; ++i)
        if (FlagOf(alarms, addresses[i]) == 1 &&
            !line.ReadUiAddress(addresses[i].label, addresses[i].kind, HandleOf(alarms, addresses[i])))
            return false;
    return true;
}

// A cell that had no address starts afresh before it takes one.
void SetCell(DeviceAddressRef& cell, uint32_t handle, const CString& text)
{
    if (cell.m_BitTag == 0)
    {
        cell.m_BitCode = 1;
        cell.m_NotUsed = 0;
        cell.m_OptionB = 0;
        cell.m_MessageNo = 0;
    }
    cell.m_BitTag = handle;
    cell.m_AddressText = text;
}

void ClearCell(DeviceAddressRef& cell)
{
    cell.m_BitTag = 0;
    cell.m_BitCode = 1;
    cell.m_NotUsed = 0;
    cell.m_OptionB = 0;
    cell.m_MessageNo = 0;
    cell.m_AddressText.Empty();
}

bool ReadItemCount(CellTableSetting& alarms, SettingsTableLine& line, const LoggingRowLayout& layout)
{
    const bool one = OneAddressPerItem(alarms);
    int32_t value = 0;
    if (!line.CheckUiLabel(one ? TXT_UI_SER_SETTINGS_CHANNELS : TXT_UI_SER_ALARM_ITEM_BITS) ||
        !line.ReadInt(value))
        return false;
    const int32_t items = one ? value : value / kItemCells;
    const int32_t limit = one ? layout.maxGroups : layout.maxChannels;
    const bool inRange = value >= 0 && value <= limit && (one || value % kItemCells == 0);
    if (!inRange || items * kItemCells > alarms.m_Cells.GetSize())
        return line.Refuse(TXT_MSG_SER_ITEM_COUNT);
    alarms.m_ChannelCount = static_cast<uint32_t>(items);
    return true;
}

bool ReadItemAddresses(CellTableSetting& alarms, SettingsTableLine& line)
{
    const bool one = OneAddressPerItem(alarms);
    const int items = static_cast<int>(alarms.m_ChannelCount);
    for (int i = 0; i < items; ++i)
    {
        uint32_t handle = 0;
        CString text;
        if (!line.ReadAddress(one ? 6 : 5, handle, text))
            return false;
        for (int j = 0; j < kItemCells; ++j)
        {
            if (!one && j >= 1 && !line.ReadAddress(5, handle, text))
                return false;
            DeviceAddressRef cell = alarms.m_Cells[i * kItemCells + j];
            SetCell(cell, handle, text);
            alarms.m_Cells[i * kItemCells + j] = cell;
        }
    }
    if (one)
        for (int k = items * kItemCells; k < alarms.m_Cells.GetSize() && alarms.m_Cells[k].m_BitTag != 0; ++k)
            ClearCell(alarms.m_Cells[k]);
    return true;
}

// One pair of a device log: its label, its address, and when it is written, read and registered.
struct LogPair
{
    CString (*label)(int number);
    uint32_t& (*address)(LogSettings& log);
    bool (*written)(LogSettings& log);
    bool (*read)(LogSettings& log);
    bool (*registered)(LogSettings& log);
    int (*kind)(LogSettings& log);
};

template <UINT id> CString Label(int number)
{
    return SettingsTableLine::ResourceText(id, number);
}
template <UINT id> CString NotedLabel(int number)
{
    CString note;
    note.LoadString(IDS_VALUE_NOTE);
    return SettingsTableLine::ResourceText(id, number) + "(%" + note + ")";
}
template <int kind> int Kind(LogSettings&)
{
    return kind;
}
bool Always(LogSettings&)
{
    return true;
}

// Which members of a device log the sixteen addresses, their flags and selectors are: the record's
// members in their declared order, each pair where its address and its flag stand side by side.
#define VQ_LOG_MEMBER(name, member)                                                                          \
    uint32_t& name(LogSettings& log)                                                                         \
    {                                                                                                        \
        return log.member;                                                                                   \
    }
VQ_LOG_MEMBER(Source, m_SourceTag)
VQ_LOG_MEMBER(Event, m_EventTag)
VQ_LOG_MEMBER(Control1, m_Control1Tag)
VQ_LOG_MEMBER(Control3, m_Control3Tag)
VQ_LOG_MEMBER(Control2, m_Control2Tag)
VQ_LOG_MEMBER(Control4, m_Control4Tag)
VQ_LOG_MEMBER(GroupBit, m_GroupBitTag)
VQ_LOG_MEMBER(Output1, m_OutputTag1)
VQ_LOG_MEMBER(Output2, m_OutputTag2)
VQ_LOG_MEMBER(Output3, m_OutputTag3)
VQ_LOG_MEMBER(Aux, m_AuxTag)
VQ_LOG_MEMBER(AuxMode, m_AuxModeTag)
VQ_LOG_MEMBER(AuxValue1, m_AuxValue1Tag)
VQ_LOG_MEMBER(AuxValue2, m_AuxValue2Tag)
VQ_LOG_MEMBER(AuxValue3, m_AuxValue3Tag)
VQ_LOG_MEMBER(AuxLimit, m_AuxLimitTag)
#undef VQ_LOG_MEMBER

#define VQ_LOG_FLAG(name, member)                                                                            \
    bool name(LogSettings& log)                                                                              \
    {                                                                                                        \
        return log.member == 1;                                                                              \
    }
VQ_LOG_FLAG(F3, m_Control1Enabled)
VQ_LOG_FLAG(F4, m_Control3Enabled)
VQ_LOG_FLAG(F5, m_Control2Enabled)
VQ_LOG_FLAG(F6, m_Control4Enabled)
VQ_LOG_FLAG(F7, m_GroupBitEnabled)
VQ_LOG_FLAG(F8, m_FileName1Enabled)
VQ_LOG_FLAG(F9, m_OutputOption2)
VQ_LOG_FLAG(F10, m_OutputOption3)
VQ_LOG_FLAG(F11, m_AuxEnabled)
#undef VQ_LOG_FLAG

bool S2Set(LogSettings& log)
{
    return log.m_SamplingMethod != 0;
}
int EventKind(LogSettings& log)
{
    return log.m_SamplingMethod == 1 ? 5 : 6;
}
bool S12Set(LogSettings& log)
{
    return log.m_AuxMode != 0;
}
bool S12Is2(LogSettings& log)
{
    return log.m_AuxMode == 2;
}
bool F13Set(LogSettings& log)
{
    return log.m_AuxValue1Tagged != 0;
}
bool F13Is1(LogSettings& log)
{
    return log.m_AuxValue1Tagged == 1;
}
// The auxiliary values 2 and 3 (E14, E15) are addresses while their switch (F15) is set; the second
// counts only while its option (G14) is off, and both only under their group switch (F14).
bool F15Set(LogSettings& log)
{
    return log.m_AuxValuesTagged != 0;
}
bool F15Is1(LogSettings& log)
{
    return log.m_AuxValuesTagged == 1;
}
bool F16Set(LogSettings& log)
{
    return log.m_AuxLimitEnabled != 0;
}
bool F16Is1(LogSettings& log)
{
    return log.m_AuxLimitEnabled == 1;
}
bool BothValuesRead(LogSettings& log)
{
    return log.m_AuxFlag2 == 1 && log.m_AuxFlag1 == 0 && F15Set(log);
}
bool ThirdValueRead(LogSettings& log)
{
    return log.m_AuxFlag2 == 1 && log.m_AuxFlag1 == 1 && F15Set(log);
}
bool AuxWritten(LogSettings& log, bool (*read)(LogSettings&), bool (*registered)(LogSettings&))
{
    return F11(log) && read(log) && registered(log);
}
bool S12Written(LogSettings& log)
{
    return F11(log) && S12Is2(log);
}
bool F13Written(LogSettings& log)
{
    return AuxWritten(log, F13Set, F13Is1);
}
bool BothValuesWritten(LogSettings& log)
{
    return AuxWritten(log, BothValuesRead, F15Is1);
}
bool ThirdValueWritten(LogSettings& log)
{
    return AuxWritten(log, ThirdValueRead, F15Is1);
}
bool F16Written(LogSettings& log)
{
    return AuxWritten(log, F16Set, F16Is1);
}

const LogPair kLogPairs[] = {
    {Label<IDS_LOG_SOURCE>, Source, Always, Always, Always, Kind<6>},
    {Label<IDS_LOG_EVENT>, Event, S2Set, S2Set, Always, EventKind},
    {Label<IDS_LOG_CONTROL_1>, Control1, F3, F3, Always, Kind<2>},
    {Label<IDS_LOG_CONTROL_3>, Control3, F4, F4, Always, Kind<4>},
    {NotedLabel<IDS_LOG_CONTROL_2>, Control2, F5, F5, Always, Kind<2>},
    {NotedLabel<IDS_LOG_CONTROL_4>, Control4, F6, F6, Always, Kind<4>},
    {NotedLabel<IDS_LOG_GROUP_BIT>, GroupBit, F7, F7, Always, Kind<4>},
    {Label<IDS_LOG_OUTPUT_1>, Output1, F8, F8, Always, Kind<4>},
    {Label<IDS_LOG_OUTPUT_2>, Output2, F9, F9, Always, Kind<6>},
    {Label<IDS_LOG_OUTPUT_3>, Output3, F10, F10, Always, Kind<6>},
    {Label<IDS_LOG_AUX>, Aux, F11, F11, Always, Kind<9>},
    {Label<IDS_LOG_AUX_MODE>, AuxMode, S12Written, S12Set, S12Is2, Kind<9>},
    {Label<IDS_LOG_AUX_VALUE_1>, AuxValue1, F13Written, F13Set, F13Is1, Kind<9>},
    {Label<IDS_LOG_AUX_VALUE_2>, AuxValue2, BothValuesWritten, BothValuesRead, F15Is1, Kind<9>},
    {Label<IDS_LOG_AUX_VALUE_3>, AuxValue3, BothValuesWritten, BothValuesRead, F15Is1, Kind<9>},
    {Label<IDS_LOG_AUX_VALUE_3>, AuxValue3, ThirdValueWritten, ThirdValueRead, F15Is1, Kind<9>},
    {Label<IDS_LOG_AUX_LIMIT>, AuxLimit, F16Written, F16Set, F16Is1, Kind<4>}};

bool InUse(const LogSettings& log)
{
    return log.m_LoggingCode == 0;
}

// The older formats' six pairs: the second to fourth control addresses under the output labels, the
// third and fourth of address kind 6.
const LogPair kSixLogPairs[] = {
    {Label<IDS_LOG_SOURCE>, Source, Always, Always, Always, Kind<6>},
    {Label<IDS_LOG_EVENT>, Event, S2Set, S2Set, Always, EventKind},
    {Label<IDS_LOG_CONTROL_1>, Control1, F3, F3, Always, Kind<2>},
    {Label<IDS_LOG_OUTPUT_1>, Control3, F4, F4, Always, Kind<4>},
    {Label<IDS_LOG_OUTPUT_2>, Control2, F5, F5, Always, Kind<6>},
    {Label<IDS_LOG_OUTPUT_3>, Control4, F6, F6, Always, Kind<6>}};

struct LogPairs
{
    const LogPair* begin() const { return first; }
    const LogPair* end() const { return first + count; }
    const LogPair* first;
    size_t count;
};

LogPairs PairsOf(const LoggingRowLayout& layout)
{
    if (layout.pairs == LogPairSet::Six)
        return {kSixLogPairs, std::size(kSixLogPairs)};
    return {kLogPairs, std::size(kLogPairs)};
}

bool PairInLayout(const LogPair& pair, const LoggingRowLayout& layout)
{
    return layout.groupBitPair || pair.address != GroupBit;
}

void WriteLogPairs(LogSettings& log, int number, CCsvFile& file, const LoggingRowLayout& layout)
{
    for (const LogPair& pair : PairsOf(layout))
        if (PairInLayout(pair, layout) && pair.written(log))
            SettingsTableLine::WriteTextAddress(file, pair.label(number), pair.address(log));
}

// A pair read but not registered keeps the address it had.
bool ReadLogPairs(LogSettings& log, int number, SettingsTableLine& line, const LoggingRowLayout& layout)
{
    for (const LogPair& pair : PairsOf(layout))
    {
        if (!PairInLayout(pair, layout) || !(layout.readAsWritten ? pair.written(log) : pair.read(log)))
            continue;
        if (!layout.readAsWritten && !pair.registered(log))
        {
            CString ignored;
            if (!line.CheckTextLabel(pair.label(number)) || !line.ReadText(ignored))
                return false;
        }
        else if (!line.ReadTextAddress(pair.label(number), pair.kind(log), pair.address(log)))
            return false;
    }
    return true;
}
} // namespace

const LoggingRowLayout CLoggingSettingsCodec470::kRows470 = {128, 128, true, false, false, LogPairSet::Every};

int CLoggingSettingsCodec470::WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return WriteRows(bundle, file, kRows470);
}

int CLoggingSettingsCodec470::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows470);
}

int CLoggingSettingsCodec470::WriteRows(ProjectSettingsBundle& bundle, CCsvFile& file,
                                        const LoggingRowLayout& layout)
{
    CellTableSetting& alarms = bundle.m_CellTable;
    BOOL written = file.WriteTextIdField(TXT_UI_SER_ALARM_ROW);
    WriteAlarmAddresses(alarms, kLeadingAddresses, layout.leadingAddresses, file);
    const int items = StoredItems(alarms);
    if (OneAddressPerItem(alarms))
        file.WriteLabeledInt(TXT_UI_SER_SETTINGS_CHANNELS, items);
    else
        file.WriteLabeledInt(TXT_UI_SER_ALARM_ITEM_BITS, items * kItemCells);
    file.WriteTextIdField(TXT_UI_SER_ALARM_ITEMS);
    for (int i = 0; i < items; ++i)
        for (int j = 0; j < (OneAddressPerItem(alarms) ? 1 : kItemCells); ++j)
            file.WriteField(AddressRegistrar::AddressText(alarms.m_Cells[i * kItemCells + j].m_BitTag));
    WriteAlarmAddresses(alarms, kTrailingAddresses, 4, file);
    written = file.WriteLineEnd() && written;
    if (!layout.deviceLogRow)
        return written ? 1 : 0;

    LogSettingsTable& logs = bundle.m_LoggingSettings;
    written = file.WriteTextIdField(TXT_UI_SER_DEVICE_LOG_ROW) && written;
    if (logs.m_ListFlag1 == 1)
        SettingsTableLine::WriteUiAddress(file, TXT_UI_SER_DEVICE_LOG_ADDRESS, logs.m_ListTag);
    for (int n = 0; n < logs.m_Entries.GetSize(); ++n)
        if (InUse(logs.m_Entries[n]))
        {
            LogSettings log = logs.m_Entries[n];
            WriteLogPairs(log, n + 1, file, layout);
        }
    return file.WriteLineEnd() && written ? 1 : 0;
}

// A staged reading takes the rows into a copy of the two settings it reads, and keeps them only when
// both rows were read whole.
int CLoggingSettingsCodec470::ReadRows(ProjectSettingsBundle& project, CCsvFile& file,
                                       const LoggingRowLayout& layout)
{
    std::unique_ptr<ProjectSettingsBundle> copy;
    if (layout.staged)
    {
        copy.reset(new (std::nothrow) ProjectSettingsBundle(project));
        if (!copy)
            return 0;
    }
    ProjectSettingsBundle& bundle = copy ? *copy : project;
    m_registeredAddresses.RemoveAll();
    AddressRegistrar addresses(m_registeredAddresses);
    SettingsTableLine alarmRow(file, addresses);
    CellTableSetting& alarms = bundle.m_CellTable;
    bool read = alarmRow.CheckCaption(TXT_UI_SER_ALARM_ROW) &&
                ReadAlarmAddresses(alarms, kLeadingAddresses, layout.leadingAddresses, alarmRow) &&
                ReadItemCount(alarms, alarmRow, layout) && alarmRow.CheckUiLabel(TXT_UI_SER_ALARM_ITEMS) &&
                ReadItemAddresses(alarms, alarmRow) &&
                ReadAlarmAddresses(alarms, kTrailingAddresses, 4, alarmRow) && alarmRow.Finish();
    if (read && layout.deviceLogRow)
    {
        SettingsTableLine logRow(file, addresses);
        LogSettingsTable& logs = bundle.m_LoggingSettings;
        read =
            logRow.CheckCaption(TXT_UI_SER_DEVICE_LOG_ROW) &&
            (logs.m_ListFlag1 != 1 || logRow.ReadUiAddress(TXT_UI_SER_DEVICE_LOG_ADDRESS, 5, logs.m_ListTag));
        for (int n = 0; read && n < logs.m_Entries.GetSize(); ++n)
        {
            if (!InUse(logs.m_Entries[n]))
                continue;
            LogSettings log = logs.m_Entries[n];
            read = ReadLogPairs(log, n + 1, logRow, layout);
            logs.m_Entries[n] = log;
        }
        read = read && logRow.Finish();
    }
    if (read)
    {
        if (copy)
        {
            project.m_CellTable = copy->m_CellTable;
            project.m_LoggingSettings = copy->m_LoggingSettings;
        }
        return 1;
    }
    ReleaseRegisteredAddresses();
    return 0;
}

uint32_t CLoggingSettingsCodec470::RegisterAddressText(const CString& text, int addressKind)
{
    return AddressRegistrar(m_registeredAddresses).TextToAddress(text, addressKind);
}

void CLoggingSettingsCodec470::ReleaseRegisteredAddresses()
{
    AddressRegistrar(m_registeredAddresses).ReleaseAll();
}

/*
 * Flattens a project settings bundle into an ordered list of named text values and compares two
 * such lists place by place. Tables of rows give a member's name and a reader for it; Add turns
 * the rows into fields, and Of puts the sections together and adds the parts that are arrays or
 * need a computed name. Where a converted project is expected to read back something else, the
 * Follow functions or Of itself put a rule and the expected value on the field. Differences then
 * checks the second list against the expectations carried by the first, and Rules gives the reason
 * for each rule. Tags are resolved through the device manager while Of runs, so that slot must be
 * answering for the bundle's tags at that time.
 */
#include "ConvertedSettingsFields.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "LoggingFileWriteBack.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace
{
using ConvertedSettingsFields::Field;
using ConvertedSettingsFields::Fields;

// A tag as its address: device, station, bit and number; "-" for none, "?" for one the device
// manager does not know.
std::string AddressOf(uint32_t tag)
{
    // Tag 0 is answered here, so "no address" never reaches the device manager and stays distinct
    // from "?". The switched-off control rule relies on this "-" as its expected value.
    if (tag == 0)
        return "-";
    // The device manager fills this local through the pointer in the LPARAM, so it has to be
    // written before the call returns. A result of 0 means the structure was not filled for this
    // tag and must not be read.
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, tag, reinterpret_cast<LPARAM>(&address)) == 0)
        return "?";
    return std::to_string(address.m_DeviceNumber) + "." + std::to_string(address.m_StationNumber) + "." +
           std::to_string(address.m_BitNumber) + "." + std::to_string(address.m_AddressNumber);
}

// The reader is a plain function pointer, so the row lambdas must capture nothing. It returns long
// long so that signed and 32-bit unsigned members both keep their value: a uint32_t of 4294967295
// prints as that number and not as -1.
template <class Record> struct NumberRow
{
    const char* name;
    long long (*value)(const Record&);
};
// Kept apart from NumberRow because the value is passed through AddressOf before it becomes text;
// a tag listed as a number would be compared by its raw handle.
template <class Record> struct TagRow
{
    const char* name;
    uint32_t (*tag)(const Record&);
};
// The reader returns a reference into the record, so a row may only name a CString that is a
// member; a computed text would leave the reference dangling.
template <class Record> struct TextRow
{
    const char* name;
    const CString& (*value)(const Record&);
};

// The field name is the member's name without its m_ prefix: NUMBER(ProjectSettings, Opt460) gives
// "Opt460" and a reader of r.m_Opt460. The rules below find their fields by these names in string
// literals, so renaming a member means changing the literals too; the compiler does not notice a
// literal that no longer matches.
#define NUMBER(Record, member)                                                                               \
    {                                                                                                        \
#member, [](const Record& r) -> long long { return r.m_##member; }                                   \
    }
// Same naming as NUMBER, but for a handle that is shown as an address.
#define TAG(Record, member)                                                                                  \
    {                                                                                                        \
#member, [](const Record& r) -> uint32_t { return r.m_##member; }                                    \
    }
// The return type is spelled out because a lambda without it would return the CString by value,
// which does not fit the row's pointer type.
#define TEXT_FIELD(Record, member)                                                                           \
    {                                                                                                        \
#member, [](const Record& r) -> const CString& { return r.m_##member; }                              \
    }

// The members the 4.10 binary project file holds (its header, option words, address references and
// text block). The trigger of the project script is left to the script comparison.
const NumberRow<ProjectSettings> kProjectNumbers[] = {
    NUMBER(ProjectSettings, ModelCode), NUMBER(ProjectSettings, ModelVariant),
    NUMBER(ProjectSettings, Opt8),      NUMBER(ProjectSettings, Opt18),
    NUMBER(ProjectSettings, Opt19),     NUMBER(ProjectSettings, Opt20),
    NUMBER(ProjectSettings, Opt21),     NUMBER(ProjectSettings, Opt64),
    NUMBER(ProjectSettings, Opt76),     NUMBER(ProjectSettings, Opt77),
    NUMBER(ProjectSettings, Addr80),    NUMBER(ProjectSettings, Opt112b0),
    NUMBER(ProjectSettings, Addr116),   NUMBER(ProjectSettings, Opt113b0),
    NUMBER(ProjectSettings, Opt113b1),  NUMBER(ProjectSettings, Opt113All),
    NUMBER(ProjectSettings, Opt280),    NUMBER(ProjectSettings, Opt460),
};
const TextRow<ProjectSettings> kProjectTexts[] = {
    TEXT_FIELD(ProjectSettings, Text124), TEXT_FIELD(ProjectSettings, Text192),
    TEXT_FIELD(ProjectSettings, Text236)};

// A logging entry's members that the file's entry holds: its head, sampling block, addresses, option
// bytes, tag-or-values and items.
const NumberRow<LogSettings> kEntryNumbers[] = {
    NUMBER(LogSettings, LoggingCode),        NUMBER(LogSettings, SourceOption),
    NUMBER(LogSettings, SamplingMethod),     NUMBER(LogSettings, SamplingPeriod),
    NUMBER(LogSettings, PeriodOption),       NUMBER(LogSettings, Control1Enabled),
    NUMBER(LogSettings, Control2Enabled),    NUMBER(LogSettings, Control3Enabled),
    NUMBER(LogSettings, Control4Enabled),    NUMBER(LogSettings, Control3Value),
    NUMBER(LogSettings, Control4Value),      NUMBER(LogSettings, Signal1Enabled),
    NUMBER(LogSettings, Signal2Enabled),     NUMBER(LogSettings, GroupBitEnabled),
    NUMBER(LogSettings, AuxEnabled),         NUMBER(LogSettings, AuxMode),
    NUMBER(LogSettings, AuxValue1Tagged),    NUMBER(LogSettings, AuxOff),
    NUMBER(LogSettings, AuxFlag1),           NUMBER(LogSettings, AuxFlag2),
    NUMBER(LogSettings, AuxValuesTagged),    NUMBER(LogSettings, AuxLimitEnabled),
    NUMBER(LogSettings, AuxValue1),          NUMBER(LogSettings, AuxValue2),
    NUMBER(LogSettings, AuxValue3),          NUMBER(LogSettings, ItemCount),
    NUMBER(LogSettings, NumericColumnNames), NUMBER(LogSettings, TitleNumber),
};
// The four control tags are listed whatever their flags say; FollowControlOffRule later changes
// what is expected of those whose flag is off. The flags themselves stand in kEntryNumbers, so a
// flag that changes is still reported.
const TagRow<LogSettings> kEntryTags[] = {
    TAG(LogSettings, SourceTag),    TAG(LogSettings, EventTag),     TAG(LogSettings, Control1Tag),
    TAG(LogSettings, Control2Tag),  TAG(LogSettings, Control3Tag),  TAG(LogSettings, Control4Tag),
    TAG(LogSettings, GroupBitTag),  TAG(LogSettings, Signal1Tag),   TAG(LogSettings, Signal2Tag),
    TAG(LogSettings, AuxTag),       TAG(LogSettings, AuxValue1Tag), TAG(LogSettings, AuxModeTag),
    TAG(LogSettings, AuxValue2Tag), TAG(LogSettings, AuxValue3Tag), TAG(LogSettings, AuxLimitTag),
};
// The title's number and the switch between number and text are rows of kEntryNumbers, so they are
// compared even where the numbered-title rule expects this text to be empty.
const TextRow<LogSettings> kEntryTexts[] = {TEXT_FIELD(LogSettings, TitleText)};
const NumberRow<LogItemSetting> kItemNumbers[] = {NUMBER(LogItemSetting, ItemDataType),
                                                  NUMBER(LogItemSetting, ItemDisplayFlag),
                                                  NUMBER(LogItemSetting, ItemNumber)};
// ItemName must stay the last row of this table: Of puts the unnamed-item rule on the field added
// last for an item. A text row added after it would receive the rule and the stored name in its
// place.
const TextRow<LogItemSetting> kItemTexts[] = {TEXT_FIELD(LogItemSetting, ItemName)};

// The 4.70 file names every column of an entry in use whose column names are texts: an item of no name
// is stored under the name its place gives.
const char* const kUnnamedItemRule = "logging item of no name";
const char* const kUnnamedItemReason =
    "the 4.70 file stores a text for each column of an entry in use named by texts: an item of no name is stored "
    "as \"Data00\" and its place from 0, which the converted item reads back as its name";

// The 4.70 file's option bits hold the device-log switch as bit 0, which its writer always sets.
const char* const kDeviceLogSwitchRule = "device-log switch";
const char* const kDeviceLogSwitchReason =
    "the 4.70 logging-settings file holds the project's and the logging list's device-log switch as bit 0 of its "
    "option bits, which its writer always sets: a converted project reads both as 1";
// Full field names, prefix included, as Of builds them: "logging head " with the ProjectLogFlag
// row and "logging list " with the ListFlag0 row. A change to either prefix must be made here as
// well.
const char* const kDeviceLogSwitchFields[] = {"logging head ProjectLogFlag", "logging list ListFlag0"};

// Must run after both the logging head and the logging list have been added, since it can only
// mark fields already in the list. The field keeps its own value and gains the expected one, so a
// switch of 0 is shown as 0 but the converted side must read "1".
void FollowDeviceLogSwitchRule(Fields& fields)
{
    for (Field& field : fields)
        for (const char* name : kDeviceLogSwitchFields)
            if (field.name == name)
            {
                field.convertedRule = kDeviceLogSwitchRule;
                field.convertedValue = "1";
            }
}

// A project's text mode (Opt460), which a format-2.00 or 2.30 transfer body holds, has no field in the 4.70
// project file, whose load sets it to 0.
const char* const kTextModeRule = "project text mode";
const char* const kTextModeReason =
    "the older transfer project file holds the project's text mode (0 to 5); the 4.70 project file has no "
    "field for it and its load sets it to 0: a converted project reads 0";

// Works on the finished project section by exact name. A text mode of 3 stays "3" as the field's
// value, while the converted project is expected to read "0"; a mode that is already 0 gives the
// same expectation.
void FollowTextModeRule(Fields& fields)
{
    for (Field& field : fields)
        if (field.name == "project Opt460")
        {
            field.convertedRule = kTextModeRule;
            field.convertedValue = "0";
        }
}

// A further port's use word (ports 7 to 9), which only the 4.50 read fills: the current format's read hands
// the project a further port's value alone, its use staying with the port (compared as the port's own).
const char* const kFurtherPortUseRule = "further port use word";
const char* const kFurtherPortUseReason =
    "format 4.50 copies a further port's use (ports 7 to 9) into the project's use word of that port beside "
    "its "
    "value; the current format's read copies the value alone and the port keeps its use itself: a converted "
    "project's word holds 0";

// The older files keep an entry's four control addresses whatever their flags; the 4.70 file stores a
// control address only while its flag is on, and its reader takes one only where the flag is set.
const char* const kControlOffRule = "control address of a switched-off control";
const char* const kControlOffReason =
    "the 4.70 logging-settings file stores an entry's control address only while the control's flag is on, "
    "and its reader takes one only where that flag is set: a converted control whose flag is off keeps no "
    "address";

const char* const kOutputNameOffRule = "name of a switched-off output";
const char* const kOutputNameOffReason =
    "the 4.70 logging-settings file stores an operation-log output's name only while the output is "
    "switched on, an empty item otherwise: a converted output that is off reads back no name (a fresh "
    "setting's name comes from the string library, which the older side holds)";

const char* const kNumberedTitleRule = "title text of an entry named by numbers";
const char* const kNumberedTitleReason =
    "the 4.70 logging-settings file stores the title of an entry that names its columns by numbers as "
    "that number and an empty text: the converted entry's title text reads back empty (a fresh entry's "
    "text comes from the string library, which the older side holds)";

// The title text of an entry named by numbers follows the numbered-title rule.
void FollowNumberedTitleRule(const LogSettings& entry, const std::string& prefix, Fields& fields)
{
    // With texts as column names the title is stored as it stands, so the field keeps no rule and
    // the two titles must be equal.
    if (entry.m_NumericColumnNames != 1)
        return;
    // The scan covers the whole list, earlier entries included; the prefix is what limits the
    // change to this entry. It must be the same prefix that Add was given, trailing space
    // included.
    for (Field& field : fields)
        if (field.name == prefix + "TitleText")
        {
            field.convertedRule = kNumberedTitleRule;
            field.convertedValue = std::string();
        }
}

void FollowControlOffRule(const LogSettings& entry, const std::string& prefix, Fields& fields)
{
    const std::pair<const char*, uint32_t> controls[] = {{"Control1Tag", entry.m_Control1Enabled},
                                                         {"Control2Tag", entry.m_Control2Enabled},
                                                         {"Control3Tag", entry.m_Control3Enabled},
                                                         {"Control4Tag", entry.m_Control4Enabled}};
    // Any flag other than 1 counts as off. A control that is on is left without a rule, so its
    // address must come back unchanged.
    for (Field& field : fields)
        for (const auto& [name, enabled] : controls)
            if (enabled != 1 && field.name == prefix + name)
            {
                field.convertedRule = kControlOffRule;
                field.convertedValue = "-";
            }
}

// Gives the name the converted item is expected to read back; place is the item's index from 0 and
// must lie within the entry's items. The item's own name is returned when it has one, when the
// columns are named by numbers or when the entry is out of use.
std::string StoredItemName(const LogSettings& entry, int place)
{
    const CString& name = entry.m_LogItems[place].m_ItemName;
    constexpr uint32_t kInUse = 0; // an entry out of use stores no columns
    if (!name.IsEmpty() || entry.m_NumericColumnNames == 1 || entry.m_LoggingCode != kInUse)
        return static_cast<LPCSTR>(name);
    // The number is appended without padding to a fixed width: place 2 gives "Data002" and place
    // 10 gives "Data0010". Field names count items from 1, so "item 3" is the one expected to read
    // "Data002".
    return "Data00" + std::to_string(place);
}

// The alarm log's head, switches and addresses; each channel of its groups.
const NumberRow<CellTableSetting> kAlarmNumbers[] = {
    NUMBER(CellTableSetting, ChannelOption0),
    NUMBER(CellTableSetting, AlarmValueA),
    NUMBER(CellTableSetting, AlarmValueB),
    NUMBER(CellTableSetting, AlarmValueC),
    NUMBER(CellTableSetting, AlarmValueD),
    NUMBER(CellTableSetting, AlarmTag1Enabled),
    NUMBER(CellTableSetting, AlarmTag2Enabled),
    NUMBER(CellTableSetting, AlarmTag3Enabled),
    NUMBER(CellTableSetting, AlarmTag4Enabled),
    NUMBER(CellTableSetting, ChannelOption3),
    NUMBER(CellTableSetting, AlarmCode),
    NUMBER(CellTableSetting, ChannelCount),
    NUMBER(CellTableSetting, SingleChannelAddress),
    NUMBER(CellTableSetting, AlarmLogEntryCount),
    NUMBER(CellTableSetting, ChannelOption5),
    NUMBER(CellTableSetting, StateFlag3),
    NUMBER(CellTableSetting, AlarmFlag),
    NUMBER(CellTableSetting, AlarmTag5Enabled),
    NUMBER(CellTableSetting, OrderFlagA),
    NUMBER(CellTableSetting, OrderFlagB),
};
const TagRow<CellTableSetting> kAlarmTags[] = {
    TAG(CellTableSetting, AlarmTag1), TAG(CellTableSetting, AlarmTag2), TAG(CellTableSetting, AlarmTag3),
    TAG(CellTableSetting, AlarmTag4), TAG(CellTableSetting, AlarmTag5)};
// The channel's BitCode is left out of this table on purpose of its rule: Of adds it separately,
// because its expected value is not simply its own.
const NumberRow<DeviceAddressRef> kChannelNumbers[] = {
    NUMBER(DeviceAddressRef, NotUsed), NUMBER(DeviceAddressRef, OptionB), NUMBER(DeviceAddressRef, BitFlagC),
    NUMBER(DeviceAddressRef, MessageNo), NUMBER(DeviceAddressRef, ScreenNo)};
const TagRow<DeviceAddressRef> kChannelTags[] = {TAG(DeviceAddressRef, BitTag)};

// The operation log's switches, mode, values and addresses.
const NumberRow<LargeOptionsSetting> kOperationLogNumbers[] = {
    NUMBER(LargeOptionsSetting, OpLogEnabled),     NUMBER(LargeOptionsSetting, OpLogMode),
    NUMBER(LargeOptionsSetting, OpLogTag1Enabled), NUMBER(LargeOptionsSetting, OpLogTag2Enabled),
    NUMBER(LargeOptionsSetting, OpLogTag3Enabled), NUMBER(LargeOptionsSetting, OpLogTag4Enabled),
    NUMBER(LargeOptionsSetting, OpLogValueA),      NUMBER(LargeOptionsSetting, OpLogValueB),
};
const TagRow<LargeOptionsSetting> kOperationLogTags[] = {
    TAG(LargeOptionsSetting, OpLogModeTag), TAG(LargeOptionsSetting, OpLogTag1),
    TAG(LargeOptionsSetting, OpLogTag2), TAG(LargeOptionsSetting, OpLogTag3),
    TAG(LargeOptionsSetting, OpLogTag4)};

// The communication settings file's switches and values of the network section, the O/I link
// section and the codes (the ports and hosts are rows of their own below).
const NumberRow<ProjectSettings> kCommNumbers[] = {
    NUMBER(ProjectSettings, NetEnabled),    NUMBER(ProjectSettings, NetValue1),
    NUMBER(ProjectSettings, NetValue2),     NUMBER(ProjectSettings, NetValue3),
    NUMBER(ProjectSettings, NetValue4),     NUMBER(ProjectSettings, NetValue5),
    NUMBER(ProjectSettings, NetValue6),     NUMBER(ProjectSettings, NetFlag1),
    NUMBER(ProjectSettings, NetFlag2),      NUMBER(ProjectSettings, LinkAddressEnabled),
    NUMBER(ProjectSettings, LinkOptionA),       NUMBER(ProjectSettings, LinkOptionB),
    NUMBER(ProjectSettings, StationBlockEnabled),       NUMBER(ProjectSettings, StationBlockCount),
    NUMBER(ProjectSettings, HostTableMode), NUMBER(ProjectSettings, NetSelect),
    NUMBER(ProjectSettings, OiLinkStationRole), NUMBER(ProjectSettings, PrinterKind),
    NUMBER(ProjectSettings, PrinterOption), NUMBER(ProjectSettings, PrinterSwitch),
    NUMBER(ProjectSettings, PrinterChoice),
};
const TagRow<ProjectSettings> kCommTags[] = {TAG(ProjectSettings, LinkAddressHandle),
                                             TAG(ProjectSettings, StationBlockHandle)};
// Of reads this many elements of both m_HostTexts and m_HostValues without asking for their sizes,
// so both must hold at least 16. Raising the number also brings hosts into the comparison that the
// settings file does not hold.
constexpr int kFileHosts = 16; // the hosts after them are the project database's
// The sub-host block: its type, option bytes and flags, its two link addresses and its table.
const NumberRow<TextListSetting> kSubHostNumbers[] = {
    NUMBER(TextListSetting, SubHostCode),     NUMBER(TextListSetting, SubHostOption1),
    NUMBER(TextListSetting, SubHostOption2),  NUMBER(TextListSetting, SubHostFlag1),
    NUMBER(TextListSetting, SubHostFlag2),    NUMBER(TextListSetting, SubHostFlag3),
    NUMBER(TextListSetting, SubHostSelection)};
const TagRow<TextListSetting> kSubHostTags[] = {TAG(TextListSetting, SubHostHandle1),
                                                TAG(TextListSetting, SubHostHandle2)};

// The logging-settings file's header limits and general block: its addresses, switches and flags.
const NumberRow<ProjectSettings> kLoggingHeadNumbers[] = {
    {"LinkAreaSizes[0]", [](const ProjectSettings& r) -> long long { return r.m_LinkAreaSizes[0]; }},
    {"LinkAreaSizes[1]", [](const ProjectSettings& r) -> long long { return r.m_LinkAreaSizes[1]; }},
    NUMBER(ProjectSettings, OperationLogEntryCount), NUMBER(ProjectSettings, LogSampleCount),
    NUMBER(ProjectSettings, ProjectLogFlag)};
const NumberRow<LogSettingsTable> kLoggingListNumbers[] = {NUMBER(LogSettingsTable, ListFlag0),
                                                           NUMBER(LogSettingsTable, ListFlag1),
                                                           NUMBER(LogSettingsTable, ListFlag2)};
const TagRow<LogSettingsTable> kLoggingListTags[] = {TAG(LogSettingsTable, ListTag)};
const NumberRow<LargeOptionsSetting> kGeneralNumbers[] = {NUMBER(LargeOptionsSetting, OpLogGeneralOption),
                                                          NUMBER(LargeOptionsSetting, OpLogMarker)};
const TagRow<LargeOptionsSetting> kGeneralTags[] = {TAG(LargeOptionsSetting, OpLogGeneralTag)};

#undef NUMBER
#undef TAG
#undef TEXT_FIELD

// Appends the rows in a fixed order: numbers, then tags, then texts. That order is part of the
// comparison, which goes by position. The tables are taken as array references so their lengths
// are deduced and a new row needs no count changed. A null rule means that the converted value
// must equal this one.
template <class Record, size_t N, size_t T, size_t X>
void Add(Fields& fields, const std::string& prefix, const Record& record,
         const NumberRow<Record> (&numbers)[N], const TagRow<Record> (&tags)[T],
         const TextRow<Record> (&texts)[X])
{
    for (const auto& row : numbers)
        fields.push_back({prefix + row.name, std::to_string(row.value(record)), nullptr, std::string()});
    for (const auto& row : tags)
        fields.push_back({prefix + row.name, AddressOf(row.tag(record)), nullptr, std::string()});
    // The text is copied into the field, so the list does not depend on the record after this.
    for (const auto& row : texts)
        fields.push_back({prefix + row.name, static_cast<LPCSTR>(row.value(record)), nullptr, std::string()});
}
// For records without tag rows, such as the project head and the logging items; an empty array
// cannot be passed in place of a missing table.
template <class Record, size_t N, size_t X>
void Add(Fields& fields, const std::string& prefix, const Record& record,
         const NumberRow<Record> (&numbers)[N], const TextRow<Record> (&texts)[X])
{
    for (const auto& row : numbers)
        fields.push_back({prefix + row.name, std::to_string(row.value(record)), nullptr, std::string()});
    for (const auto& row : texts)
        fields.push_back({prefix + row.name, static_cast<LPCSTR>(row.value(record)), nullptr, std::string()});
}
// For records without text rows. Here a tag is the last field added, not a text.
template <class Record, size_t N, size_t T>
void Add(Fields& fields, const std::string& prefix, const Record& record,
         const NumberRow<Record> (&numbers)[N], const TagRow<Record> (&tags)[T])
{
    for (const auto& row : numbers)
        fields.push_back({prefix + row.name, std::to_string(row.value(record)), nullptr, std::string()});
    for (const auto& row : tags)
        fields.push_back({prefix + row.name, AddressOf(row.tag(record)), nullptr, std::string()});
}
} // namespace

namespace ConvertedSettingsFields
{
// Both lists to be compared must come from this function, since position is what pairs their
// fields. A new field may be put anywhere provided it depends on the bundle in the same way for
// both sides; a field left out on one side shifts everything after it.
Fields Of(const ProjectSettingsBundle& bundle)
{
    Fields fields;
    const ProjectSettings& settings = bundle.m_Settings;
    Add(fields, "project ", settings, kProjectNumbers, kProjectTexts);
    FollowTextModeRule(fields);
    Add(fields, "communication ", settings, kCommNumbers, kCommTags);
    for (size_t f = 0; f < settings.m_OiLinkStationSwitches.size(); ++f)
        fields.push_back({"communication OiLinkStation" + std::to_string(f + 1),
                          std::to_string(settings.m_OiLinkStationSwitches[f]), nullptr, std::string()});
    // The further ports' values and uses a read hands the project (kept while a port's value is 0).
    for (size_t p = 0; p < settings.m_LinkPortValues.size(); ++p)
    {
        // Index 0 is port 7, so the names run on from there: index 2 is "further port 9".
        const std::string prefix = "communication further port " + std::to_string(p + 7) + " ";
        fields.push_back({prefix + "Value", std::to_string(settings.m_LinkPortValues[p]), nullptr, std::string()});
        // The use is expected to be 0 whatever the first side holds, while the value above it must
        // match exactly. The modes are indexed by the length of the values, so m_LinkPortModes
        // must be at least as long as m_LinkPortValues.
        fields.push_back({prefix + "Use", std::to_string(settings.m_LinkPortModes[p]), kFurtherPortUseRule, "0"});
    }
    for (const PortEntry& port : settings.m_PortEntries)
    {
        // Entries of a negative kind add no fields at all. The two sides may therefore hold
        // different numbers of them and the ports after them still line up, as long as the
        // remaining ports come in the same order.
        if (port.m_PortKind < 0)
            continue;
        const std::string prefix = "port of kind " + std::to_string(port.m_PortKind) + " ";
        fields.push_back({prefix + "Use", std::to_string(port.m_Use), nullptr, std::string()});
        // PortValue counts from 1, unlike the array whose size bounds the loop, so the last value
        // is read at v equal to that size.
        for (int v = 1; v <= static_cast<int>(port.m_PortValues.size()); ++v)
            fields.push_back({prefix + "PortValue" + std::to_string(v), std::to_string(port.PortValue(v)),
                              nullptr, std::string()});
    }
    Add(fields, "sub-host ", settings.m_TextList, kSubHostNumbers, kSubHostTags);
    for (int a = 0; a < settings.m_TextList.m_SubHostHandles.GetSize(); ++a)
        fields.push_back({"sub-host address " + std::to_string(a + 1),
                          AddressOf(settings.m_TextList.m_SubHostHandles[a]), nullptr, std::string()});
    for (int h = 0; h < kFileHosts; ++h)
    {
        const std::string prefix = "host " + std::to_string(h) + " ";
        fields.push_back(
            {prefix + "Text", static_cast<LPCSTR>(settings.m_HostTexts[h].m_Text), nullptr, std::string()});
        fields.push_back(
            {prefix + "Port", std::to_string(settings.m_HostTexts[h].m_Port), nullptr, std::string()});
        // The number of values is taken from the host itself, so a host with more values on one
        // side shifts the fields that follow it.
        for (size_t v = 0; v < settings.m_HostValues[h].size(); ++v)
            fields.push_back({prefix + "Value" + std::to_string(v + 1),
                              std::to_string(settings.m_HostValues[h][v]), nullptr, std::string()});
    }
    const LogSettingsTable& logs = bundle.m_LoggingSettings;
    const LargeOptionsSetting& operationLog = bundle.m_OperationLogSettings;
    // These rows belong to the logging-settings file but are read from the project settings, hence
    // the separate prefix. They are numbers alone, a mix that neither form of Add takes, so the
    // loop is written out.
    for (const auto& row : kLoggingHeadNumbers)
        fields.push_back({std::string("logging head ") + row.name, std::to_string(row.value(settings)),
                          nullptr, std::string()});
    Add(fields, "logging list ", logs, kLoggingListNumbers, kLoggingListTags);
    // Placed here because the list's flag has only just been added; one step earlier, "logging
    // list ListFlag0" would not yet exist and would be compared without its rule.
    FollowDeviceLogSwitchRule(fields);
    Add(fields, "logging general ", operationLog, kGeneralNumbers, kGeneralTags);
    fields.push_back({"logging general OutputNamesNumeric",
                      std::to_string(operationLog.m_Texts.m_OutputNamesNumeric), nullptr, std::string()});
    // One index reads the enabled flags, the numbers and the names, so m_OutputNumbers and
    // m_OutputNames must be at least as long as m_OutputNameEnabled.
    for (size_t n = 0; n < operationLog.m_OutputNameEnabled.size(); ++n)
    {
        const std::string prefix = "logging general name " + std::to_string(n + 1) + " ";
        fields.push_back({prefix + "Enabled", std::to_string(operationLog.m_OutputNameEnabled[n]), nullptr,
                          std::string()});
        fields.push_back({prefix + "Number", std::to_string(operationLog.m_Texts.m_OutputNumbers[n]), nullptr,
                          std::string()});
        // The rule is chosen per output: with the flag at 1 the name must match, with any other
        // value an empty name is expected. The last argument, the empty text, counts only when the
        // rule is set.
        fields.push_back({prefix + "Text", static_cast<LPCSTR>(operationLog.m_Texts.m_OutputNames[n]),
                          operationLog.m_OutputNameEnabled[n] == 1 ? nullptr : kOutputNameOffRule,
                          std::string()});
    }
    // The count goes in ahead of the entries, so a missing entry is reported as such before the
    // shifted fields that follow from it.
    fields.push_back({"logging entries", std::to_string(logs.m_Entries.GetSize()), nullptr, std::string()});
    for (int e = 0; e < logs.m_Entries.GetSize(); ++e)
    {
        const LogSettings& entry = logs.m_Entries[e];
        const std::string prefix = "entry " + std::to_string(e + 1) + " ";
        Add(fields, prefix, entry, kEntryNumbers, kEntryTags, kEntryTexts);
        // Both rule calls need the fields that Add has just put in, and must use the same prefix.
        // The items come later, so their names are not touched.
        FollowControlOffRule(entry, prefix, fields);
        FollowNumberedTitleRule(entry, prefix, fields);
        // Kept out of kEntryNumbers because the converted side is expected to read 0 here whatever
        // number the entry had.
        fields.push_back({prefix + "LoggingNumber", std::to_string(entry.m_LoggingNumber),
                          LoggingFileWriteBack::LoggingNumbersRule().name, "0"});
        fields.push_back(
            {prefix + "items", std::to_string(entry.m_LogItems.GetSize()), nullptr, std::string()});
        for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
        {
            Add(fields, prefix + "item " + std::to_string(k + 1) + " ", entry.m_LogItems[k], kItemNumbers,
                kItemTexts);
            // The field added last is the item's ItemName. The rule is set on named items too; for
            // them the expected value is the name itself, so it changes nothing except that a
            // difference is reported with the rule's name.
            fields.back().convertedRule = kUnnamedItemRule;
            fields.back().convertedValue = StoredItemName(entry, k);
        }
    }
    const CellTableSetting& alarms = bundle.m_CellTable;
    Add(fields, "alarm log ", alarms, kAlarmNumbers, kAlarmTags);
    for (size_t o = 0; o < alarms.m_RecordOptions.size(); ++o)
        fields.push_back({"alarm log RecordOption" + std::to_string(o + 1),
                          std::to_string(alarms.m_RecordOptions[o]), nullptr, std::string()});
    for (size_t o = 0; o < alarms.m_CardOptions.size(); ++o)
        fields.push_back({"alarm log CardOption" + std::to_string(o + 1),
                          std::to_string(alarms.m_CardOptions[o]), nullptr, std::string()});
    for (size_t f = 0; f < alarms.m_StateFlags.size(); ++f)
        fields.push_back({"alarm log StateFlag" + std::to_string(f), std::to_string(alarms.m_StateFlags[f]), nullptr,
                          std::string()});
    // ChannelCount counts groups of 16 channels: 2 gives 32 channels. The loop also stops at the
    // end of m_Cells, so a count larger than the stored cells does not read past them.
    const int channels = static_cast<int>(alarms.m_ChannelCount) * 16;
    for (int c = 0; c < channels && c < alarms.m_Cells.GetSize(); ++c)
    {
        const std::string prefix = "alarm channel " + std::to_string(c + 1) + " ";
        const uint32_t code = alarms.m_Cells[c].m_BitCode;
        // A code of 2 is expected to come back as 1; other codes must come back unchanged. So 2
        // against a converted 1 is no difference, while 2 against 2 is reported.
        fields.push_back({prefix + "BitCode", std::to_string(code),
                          LoggingFileWriteBack::GroupCodeRule().name, std::to_string(code == 2 ? 1 : code)});
        Add(fields, prefix, alarms.m_Cells[c], kChannelNumbers, kChannelTags);
    }
    Add(fields, "operation log ", bundle.m_OperationLogSettings, kOperationLogNumbers, kOperationLogTags);
    const auto& channelList = bundle.m_EntryTableSetting.m_Options;
    fields.push_back({"logging channels", std::to_string(channelList.GetSize()), nullptr, std::string()});
    for (int c = 0; c < channelList.GetSize(); ++c)
    {
        // the accessors of a condition entry are the record's words by their roles
        auto& channel = const_cast<OptionsSetting&>(channelList[c]);
        const std::string prefix = "logging channel " + std::to_string(c + 1) + " ";
        fields.push_back({prefix + "EntryTag", AddressOf(channel.EntryTag()), nullptr, std::string()});
        // Halves are read from 0 and named from 1, so "half 1" is CondEnabled(0) and its
        // neighbours.
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
        {
            const std::string half = prefix + "half " + std::to_string(h + 1) + " ";
            // The values are gathered first so that one loop can name and add them. CondValue is
            // read by word number, here 5 to 7, and the same number appears in the field's name.
            const std::pair<const char*, uint32_t> words[] = {
                {"CondEnabled", channel.CondEnabled(h)}, {"CondDataType", channel.CondDataType(h)},
                {"CondTagged", channel.CondTagged(h)},   {"CondValue5", channel.CondValue(h, 5)},
                {"CondValue6", channel.CondValue(h, 6)}, {"CondValue7", channel.CondValue(h, 7)}};
            for (const auto& [name, value] : words)
                fields.push_back({half + name, std::to_string(value), nullptr, std::string()});
            // Seven tags are listed for each half, numbered from 1, whether or not the condition
            // is enabled; a leftover address in an unused condition is therefore compared as well.
            for (int t = 1; t <= 7; ++t)
                fields.push_back({half + "CondTag" + std::to_string(t), AddressOf(channel.CondTag(h, t)),
                                  nullptr, std::string()});
        }
    }
    return fields;
}

// The order of the arguments matters: the rules are taken from the first list, and those on the
// converted list are ignored. Passing the lists the other way round would test the older project
// against the expectations for a converted one.
std::vector<std::string> Differences(const Fields& by410, const Fields& converted)
{
    std::vector<std::string> found;
    // A difference in length is reported once, first, and the fields both lists have are still
    // compared. Fields beyond the shorter list are not named one by one.
    if (by410.size() != converted.size())
        found.push_back("fields " + std::to_string(by410.size()) + " / " + std::to_string(converted.size()));
    for (size_t i = 0; i < by410.size() && i < converted.size(); ++i)
    {
        const Field& before = by410[i];
        const Field& after = converted[i];
        // With a rule, the expected value replaces the field's own for the test. Both branches are
        // strings inside the same field, so the reference stays valid and nothing is copied.
        const std::string& expected = before.convertedRule != nullptr ? before.convertedValue : before.value;
        // Names are compared as well, so lists that have slipped against each other are reported
        // even where the values happen to agree. A text mode of "3" passes against a converted
        // "0"; against "3" the line reads project Opt460 "3" / project Opt460 "3" (rule: project
        // text mode), showing the original value and not the expected one.
        if (before.name != after.name || expected != after.value)
            found.push_back(
                before.name + " \"" + before.value + "\" / " + after.name + " \"" + after.value + "\"" +
                (before.convertedRule != nullptr ? std::string(" (rule: ") + before.convertedRule + ")"
                                                 : std::string()));
    }
    return found;
}

// Gives "name: reason" for each rule that Of can set, whether or not a given project uses it. The
// list is kept by hand, so a new rule needs a line here or its name will appear in the differences
// without an explanation.
std::vector<std::string> Rules()
{
    std::vector<std::string> rules;
    // Two rules belong to the logging file's write-back and are read from there, so the names
    // shown here match those Of puts on the LoggingNumber and BitCode fields.
    for (const LoggingFileWriteBack::Rule* rule :
         {&LoggingFileWriteBack::LoggingNumbersRule(), &LoggingFileWriteBack::GroupCodeRule()})
        rules.push_back(std::string(rule->name) + ": " + rule->reason);
    rules.push_back(std::string(kUnnamedItemRule) + ": " + kUnnamedItemReason);
    rules.push_back(std::string(kTextModeRule) + ": " + kTextModeReason);
    rules.push_back(std::string(kDeviceLogSwitchRule) + ": " + kDeviceLogSwitchReason);
    rules.push_back(std::string(kControlOffRule) + ": " + kControlOffReason);
    rules.push_back(std::string(kOutputNameOffRule) + ": " + kOutputNameOffReason);
    rules.push_back(std::string(kNumberedTitleRule) + ": " + kNumberedTitleReason);
    rules.push_back(std::string(kFurtherPortUseRule) + ": " + kFurtherPortUseReason);
    return rules;
}
} // namespace ConvertedSettingsFields

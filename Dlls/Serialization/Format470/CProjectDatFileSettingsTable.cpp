// The project settings table's blocks of fixed pairs (the system addresses, the project trigger, the
// user password and message addresses) and the order of all eight blocks, the logging rows by the
// codec of the build's format; the device addresses of a reading go through the device manager and
// are kept so that a refused table can give them back.
#include "Format470/CProjectDatFile.h"

#include <iterator>
#include <memory>

#include "CCsvFile.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "FormatProfile.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/SystemAddressPairs.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/Settings/CLoggingSettingsCsv.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SettingsTable/SettingsTableFormat.h"
#include "SettingsTable/SettingsTableLine.h"
#include "SlotTable.h"

namespace
{
// The captions of the trigger and message blocks: their numbers' texts are the device manager's
// labels of the same numbers.
constexpr UINT kTriggerCaption = 20148;
constexpr UINT kMessageCaption = 20149;
constexpr UINT kMessageLabel = TXT_UI_SER_LABEL_ADDRESS_13;
constexpr UINT kConditionLabel = TXT_UI_SER_LABEL_CONDITION;

// The labels and import use codes of the system addresses, row by row of the shared pair list.
struct SystemAddressRow
{
    UINT label;
    int useCode;
};

constexpr SystemAddressRow kSystemAddressRows[] = {
    {TXT_UI_SER_SETTINGS_SYSTEM_1, 6}, {TXT_UI_SER_SETTINGS_SYSTEM_2, 2}, {TXT_UI_SER_SETTINGS_SYSTEM_3, 2},
    {TXT_UI_SER_SETTINGS_SYSTEM_4, 5}, {TXT_UI_SER_LABEL_ADDRESS_13, 5},  {TXT_UI_SER_SETTINGS_SYSTEM_6, 9},
    {TXT_UI_SER_SETTINGS_SYSTEM_7, 9}};
static_assert(std::size(kSystemAddressRows) == kSystemAddressPairs.size(), "one row per system address");

// The string numbers of the trigger kinds 0 to 7, and the order in which a name is looked for.
constexpr UINT kKindTexts[] = {IDS_TRIGGER_KIND_ALWAYS, IDS_TRIGGER_KIND_OPEN,     IDS_TRIGGER_KIND_CLOSE,
                               IDS_TRIGGER_KIND_CHANGE, IDS_TRIGGER_KIND_BIT_ON,   IDS_TRIGGER_KIND_BIT_OFF,
                               IDS_TRIGGER_KIND_TIMER,  IDS_TRIGGER_KIND_CONDITION};
constexpr int32_t kKindSearchOrder[] = {0, 1, 2, 4, 5, 3, 6, 7};
constexpr int kTriggerKinds = 8;

// Records the error at the last cell read; the block then answers 0.
int Refused(SettingsTableLine& line, int messageId)
{
    line.Refuse(messageId);
    return 0;
}

bool HasCondition(int32_t kind)
{
    return kind == 4 || kind == 5 || kind == 7;
}

WPARAM Wp(const void* record)
{
    return reinterpret_cast<WPARAM>(record);
}
LPARAM Lp(const void* record)
{
    return reinterpret_cast<LPARAM>(record);
}

// The titles of the head's third line.
constexpr UINT kTitles[] = {TXT_UI_SER_SETTINGS_TITLE, TXT_UI_SER_HEADING_CONDITION_1,
                            TXT_UI_SER_HEADING_CONDITION_2, TXT_UI_SER_HEADING_CONDITION_4,
                            TXT_UI_SER_HEADING_CONDITION_8};

int WriteTableBlocks(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file)
{
    return CProjectDatFile(profile).WriteSettingsTable(request, file);
}

int ReadTableBlocks(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file, CDWordArray& registered)
{
    CProjectDatFile worker(profile);
    const int result = worker.ReadSettingsTable(request, file);
    AddressRegistrar(registered).Adopt(worker.m_registeredHandles);
    return result;
}
} // namespace

const SettingsTableFormat CProjectDatFile::kSettingsTable = {kTitles, static_cast<int>(std::size(kTitles)),
                                                             &WriteTableBlocks, &ReadTableBlocks};

int CProjectDatFile::WriteSettingsTable(TextCsvExchange& request, CCsvFile& file)
{
    ProjectSettingsBundle& bundle = request.m_Bundle;
    if (!WriteSystemBlock(bundle.m_Settings, file))
        return 0;
    std::unique_ptr<CLoggingSettingsCsv> logging = m_profile.layouts.loggingSettings();
    return logging && logging->WriteEntry(bundle, file) && WriteLargeOptionsBlock(bundle.m_OperationLogSettings, file) &&
                   WriteEntryArrayBlock(bundle.m_EntryTableSetting, file) &&
                   WriteListBlock(request.m_Recipes, file) &&
                   WriteTriggerBlock(bundle.m_Settings.m_Trigger, file) &&
                   WriteAddressListBlock(bundle.m_UserAccountSettings, file) &&
                   WriteOptionBlock(request.m_Messages, file)
               ? 1
               : 0;
}

int CProjectDatFile::ReadSettingsTable(TextCsvExchange& request, CCsvFile& file)
{
    ProjectSettingsBundle& bundle = request.m_Bundle;
    if (!ReadSystemBlock(bundle.m_Settings, file))
        return 0;
    std::unique_ptr<CLoggingSettingsCsv> logging = m_profile.layouts.loggingSettings();
    if (!logging || !logging->ReadEntry(bundle, file))
        return 0;
    // What the logging rows registered is given back with the rest should a later block fail.
    AddressRegistrar(m_registeredHandles).Adopt(logging->RegisteredAddresses());
    return ReadLargeOptionsBlock(bundle.m_OperationLogSettings, file) &&
                   ReadEntryArrayBlock(bundle.m_EntryTableSetting, file) &&
                   ReadListBlock(request.m_Recipes, file) &&
                   ReadTriggerBlock(bundle.m_Settings.m_Trigger, file) &&
                   ReadAddressListBlock(bundle.m_UserAccountSettings, file) &&
                   ReadOptionBlock(request.m_Messages, file)
               ? 1
               : 0;
}

bool CProjectDatFile::HoldsSystemRow(size_t row) const
{
    return (m_profile.switches.settingsTableSystemRows & (1u << row)) != 0;
}

int CProjectDatFile::WriteSystemBlock(const ProjectSettings& settings, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_SYSTEM);
    for (size_t i = 0; i < kSystemAddressPairs.size(); ++i)
        if (HoldsSystemRow(i) && settings.*kSystemAddressPairs[i].flag == 1)
            SettingsTableLine::WriteUiAddress(file, kSystemAddressRows[i].label,
                                              settings.*kSystemAddressPairs[i].address);
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadSystemBlock(ProjectSettings& settings, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    if (!line.CheckCaption(TXT_UI_SER_SETTINGS_SYSTEM))
        return 0;
    for (size_t i = 0; i < kSystemAddressPairs.size(); ++i)
    {
        const SystemAddressRow& row = kSystemAddressRows[i];
        if (HoldsSystemRow(i) && settings.*kSystemAddressPairs[i].flag == 1 &&
            !line.ReadUiAddress(row.label, row.useCode, settings.*kSystemAddressPairs[i].address))
            return 0;
    }
    return line.Finish() ? 1 : 0;
}

int CProjectDatFile::WriteTriggerBlock(const ProjectTriggerSetting& trigger, CCsvFile& file)
{
    file.WriteTextIdField(kTriggerCaption);
    if (trigger.EnableFlag() == 1)
    {
        const auto kind = static_cast<int32_t>(trigger.m_Condition.m_ConditionKind);
        CString number;
        number.Format("%lu", static_cast<unsigned long>(trigger.ScriptNumber()));
        if (SettingsTableLine::WriteUiPair(file, TXT_UI_SER_SETTINGS_SCRIPT, number) &&
            SettingsTableLine::WriteUiPair(file, TXT_UI_SER_SETTINGS_TITLE, TriggerKindText(kind)))
        {
            FigureTextRecord condition;
            if (HasCondition(kind))
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION,
                           trigger.m_Condition.ConditionHandle(), Lp(&condition));
            if (kind == 0 || HasCondition(kind))
                SettingsTableLine::WriteUiPair(file, kConditionLabel, condition.m_FirstConditionText);
        }
    }
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadTriggerBlock(ProjectTriggerSetting& trigger, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    if (!line.CheckCaption(kTriggerCaption))
        return 0;
    if (trigger.EnableFlag() != 1)
        return line.Finish() ? 1 : 0;
    uint32_t number = 0;
    if (!line.CheckUiLabel(TXT_UI_SER_SETTINGS_SCRIPT) || !line.ReadUnsigned(number))
        return 0;
    DataBlockRecord script;
    script.m_ScriptNumber = number;
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, Lp(&script)) == 0)
        return Refused(line, TXT_MSG_SER_SCRIPT_NUMBER);
    trigger.m_ScriptNumber = number;
    CString name, text;
    if (!line.CheckUiLabel(TXT_UI_SER_SETTINGS_TITLE) || !line.ReadText(name))
        return 0;
    const int32_t kind = ParseTriggerKind(name);
    trigger.m_Condition.m_ConditionKind = static_cast<uint32_t>(kind);
    if (kind < 0)
        return Refused(line, TXT_MSG_SER_CONDITION_TYPE);
    // The kinds the writer gives no condition cell end the line after their name.
    if (kind != 0 && !HasCondition(kind))
        return line.Finish() ? 1 : 0;
    if (!line.CheckUiLabel(kConditionLabel) || !line.ReadText(text))
        return 0;
    if (kind == 0)
    {
        if (!text.IsEmpty())
            return Refused(line, TXT_MSG_SER_VALUE_NOT_TAKEN);
        trigger.m_Condition.m_ConditionNumbers[0] = 0;
    }
    else
    {
        FigureTextRecord condition;
        condition.m_FirstConditionText = text;
        condition.m_FirstDataType = static_cast<uint32_t>(trigger.m_Condition.m_ModeWord);
        // The trigger-condition library keeps the condition under the handle of the trigger's setting.
        TriggerConditionSetting& setting = trigger.m_Condition;
        const bool kept =
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, Wp(&setting), Lp(&condition)) != 0 &&
            RegisterConditionAddresses(condition) == 1 &&
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, Wp(&setting), Lp(&condition)) != 0;
        if (!kept)
            return Refused(line, TXT_MSG_SER_CONDITION);
    }
    return line.Finish() ? 1 : 0;
}

int CProjectDatFile::WriteAddressListBlock(AddressListSetting& passwords, CCsvFile& file)
{
    file.WriteTextIdField(TXT_UI_SER_SETTINGS_PASSWORDS);
    if (passwords.ListFlag1() == 1)
        SettingsTableLine::WriteUiAddress(file, TXT_UI_SER_SETTINGS_PASSWORD_1, passwords.ListAddress1());
    if (passwords.ListFlag3() == 1)
        SettingsTableLine::WriteUiAddress(file, TXT_UI_SER_SETTINGS_PASSWORD_2, passwords.ListAddress2());
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadAddressListBlock(AddressListSetting& passwords, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    const bool read = line.CheckCaption(TXT_UI_SER_SETTINGS_PASSWORDS) &&
                      (passwords.ListFlag1() != 1 ||
                       line.ReadUiAddress(TXT_UI_SER_SETTINGS_PASSWORD_1, 2, passwords.ListAddress1())) &&
                      (passwords.ListFlag3() != 1 ||
                       line.ReadUiAddress(TXT_UI_SER_SETTINGS_PASSWORD_2, 2, passwords.ListAddress2())) &&
                      line.Finish();
    return read ? 1 : 0;
}

int CProjectDatFile::WriteOptionBlock(const CMessageTextList& messages, CCsvFile& file)
{
    file.WriteTextIdField(kMessageCaption);
    if (messages.m_SwitchByDevice == 1)
        SettingsTableLine::WriteUiAddress(file, kMessageLabel, messages.m_SwitchAddress);
    return file.WriteLineEnd();
}

int CProjectDatFile::ReadOptionBlock(CMessageTextList& messages, CCsvFile& file)
{
    AddressRegistrar addresses(m_registeredHandles);
    SettingsTableLine line(file, addresses);
    const bool read = line.CheckCaption(kMessageCaption) &&
                      (messages.m_SwitchByDevice != 1 || line.ReadUiAddress(kMessageLabel, 6, messages.m_SwitchAddress)) &&
                      line.Finish();
    return read ? 1 : 0;
}

CString CProjectDatFile::AddressToText(uint32_t handle)
{
    return AddressRegistrar::AddressText(handle);
}

uint32_t CProjectDatFile::TextToAddress(const CString& text, int useCode)
{
    return AddressRegistrar(m_registeredHandles).TextToAddress(text, useCode);
}

LRESULT CProjectDatFile::RegisterAddressText(int useCode, const CString& text, uint32_t& handle)
{
    return AddressRegistrar(m_registeredHandles).RegisterText(useCode, text, handle);
}

int CProjectDatFile::RegisterConditionAddresses(FigureTextRecord& condition)
{
    for (int i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& operand = condition.m_FirstTexts[i];
        if (operand.m_Values[0] != TRIGGER_ENTRY_ADDRESS)
            continue;
        uint32_t handle = 0;
        if (RegisterAddressText(0, operand.m_Text, handle) != 1)
            return 0;
        operand.m_Values[1] = static_cast<int32_t>(handle);
    }
    return 1;
}

CString CProjectDatFile::TriggerKindText(int32_t kind)
{
    CString text;
    if (kind >= 0 && kind < kTriggerKinds)
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_PRINT_TEXT, kKindTexts[kind], Lp(&text));
    return text;
}

int32_t CProjectDatFile::ParseTriggerKind(const CString& text)
{
    for (int32_t kind : kKindSearchOrder)
    {
        CString name;
        if (name.LoadString(kKindTexts[kind]) && name == text)
            return kind;
    }
    return -1;
}

void CProjectDatFile::ReleaseRegisteredHandles()
{
    AddressRegistrar(m_registeredHandles).ReleaseAll();
}

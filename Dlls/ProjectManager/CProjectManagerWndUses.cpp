// The project manager's own address, text and script uses: the rebuilds that drop an owner's uses and
// register those of every settings area again, the tag-list move of the settings' address groups, and
// the global script settings dialog that moves the uses of the entries it changes.
#include <algorithm>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/TriggerConditions/TypedTriggerCondition.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Usage kinds: the settings area a reference lies in.
constexpr uint32_t kAlarmTableTextKind = 2;
constexpr uint32_t kTrendChannelKind = 3;
constexpr uint32_t kRecipeKind = 4;
constexpr uint32_t kGlobalScriptKind = 6;
constexpr uint32_t kMessageDefaultKind = 7;
constexpr uint32_t kGlobalTriggerKind = 8;
constexpr uint32_t kOperationLogKind = 12;
constexpr uint32_t kPotentiometerKind = 13;
constexpr uint32_t kAlarmControlKind = 17;
constexpr uint32_t kAlarmTableKind = 18;
constexpr uint32_t kAlarmNotificationKind = 19;
constexpr uint32_t kAlarmExtraKind = 20;
constexpr uint32_t kTrendCommonKind = 21;
constexpr uint32_t kFifthGroupKind = 28;
// The settings' nine group addresses with their kinds: four of the first group, one of the second, two
// of the third, two of the fourth. The tag-list move takes the first seven.
constexpr uint32_t kGroupKinds[] = {14, 14, 14, 14, 15, 16, 16, 25, 25};
constexpr size_t kTagListAddresses = 7;
constexpr uint32_t kReleaseKind = 1;
constexpr uint32_t kTriggerKindWithoutAddress = 7;
constexpr uint32_t kTagNameProtocolKind = 2;
// The screen list's passes that register the uses of the screens' objects again.
constexpr int kRecalculatePass = 0;
constexpr int kPreparePass = 1;
constexpr int kValidatePass = 2;

void TakeAddress(uint32_t handle, uint32_t kind, uint32_t entry = 0, uint32_t index = 0)
{
    SettingUses::Take(UseOwner::DeviceAddresses, handle, kind, entry, index);
}

void TakeText(uint32_t number, uint32_t kind)
{
    SettingUses::Take(UseOwner::MessageTexts, number, kind);
}

// The address of a trigger condition's first item when that item is an address, else 0.
uint32_t FirstTriggerAddress(uint32_t condition)
{
    FigureTextRecord record;
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, condition,
                   reinterpret_cast<LPARAM>(&record)) != 1 ||
        record.m_FirstTexts.GetSize() == 0 || record.m_FirstTexts[0].m_Values[0] != TRIGGER_ENTRY_ADDRESS)
        return 0;
    return static_cast<uint32_t>(record.m_FirstTexts[0].m_Values[1]);
}

uint32_t ConditionNumberOf(const ProjectTriggerSetting& entry)
{
    return entry.m_Condition.ConditionHandle();
}

// The address a global script entry's trigger watches: a project that names controller data by tag
// keeps a condition typed since the project was opened only as the entry's text, any other the
// trigger-condition library holds.
uint32_t TriggerAddressOf(const ProjectTriggerSetting& entry, const ProjectSettings& settings)
{
    if (settings.m_TagProtocolKind == kTagNameProtocolKind && !entry.m_Condition.m_Note.IsEmpty())
        return TypedTriggerCondition::FirstAddress(entry.m_Condition);
    return FirstTriggerAddress(ConditionNumberOf(entry));
}

int EntryCountOf(const LogSettingsTable& table)
{
    return std::min<int>(static_cast<int>(table.m_EntryCount), table.m_Entries.GetSize());
}

} // namespace

// Address groups.

LRESULT CProjectManagerWnd::OnRebuildTagList(WPARAM wParam, LPARAM lParam)
{
    auto* oldSettings = reinterpret_cast<const ProjectSettings*>(wParam);
    auto* newSettings = reinterpret_cast<const ProjectSettings*>(lParam);
    for (size_t i = 0; i < kTagListAddresses; ++i)
    {
        uint32_t oldHandle = oldSettings != nullptr ? oldSettings->SettingsAddress(i) : 0;
        uint32_t newHandle = newSettings != nullptr ? newSettings->SettingsAddress(i) : 0;
        if (m_tagListRegistrationMode == 0)
        {
            SettingUses::Move(UseOwner::DeviceAddresses, oldHandle, newHandle, kGroupKinds[i]);
            continue;
        }
        SettingUses::Release(UseOwner::DeviceAddresses, oldHandle, kReleaseKind);
    }
    if (m_tagListRegistrationMode != 0)
        for (size_t i = 0; i < kTagListAddresses; ++i)
            TakeAddress(newSettings != nullptr ? newSettings->SettingsAddress(i) : 0, kGroupKinds[i]);
    return 1;
}

// Drops every address use and registers those of each settings area again, then the screens' and
// the other components' own uses.
LRESULT CProjectManagerWnd::OnRefreshAll(WPARAM, LPARAM)
{
    RefreshSettingsUses();
    if (m_screenList != nullptr)
        m_screenList->RunScreenObjectPass(0, kRecalculatePass);
    RefreshOwnersUses();
    return 1;
}

// The refresh's first half: every address use dropped, those of each settings area registered again.
void CProjectManagerWnd::RefreshSettingsUses()
{
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CLEAR_ADDRESS_USES, 0, 0);
    for (size_t i = 0; i < sizeof(kGroupKinds) / sizeof(kGroupKinds[0]); ++i)
        TakeAddress(m_settings.SettingsAddress(i), kGroupKinds[i]);
    for (uint32_t handle : m_settings.m_FifthGroupAddresses)
        TakeAddress(handle, kFifthGroupKind);
    RegisterAlarmLogUses();
    RegisterTrendChannelUses();
    RegisterRecipeUses();
    RegisterGlobalTriggerUses();
    if (m_messageDefaults.m_SwitchByDevice == 1)
        TakeAddress(m_messageDefaults.m_SwitchAddress, kMessageDefaultKind);
    RegisterOperationLogUses();
    RegisterPotentiometerUses();
}

// The refresh's last half, after the screens': the other components register the uses they own.
void CProjectManagerWnd::RefreshOwnersUses()
{
    const std::pair<int, UINT> owners[] = {{SLOT_PROTOCOL_MANAGER, WM_PROTO_REREGISTER_ADDRESSES},
                                           {SLOT_SCRIPT_MANAGER, WM_SCRIPT_REREGISTER_ADDRESSES},
                                           {SLOT_USER_MANAGER, WM_SEC_REGISTER_USES},
                                           {SLOT_MESSAGE_MANAGER, WM_MSGM_REFRESH_LANGUAGE_DEVICE},
                                           {SLOT_SOUND_MANAGER, WM_SND_REGISTER_USES}};
    for (const auto& owner : owners)
        SendToSlot(owner.first, owner.second, 0, 0);
    m_settings.m_RefreshText.Empty();
}

// The control, notification (optional ones by their flags) and extra addresses, then the table: the
// first cell of each row in row mode, else every cell with its column.
void CProjectManagerWnd::RegisterAlarmLogUses()
{
    const CellTableSetting& alarms = m_alarmLogSettings;
    for (AlarmLogAddresses::Member address : AlarmLogAddresses::kControl)
        TakeAddress(alarms.*address, kAlarmControlKind);
    for (AlarmLogAddresses::Member address : AlarmLogAddresses::kNotification)
        TakeAddress(alarms.*address, kAlarmNotificationKind);
    for (uint32_t handle : AlarmLogAddresses::OptionalInUse(alarms))
        TakeAddress(handle, kAlarmNotificationKind);
    TakeAddress(alarms.*AlarmLogAddresses::kExtra, kAlarmExtraKind);
    const uint32_t rows = alarms.HeldRowsInUse();
    const uint32_t columns = alarms.AddressColumns();
    for (uint32_t row = 0; row < rows; ++row)
        for (uint32_t column = 0; column < columns; ++column)
            TakeAddress(alarms.Cell(row, column).AddressHandle(), kAlarmTableKind, row + 1, column);
}

// The common address when enabled; of each channel not switched off, its addresses in use.
void CProjectManagerWnd::RegisterTrendChannelUses()
{
    const LogSettingsTable& trend = m_trendChannelSettings;
    if (trend.m_ListFlag1 == 1)
        TakeAddress(trend.m_ListTag, kTrendCommonKind);
    for (int i = 0; i < EntryCountOf(trend); ++i)
    {
        const LogSettings& channel = trend.m_Entries[i];
        if (channel.m_LoggingCode != 0)
            continue;
        const uint32_t entry = static_cast<uint32_t>(i) + 1;
        for (uint32_t handle : TrendChannelAddresses::InUse(channel))
            TakeAddress(handle, kTrendChannelKind, entry);
    }
}

// Each recipe block's references by its use mode (the second before the first when both are used),
// then the addresses of its channels that are not skipped.
void CProjectManagerWnd::RegisterRecipeUses()
{
    CRecipeSettings recipes;
    if (SendOwnRequest(WM_PM_GET_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&recipes)) == 0)
        return;
    uint32_t blocks =
        std::min<uint32_t>(recipes.m_BlocksInUse, static_cast<uint32_t>(recipes.m_Blocks.size()));
    for (uint32_t i = 0; i < blocks; ++i)
    {
        const CRecipeChannelRecord& block = recipes.m_Blocks[i];
        uint32_t entry = i + 1;
        if (block.m_DeviceUseMode == 2 || block.m_DeviceUseMode == 3)
            TakeAddress(block.m_Reference2, kRecipeKind, entry);
        if (block.m_DeviceUseMode == 1 || block.m_DeviceUseMode == 3)
            TakeAddress(block.m_Reference1, kRecipeKind, entry);
        for (uint32_t j = 0; j < block.m_Items.size(); ++j)
            if (block.m_Items[j].m_NotUsed == 0)
                TakeAddress(block.m_Items[j].m_Reference, kRecipeKind, entry, j);
    }
}

// The trigger address of each enabled global script entry whose trigger can carry one.
void CProjectManagerWnd::RegisterGlobalTriggerUses()
{
    const auto& entries = m_settings.m_TriggerTable.m_Entries;
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const ProjectTriggerSetting& entry = entries[i];
        if (entry.EnableFlag() != 1 || entry.m_Condition.m_ConditionKind == kTriggerKindWithoutAddress)
            continue;
        TakeAddress(TriggerAddressOf(entry, m_settings), kGlobalTriggerKind, static_cast<uint32_t>(i) + 1);
    }
}

void CProjectManagerWnd::RegisterOperationLogUses()
{
    const LargeOptionsSetting& log = m_operationLogSettings;
    using namespace OperationLogAddresses;
    for (size_t i = 0; i < kAlwaysUsed; ++i)
        TakeAddress(log.*kHandles[i], kOperationLogKind);
    for (size_t i = 0; i < kOptional; ++i)
        if (log.*kOptionalFlags[i] == 1)
            TakeAddress(log.*kHandles[kAlwaysUsed + i], kOperationLogKind);
}

// In record order: the leading addresses; per group its option address and the extra option
// addresses of its set sub-flags when its option flag is 1, then its main address and its extras.
void CProjectManagerWnd::RegisterPotentiometerUses()
{
    const auto& entries = m_potentiometerSettings.m_Options;
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const OptionsSetting& entry = entries[i];
        const uint32_t number = static_cast<uint32_t>(i) + 1;
        for (int lead = 0; lead < OptionsSetting::kPotentiometerLeads; ++lead)
            TakeAddress(entry.LeadingAddress(lead), kPotentiometerKind, number);
        for (int group = 0; group < OptionsSetting::kPotentiometerGroups; ++group)
        {
            if (entry.GroupOptionFlag(group) == 1)
            {
                TakeAddress(entry.GroupOptionAddress(group), kPotentiometerKind, number);
                for (int sub = 0; sub < 2; ++sub)
                    if (entry.GroupSubFlag(group, sub) == 1)
                        TakeAddress(entry.GroupExtraOptionAddress(group, sub), kPotentiometerKind, number);
            }
            TakeAddress(entry.GroupMainAddress(group), kPotentiometerKind, number);
            for (int sub = 0; sub < 2; ++sub)
                if (entry.GroupSubFlag(group, sub) == 1)
                    TakeAddress(entry.GroupExtraMainAddress(group, sub), kPotentiometerKind, number);
        }
    }
}

// The script uses are dropped, the global scripts' and the screens' registered again; the screen
// list's answer.
LRESULT CProjectManagerWnd::OnRegisterScriptUses(WPARAM, LPARAM)
{
    return RegisterStationScriptUses(m_settings.m_TriggerTable.m_Entries.GetSize());
}

// The older builds keep one host station entry: the others' scripts are no uses of theirs.
LRESULT CProjectManagerWnd::OnResetHostStation(WPARAM, LPARAM)
{
    return RegisterStationScriptUses(1);
}

LRESULT CProjectManagerWnd::RegisterStationScriptUses(int stations)
{
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_CLEAR_USES, 0, 0);
    const auto& entries = m_settings.m_TriggerTable.m_Entries;
    for (int i = 0; i < entries.GetSize() && i < stations; ++i)
        SettingUses::Take(UseOwner::Scripts, entries[i].ScriptNumber(), kGlobalScriptKind);
    return m_screenList != nullptr ? m_screenList->RunScreenObjectPass(0, kPreparePass) : 0;
}

// The text uses are dropped; the alarm-log table's and the trend channels' registered again (a
// channel's own text once per text entry), then the screens'.
LRESULT CProjectManagerWnd::OnRegisterTextUses(WPARAM, LPARAM)
{
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_CLEAR_REFERENCES, 0, 0);
    const CellTableSetting& alarms = m_alarmLogSettings;
    for (uint32_t row = 0; row < alarms.HeldRowsInUse(); ++row)
        for (uint32_t column = 0; column < alarms.m_ColumnCount; ++column)
            TakeText(alarms.Cell(row, column).MessageNumber(), kAlarmTableTextKind);
    for (int i = 0; i < EntryCountOf(m_trendChannelSettings); ++i)
    {
        const LogSettings& channel = m_trendChannelSettings.m_Entries[i];
        if (channel.m_LoggingCode != 0)
            continue;
        // The title's text once with each item's.
        const std::vector<uint32_t> texts = TrendChannelAddresses::TextsInUse(channel);
        for (size_t j = 1; j < texts.size(); ++j)
        {
            TakeText(texts[0], kTrendChannelKind);
            TakeText(texts[j], kTrendChannelKind);
        }
    }
    if (m_screenList != nullptr)
        m_screenList->RunScreenObjectPass(0, kValidatePass);
    return 1;
}

// Runs the dialog on a copy; when confirmed, each entry's trigger address and script use move to the
// edited ones before the copy replaces the settings.
LRESULT CProjectManagerWnd::OnGlobalScriptSettingsDialog(WPARAM, LPARAM)
{
    if (m_series.globalScriptsOnProjectTrigger)
        return RunProjectScriptSheet();
    SixteenEntryTable edited;
    edited.CopyFrom(m_settings.m_TriggerTable);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_GLOBAL_SCRIPT_SETTINGS,
                   reinterpret_cast<LPARAM>(&edited)) != 1)
        return 0;
    MoveGlobalScriptUses(m_settings.m_TriggerTable, edited, kGlobalTriggerKind);
    m_settings.m_TriggerTable.CopyFrom(edited);
    m_modified = 1;
    return 1;
}

// The older series' form: the project script sheet on a copy of the project's trigger setting, which
// replaces it when confirmed. Its trigger address and script use move as a global script entry's do, so
// that the address counts as used and follows an address change before the project is opened again.
LRESULT CProjectManagerWnd::RunProjectScriptSheet()
{
    ProjectTriggerSetting edited;
    edited.CopyFrom(m_settings.m_Trigger);
    // Read before the sheet: it stores the edited condition under the same number.
    const uint32_t watched = TriggerAddressOf(m_settings.m_Trigger, m_settings);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET,
                   reinterpret_cast<LPARAM>(&edited)) != 1)
        return 0;
    SettingUses::Move(UseOwner::DeviceAddresses, watched, TriggerAddressOf(edited, m_settings),
                      kGlobalTriggerKind);
    SettingUses::Move(UseOwner::Scripts, m_settings.m_Trigger.ScriptNumber(), edited.ScriptNumber(),
                      kGlobalScriptKind);
    m_settings.m_Trigger.CopyFrom(edited);
    m_modified = 1;
    return 1;
}

// Each entry's trigger address and script use move from current to edited.
void CProjectManagerWnd::MoveGlobalScriptUses(const SixteenEntryTable& current, const SixteenEntryTable& edited,
                                              uint32_t addressKind)
{
    const int entries = std::min(current.m_Entries.GetSize(), edited.m_Entries.GetSize());
    for (int i = 0; i < entries; ++i)
    {
        SettingUses::Move(UseOwner::DeviceAddresses, TriggerAddressOf(current.m_Entries[i], m_settings),
                          TriggerAddressOf(edited.m_Entries[i], m_settings), addressKind);
        SettingUses::Move(UseOwner::Scripts, current.m_Entries[i].ScriptNumber(), edited.m_Entries[i].ScriptNumber(),
                          kGlobalScriptKind);
    }
}

// The checks before saving and transfer: the model's limits, which the save only warns about and
// the transfer refuses, and the completeness of every switched-on function.
#include <algorithm>
#include <iterator>
#include <memory>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/HostKinds.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageBox.h"
#include "ProjectStatistics.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SettingsAddressPairs.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kFlagOn = 1;
constexpr int32_t kScriptAddressLimit = 256;

// A model without the limit sets none.
bool AskLimit(UINT request, int32_t& limit)
{
    return SendToSlot(SLOT_PROJECT_DB, request, 0, reinterpret_cast<LPARAM>(&limit)) == 1;
}

bool IsIncomplete(uint32_t flag, uint32_t member)
{
    return flag == kFlagOn && member == 0;
}

int ShowLimitBox(UINT textNumber, int32_t count, int32_t limit, UINT style)
{
    CString format, text;
    FetchMessageText(textNumber, format);
    text.Format(format, count, limit);
    return AfxMessageBox(text, style);
}

int ShowError(UINT textNumber)
{
    AfxMessageBox(MessageBoxText(textNumber), MB_OK | MB_ICONERROR);
    return 0;
}

// The refusal names the settings area that holds the function, and its field where the check knows it,
// so that the user knows where to mend it; a field of one channel is named with the channel's number.
int ShowIncomplete(UINT message, const CProjectManagerWnd::FunctionPlace& place)
{
    CString format, area, field, text;
    FetchUiText(place.area, area);
    if (place.field == 0)
    {
        FetchMessageText(TXT_MSG_PROJECT_INCOMPLETE, format);
        text.Format(format, static_cast<LPCSTR>(area));
    }
    else if (place.channel != 0)
    {
        FetchMessageText(TXT_MSG_PROJECT_CHANNEL_INCOMPLETE, format);
        FetchUiText(place.field, field);
        text.Format(format, static_cast<LPCSTR>(field), static_cast<unsigned>(place.channel), static_cast<LPCSTR>(area));
    }
    else
    {
        FetchMessageText(message, format);
        FetchUiText(place.field, field);
        text.Format(format, static_cast<LPCSTR>(field), static_cast<LPCSTR>(area));
    }
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}

// The refusal of a project whose scripts do not all compile names the lowest-numbered script that does
// not, so that the user knows which to open.
int ShowScriptNotCompiled()
{
    ScriptItemList scripts;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_ALL, 0, reinterpret_cast<LPARAM>(&scripts));
    const ScriptItemRecord* first = nullptr;
    for (int i = 0; i < scripts.GetCount(); ++i)
    {
        const ScriptItemRecord& script = scripts.At(i);
        if (script.m_CompiledFlag == 0 && (first == nullptr || script.m_ScriptNumber < first->m_ScriptNumber))
            first = &script;
    }
    if (first == nullptr)
        return ShowError(TXT_MSG_SCRIPTS_NOT_COMPILED);
    CString format, text;
    FetchMessageText(TXT_MSG_SCRIPT_NOT_COMPILED_NAMED, format);
    text.Format(format, static_cast<unsigned>(first->m_ScriptNumber), static_cast<LPCSTR>(first->m_Name));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}

// Whether the device manager takes the address of the handle for a field of the kind, as the settings
// page checks the field's text.
bool TakesAddressOfKind(uint32_t handle, int32_t kind)
{
    AddressTextRequest request;
    request.m_Usage = kind;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&request.m_AddressText)) ==
            0 ||
        request.m_AddressText.IsEmpty())
        return true; // an address the device manager cannot name is no kind to refuse
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) > 0;
}

// Every running communication's trigger condition is described and checked; false at the first
// refusal.
bool ProtocolTriggersValid()
{
    ProjectArraySetting table;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&table));
    for (INT_PTR p = 0; p < table.m_Interfaces.GetSize(); ++p)
    {
        auto* protocol = static_cast<CommInterfaceSetting*>(table.m_Interfaces[p]);
        for (INT_PTR c = 0; protocol != nullptr && c < protocol->m_UserComms.GetSize(); ++c)
        {
            auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[c]);
            if (command == nullptr || command->Enabled() == 0)
                continue;
            FigureTextRecord check;
            if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, command->m_Trigger.ConditionHandle(),
                           reinterpret_cast<LPARAM>(&check)) == 0 ||
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION,
                           reinterpret_cast<WPARAM>(&command->m_Trigger), reinterpret_cast<LPARAM>(&check)) == 0)
                return false;
        }
    }
    return true;
}
} // namespace

// The status address takes a word, the operation control and screen number addresses a word that can be
// written, the backlight address a bit, as the System page checks them; the operation control and the
// backlight only under a host type that has them.
const CProjectManagerWnd::SystemField CProjectManagerWnd::kSystemFields[4] = {
    {{TXT_UI_CHECK_AREA_SYSTEM, TXT_UI_CHECK_FIELD_STATUS}, 6},
    {{TXT_UI_CHECK_AREA_SYSTEM, TXT_UI_CHECK_FIELD_OPERATION_CONTROL}, 2, true},
    {{TXT_UI_CHECK_AREA_SYSTEM, TXT_UI_CHECK_FIELD_SCREEN_NUMBER}, 2},
    {{TXT_UI_CHECK_AREA_SYSTEM, TXT_UI_CHECK_FIELD_BACKLIGHT}, 5, true},
};

// Under a host type without the operation control and the backlight the System page shows both
// switched off and greyed and stores them off on OK: a switch a file still holds on there (an older
// project converted) counts as off, so that no check refuses a function the user can neither see nor
// set. A database that names no kind leaves every function offered, as the page does.
std::array<std::pair<uint32_t, uint32_t>, 4> CProjectManagerWnd::OfferedSystemPairs() const
{
    const auto s = SettingsAddressPairs::ValuesOf(m_settings);
    CString hostType = m_settings.m_ProtocolName;
    int32_t kind = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_KIND, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&kind));
    const bool controlAddresses = HostKindOffersControlAddresses(kind);
    std::array<std::pair<uint32_t, uint32_t>, 4> pairs;
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = kSystemFields[i].byHostKind && !controlAddresses ? std::pair<uint32_t, uint32_t>(0, 0)
                                                                     : s[SettingsAddressPairs::kFirstGroup + i];
    return pairs;
}

// The first warning's Cancel ends the save without the second.
int CProjectManagerWnd::ConfirmSaveLimits()
{
    return FillStatisticsAndCompare(true, MB_OKCANCEL | MB_ICONWARNING);
}

// Counts above the model's first two limits: a warning whose OK goes on (save), or an error (transfer).
int CProjectManagerWnd::FillStatisticsAndCompare(bool forSave, UINT style)
{
    ProjectStatistics statistics;
    if (m_screenList != nullptr && m_screenList->FillScreenStatistics(statistics) != 1 && !forSave)
        return 0;
    const struct
    {
        UINT request;
        UINT text;
        int32_t count;
    } limits[] = {{WM_PDB_GET_SCREEN_TOTAL_LIMIT, TXT_MSG_LIMIT_1_EXCEEDED, statistics.m_ScreenCount},
                  {WM_PDB_GET_PART_TOTAL_LIMIT, TXT_MSG_LIMIT_2_EXCEEDED, statistics.m_PartCount}};
    for (const auto& limit : limits)
    {
        int32_t value = 0;
        if (!AskLimit(limit.request, value) || value >= limit.count)
            continue;
        if (ShowLimitBox(limit.text, limit.count, value, style) != IDOK || !forSave)
            return 0;
    }
    return 1;
}

// Every channel that is on: its flagged addresses in the order their uses are registered (the limit
// address among them), and the sampling address of the event-sampled kinds 1 and 2.
uint32_t CProjectManagerWnd::FirstIncompleteTrendChannel() const
{
    return FirstTrendChannelOnFailing(
        [](const LogSettings& channel)
        {
            for (const TrendChannelAddresses::Stored& address : TrendChannelAddresses::Flagged(channel))
                if (address.m_Used && address.m_Handle == 0)
                    return true;
            return TrendChannelAddresses::IsEventSampled(channel) && channel.m_EventTag == 0;
        });
}

// The first switched-on function without its address, as the texts that name the settings area a user
// mends it in and its field; area 0 when every function is complete. The order is the check's: three
// addresses of the first group, the alarm log's four control addresses, the first group's fourth, the
// fifth group's three, the alarm log's table, the trend channels, the second group's address and the
// trend channels' common one, the recipes, and the two blocking flags.
CProjectManagerWnd::FunctionPlace CProjectManagerWnd::FirstIncompleteFunction() const
{
    using Pairs = SettingsAddressPairs;
    const auto s = Pairs::ValuesOf(m_settings);
    const auto system = OfferedSystemPairs();
    const CellTableSetting& a = m_alarmLogSettings;
    const struct
    {
        std::pair<uint32_t, uint32_t> pair;
        FunctionPlace place;
    } pairs[] = {{system[0], kSystemFields[0].place},
                 {system[1], kSystemFields[1].place},
                 {system[2], kSystemFields[2].place},
                 {{a.m_AlarmTag1Enabled, a.m_AlarmTag1}, {TXT_UI_CHECK_AREA_ALARM_LOG, TXT_UI_CHECK_FIELD_ALARM_ADDRESS_1}},
                 {{a.m_AlarmTag2Enabled, a.m_AlarmTag2}, {TXT_UI_CHECK_AREA_ALARM_LOG, TXT_UI_CHECK_FIELD_ALARM_ADDRESS_2}},
                 {{a.m_AlarmTag3Enabled, a.m_AlarmTag3}, {TXT_UI_CHECK_AREA_ALARM_LOG, TXT_UI_CHECK_FIELD_ALARM_ADDRESS_3}},
                 {{a.m_AlarmTag4Enabled, a.m_AlarmTag4}, {TXT_UI_CHECK_AREA_ALARM_LOG, TXT_UI_CHECK_FIELD_ALARM_ADDRESS_4}},
                 {system[3], kSystemFields[3].place},
                 {s[Pairs::kFifthGroup], {TXT_UI_CHECK_AREA_PROJECT_SETTINGS, 0}},
                 {s[Pairs::kFifthGroup + 1], {TXT_UI_CHECK_AREA_PROJECT_SETTINGS, 0}},
                 {s[Pairs::kFifthGroup + 2], {TXT_UI_CHECK_AREA_PROJECT_SETTINGS, 0}}};
    for (const auto& p : pairs)
        if (IsIncomplete(p.pair.first, p.pair.second))
            return p.place;
    if (const uint32_t channel = FirstIncompleteAlarmChannel(m_alarmLogSettings.InRowMode()))
        return {TXT_UI_CHECK_AREA_ALARM_LOG, TXT_UI_CHECK_FIELD_ALARM_CHANNEL, channel};
    if (const uint32_t channel = FirstIncompleteTrendChannel())
        return {TXT_UI_CHECK_AREA_TREND_CHANNELS, TXT_UI_CHECK_FIELD_TREND_CHANNEL, channel};
    const auto secondGroup = s[Pairs::kSecondGroup];
    if (IsIncomplete(secondGroup.first, secondGroup.second))
        return {TXT_UI_CHECK_AREA_MEMORY_CARD, TXT_UI_CHECK_FIELD_MEMORY_CARD};
    if (IsIncomplete(m_trendChannelSettings.m_ListFlag1, m_trendChannelSettings.m_ListTag))
        return {TXT_UI_CHECK_AREA_TREND_CHANNELS, TXT_UI_CHECK_FIELD_TREND_SHARED_BIT};
    if (m_recipeWindow != nullptr && m_recipeWindow->CheckRecipeReferences() != 1)
        return {TXT_UI_CHECK_AREA_RECIPES, 0};
    if (m_settings.m_TransferBlockFlags[0] == 1 || m_settings.m_TransferBlockFlags[1] == 1)
        return {TXT_UI_CHECK_AREA_PROJECT_SETTINGS, 0};
    return {};
}

UINT CProjectManagerWnd::FirstIncompleteArea() const
{
    return FirstIncompleteFunction().area;
}

// The first switched-on address of the System page whose kind its field does not take (a bit address
// where a word is wanted), checked as the page checks it; area 0 when there is none.
CProjectManagerWnd::FunctionPlace CProjectManagerWnd::FirstSystemAddressOfWrongKind() const
{
    // A project of named tags checks its texts in the device manager's tag mode, which a page switches
    // on around its check: its addresses are left to the pages.
    constexpr uint32_t kPlainAddresses = 1;
    if (m_settings.m_TagProtocolKind != kPlainAddresses)
        return {};
    const auto system = OfferedSystemPairs();
    for (size_t i = 0; i < std::size(kSystemFields); ++i)
    {
        const auto& pair = system[i];
        if (pair.first == kFlagOn && pair.second != 0 && !TakesAddressOfKind(pair.second, kSystemFields[i].kind))
            return kSystemFields[i].place;
    }
    return {};
}

int CProjectManagerWnd::CheckProjectComplete(UINT* incompleteArea)
{
    const UINT area = FirstIncompleteArea();
    if (incompleteArea != nullptr)
        *incompleteArea = area;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COLLECT_ADDRESSES, 0, 0);
    int32_t scriptAddresses = 0;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_ADDRESS_COUNT, 0, reinterpret_cast<LPARAM>(&scriptAddresses));
    m_settings.m_ScriptCountFlag = scriptAddresses > kScriptAddressLimit ? 1 : 0;
    return area == 0 ? 1 : 0;
}

int CProjectManagerWnd::CheckTransferReady()
{
    if (CheckProjectComplete() == 0)
        return ShowIncomplete(TXT_MSG_PROJECT_FIELD_INCOMPLETE, FirstIncompleteFunction());
    const FunctionPlace wrongKind = FirstSystemAddressOfWrongKind();
    if (wrongKind.area != 0)
        return ShowIncomplete(TXT_MSG_PROJECT_ADDRESS_KIND_WRONG, wrongKind);
    if (FillStatisticsAndCompare(false, MB_OK | MB_ICONERROR) == 0)
        return 0;
    int32_t compiled = 0;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_ALL_COMPILED, 0, reinterpret_cast<LPARAM>(&compiled));
    if (compiled == 0)
        return ShowScriptNotCompiled();
    int32_t memoryLimit = 0;
    if (AskLimit(WM_PDB_GET_MEMORY_LIMIT, memoryLimit) &&
        static_cast<int64_t>(memoryLimit) < static_cast<int64_t>(m_settings.m_LimitThreeValue))
        return ShowError(TXT_MSG_LIMIT_3_EXCEEDED);
    if (m_settings.m_ScriptCountFlag != 0)
    {
        CString text, caption;
        FetchMessageText(TXT_MSG_SCRIPT_ADDRESSES_EXCEEDED, text);
        FetchMessageText(TXT_MSG_SCRIPT_ADDRESSES_CAPTION, caption);
        AfxShowMessageBox(MainWindow(), text, caption, MB_OK | MB_ICONERROR, 0);
        return 0;
    }
    if (!ProtocolTriggersValid())
        return ShowError(TXT_MSG_TRIGGER_CONDITION_INVALID);
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CHECK_LINK_AREA_ADDRESSES, 0, 0) != 1)
        return ShowError(TXT_MSG_LINK_AREAS_INVALID);
    return 1;
}

// The project checks: the address check whose outcome the project tree shows as error flags per
// settings area, the trigger conditions' internal-word count, and whether a project's format is newer
// than 3.3.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SettingsAddressPairs.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kFlagOn = 1;
constexpr uint32_t kTriggerKindNone = 0;
constexpr uint32_t kTriggerKindBitOn = 4;
constexpr uint32_t kTriggerKindBitOff = 5;
constexpr uint32_t kTriggerKindCondition = 7;
constexpr int kTriggerWordLimit = 100;
constexpr double kNewTransferFormat = 3.3;
constexpr LPARAM kRefreshAfterCheck = 2;

// The device manager lists the address among the faulty ones.
bool IsReported(uint32_t handle)
{
    return handle != 0 && SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_FOREIGN_ADDRESS, handle, 0) == 1;
}

// Switched on and not set, or reported.
bool IsFaulty(uint32_t enabled, uint32_t handle)
{
    return (enabled == kFlagOn && handle == 0) || IsReported(handle);
}

bool CountsAsInternalWord(int32_t number)
{
    return (number >= 1 && number <= 111) || (number >= 128 && number <= 239);
}

// Conditions of these data types take two internal words per item.
int WordsPerItem(uint32_t dataType)
{
    return dataType == 2 || dataType == 3 || dataType == 5 || dataType == 6 ? 2 : 1;
}

bool FetchCondition(uint32_t condition, FigureTextRecord& record)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, condition, reinterpret_cast<LPARAM>(&record)) ==
           1;
}

LRESULT AnswerOf(int slot, UINT message)
{
    int32_t answer = 0;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&answer));
    return answer;
}

// A bit trigger's address is its condition's first item; any address item that is not set or is
// reported fails it (not only the last one looked at).
bool BitTriggerFails(uint32_t conditionNumber)
{
    FigureTextRecord condition;
    if (!FetchCondition(conditionNumber, condition) || condition.m_FirstTexts.GetSize() == 0 ||
        condition.m_FirstTexts[0].m_Values[0] != TRIGGER_ENTRY_ADDRESS)
        return true;
    for (INT_PTR i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        const TextValuesEntry& item = condition.m_FirstTexts[i];
        const uint32_t address = static_cast<uint32_t>(item.m_Values[1]);
        if (item.m_Values[0] == TRIGGER_ENTRY_ADDRESS && (address == 0 || IsReported(address)))
            return true;
    }
    return false;
}

bool IsAboveTransferFormat(const CString& versionText)
{
    return std::atof(versionText) > kNewTransferFormat;
}
} // namespace

HWND CProjectManagerWnd::MainWindow()
{
    HWND window = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&window));
    return window;
}

bool CProjectManagerWnd::AnyTrendChannelOnFails(const std::function<bool(const LogSettings&)>& fails) const
{
    return FirstTrendChannelOnFailing(fails) != 0;
}

uint32_t CProjectManagerWnd::FirstTrendChannelOnFailing(const std::function<bool(const LogSettings&)>& fails) const
{
    const LogSettingsTable& trend = m_trendChannelSettings;
    const int count = std::min<int>(static_cast<int>(trend.m_EntryCount), trend.m_Entries.GetSize());
    for (int i = 0; i < count; ++i)
        if (trend.m_Entries[i].m_LoggingCode == 0 && fails(trend.m_Entries[i]))
            return static_cast<uint32_t>(i) + 1;
    return 0;
}

void CProjectManagerWnd::CheckProjectAddresses()
{
    auto& flags = m_settings.m_AddressErrorFlags;
    bool working = true;
    flags[CHECK_AREA_SYSTEM_ADDRESSES] = SystemAddressesFail() ? 1 : 0;
    working = working && flags[CHECK_AREA_SYSTEM_ADDRESSES] == 0;
    bool alarmFails = AlarmLogAddressesFail();
    if (!alarmFails && working)
        alarmFails = FirstIncompleteAlarmChannel(m_alarmLogSettings.InRowMode()) != 0;
    flags[CHECK_AREA_ALARM_LOG] = alarmFails ? 1 : 0;
    working = working && !alarmFails;
    if (working)
        flags[CHECK_AREA_TREND_CHANNELS] = TrendChannelsFail() ? 1 : 0;
    flags[CHECK_AREA_RECIPES] =
        m_recipeWindow != nullptr && m_recipeWindow->CheckRecipeReferences() == 0 ? 1 : 0;
    flags[CHECK_AREA_SECURITY] = AnswerOf(SLOT_USER_MANAGER, WM_SEC_CHECK_ADDRESSES) == 0 ? 1 : 0;
    flags[CHECK_AREA_MESSAGES] = AnswerOf(SLOT_MESSAGE_MANAGER, WM_MSGM_CHECK_LANGUAGE_DEVICE) == 0 ? 1 : 0;
    CheckTriggerAndScripts();
    if (HWND window = MainWindow())
        ::SendMessageA(window, WM_CORE_MAIN_REFRESH_PANES, 0, kRefreshAfterCheck);
}

// The first group's first, third and fourth address, the second group's, the first group's second,
// then the fifth group's three.
bool CProjectManagerWnd::SystemAddressesFail() const
{
    using Pairs = SettingsAddressPairs;
    const auto pairs = Pairs::ValuesOf(m_settings);
    const size_t order[] = {Pairs::kFirstGroup,      Pairs::kFirstGroup + 2,  Pairs::kFirstGroup + 3,
                            Pairs::kSecondGroup,     Pairs::kFirstGroup + 1,  Pairs::kFifthGroup,
                            Pairs::kFifthGroup + 1,  Pairs::kFifthGroup + 2};
    for (size_t position : order)
        if (IsFaulty(pairs[position].first, pairs[position].second))
            return true;
    return false;
}

// The second, third and first control address count only while switched on; the fourth is also
// faulty when reported while off.
bool CProjectManagerWnd::AlarmLogAddressesFail() const
{
    const CellTableSetting& a = m_alarmLogSettings;
    const std::pair<uint32_t, uint32_t> switched[] = {
        {a.m_AlarmTag2Enabled, a.m_AlarmTag2}, {a.m_AlarmTag3Enabled, a.m_AlarmTag3}, {a.m_AlarmTag1Enabled, a.m_AlarmTag1}};
    for (const auto& address : switched)
        if (address.first == kFlagOn && (address.second == 0 || IsReported(address.second)))
            return true;
    return IsFaulty(a.m_AlarmTag4Enabled, a.m_AlarmTag4);
}

// The rows in use (one a channel) are examined, in row mode by the first cell, which holds the row's
// one address, otherwise by every cell whose own state is not 1; an examined cell needs its address.
// The rows past those in use, and a row's other cells in row mode, hold no address the panel reads.
uint32_t CProjectManagerWnd::FirstIncompleteAlarmChannel(bool rowMode) const
{
    const CellTableSetting& table = m_alarmLogSettings;
    const uint32_t columns = rowMode ? std::min(1u, table.m_ColumnCount) : table.m_ColumnCount;
    for (uint32_t row = 0; row < table.HeldRowsInUse(); ++row)
        for (uint32_t column = 0; column < columns; ++column)
        {
            const DeviceAddressRef& cell = table.Cell(row, column);
            if ((rowMode || cell.CellState() != 1) && cell.AddressHandle() == 0)
                return row + 1;
        }
    return 0;
}

// Of every channel that is on: its first address, its sampling address (needed for the event kinds 1
// and 2), then its flagged addresses in the order their uses are registered, each needed while its
// flag is on and the first three also faulty when reported (the limit address, the last of the
// optional ones, is among them); then the common address.
bool CProjectManagerWnd::TrendChannelsFail() const
{
    constexpr size_t kReportedFlagged = 3;
    const bool channelFails = AnyTrendChannelOnFails(
        [](const LogSettings& channel)
        {
            const bool eventSampled = TrendChannelAddresses::IsEventSampled(channel);
            if (channel.m_SourceTag == 0 || IsReported(channel.m_SourceTag) ||
                (eventSampled && channel.m_EventTag == 0) || (!eventSampled && IsReported(channel.m_EventTag)))
                return true;
            const std::vector<TrendChannelAddresses::Stored> flagged =
                TrendChannelAddresses::Flagged(channel);
            for (size_t j = 0; j < flagged.size(); ++j)
                if ((flagged[j].m_Used && flagged[j].m_Handle == 0) ||
                    (j < kReportedFlagged && IsReported(flagged[j].m_Handle)))
                    return true;
            return false;
        });
    return channelFails || IsFaulty(m_trendChannelSettings.m_ListFlag1, m_trendChannelSettings.m_ListTag);
}

// A bit trigger needs its address and its condition's items; a trigger's script must exist.
void CProjectManagerWnd::CheckTriggerAndScripts()
{
    uint32_t& flag = m_settings.m_AddressErrorFlags[CHECK_AREA_TRIGGER_AND_SCRIPTS];
    const ProjectTriggerSetting& trigger = m_settings.m_Trigger;
    if (trigger.EnableFlag() != kFlagOn)
    {
        flag = 0;
        return;
    }
    const uint32_t kind = trigger.m_Condition.m_ConditionKind;
    if (kind == kTriggerKindNone || kind == kTriggerKindCondition)
        flag = 0;
    else if (kind == kTriggerKindBitOn || kind == kTriggerKindBitOff)
        flag = BitTriggerFails(trigger.m_Condition.ConditionHandle()) ? 1 : 0;
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_FLAG, trigger.ScriptNumber(), 0) == 0)
        flag = 1;
}

// The items of kind 1 in the internal-word ranges, two each for the wide data types.
int CProjectManagerWnd::CountTriggerWords(uint32_t conditionNumber) const
{
    FigureTextRecord condition;
    if (!FetchCondition(conditionNumber, condition))
        return 0;
    int words = 0;
    for (INT_PTR i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        const TextValuesEntry& item = condition.m_FirstTexts[i];
        if (item.m_Values[0] == TRIGGER_ENTRY_ADDRESS && CountsAsInternalWord(item.m_Values[1]))
            words += WordsPerItem(condition.DataType());
    }
    return words;
}

LRESULT CProjectManagerWnd::OnCheckTriggerWordLimit(WPARAM wParam, LPARAM)
{
    int count = 0;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_WORDS, reinterpret_cast<WPARAM>(&count),
               m_settings.m_Trigger.ScriptNumber());
    count += CountTriggerWords(m_settings.m_Trigger.m_Condition.ConditionHandle());
    ProjectArraySetting table;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&table));
    for (INT_PTR p = 0; p < table.m_Interfaces.GetSize(); ++p)
        if (const auto* protocol = static_cast<const CommInterfaceSetting*>(table.m_Interfaces[p]))
            for (INT_PTR c = 0; c < protocol->m_UserComms.GetSize(); ++c)
                if (const auto* command = static_cast<const UserCommSetting*>(protocol->m_UserComms[c]))
                    count += CountTriggerWords(command->m_Trigger.ConditionHandle());
    if (count <= kTriggerWordLimit)
        return 1;
    CString text;
    if (wParam == PM_CAPACITY_REFUSE)
    {
        FetchMessageText(TXT_MSG_CAPACITY_EXCEEDED, text);
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return 0;
    }
    CString format;
    FetchMessageText(TXT_MSG_CAPACITY_WARNING, format);
    text.Format(format, count);
    return AfxMessageBox(text, MB_OKCANCEL | MB_ICONWARNING) == IDOK ? 1 : 0;
}

LRESULT CProjectManagerWnd::OnCheckTransferFormat(WPARAM, LPARAM)
{
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    bundle->m_Settings.CopyFrom(m_settings);
    SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.projectHeader, 0, reinterpret_cast<LPARAM>(bundle.get()));
    return IsAboveTransferFormat(m_settings.m_FormatVersionText) ? 1 : 0;
}

LRESULT CProjectManagerWnd::OnCheckFormatVersion(WPARAM wParam, LPARAM)
{
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    bundle->m_Settings.CopyFrom(m_settings);
    const auto* path = reinterpret_cast<const CString*>(wParam);
    if (m_settings.m_ProjectFolder.IsEmpty() && path != nullptr && !path->IsEmpty())
    {
        const int split = path->ReverseFind('\\') + 1;
        bundle->m_Settings.m_ProjectFolder = path->Left(split);
        bundle->m_Settings.m_ProjectName = path->Mid(split);
    }
    SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.projectHeader, 0, reinterpret_cast<LPARAM>(bundle.get()));
    return IsAboveTransferFormat(bundle->m_Settings.m_FormatVersionText) ? 1 : 0;
}

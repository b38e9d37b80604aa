// The address-handle remapping: when the device manager replaced or renumbered registered addresses,
// every address member of the settings the project manager owns takes the new handle, and the holders
// of addresses of their own are told with the same request. Uses are not moved here; the device manager
// keeps them in step itself.
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"

namespace
{
// The settings groups the request's wParam selects; 0 runs every group in the order of RemapAll.
enum RemapGroup : WPARAM
{
    kRemapAll = 0,
    kRemapScreens = 1,
    kRemapScreens2 = 2,
    kRemapProjectSettings = 3,
    kRemapAlarmLog = 4,
    kRemapTrendChannels = 5,
    kRemapRecipes = 6,
    kRemapMessageDefaults = 7,
    kRemapProjectTrigger = 8,
    kRemapProtocols = 9,
    kRemapOperationLog = 10,
    kRemapPotentiometers = 11,
};
constexpr size_t kFirstGroupAddresses = 4; // the first four settings addresses, then the second group's
constexpr size_t kSecondGroupAddress = 4;
constexpr int32_t kTriggerKindWithoutAddress = 7;

void Remap(uint32_t& handle, const AddressHandleMap& handles)
{
    uint32_t mapped = 0;
    if (handle != 0 && handles.Lookup(handle, mapped))
        handle = mapped;
}

template <size_t Count> void RemapAll(std::array<uint32_t, Count>& members, const AddressHandleMap& handles)
{
    for (uint32_t& handle : members)
        Remap(handle, handles);
}
} // namespace

LRESULT CProjectManagerWnd::OnRemapAddressHandles(WPARAM wParam, LPARAM lParam)
{
    m_modified = 1;
    auto* request = reinterpret_cast<DeviceReplacementNotice*>(lParam);
    if (request == nullptr)
        return 0;
    const AddressHandleMap& handles = request->m_Handles;
    switch (wParam)
    {
    case kRemapAll:
        return RemapEveryGroup(*request);
    case kRemapScreens:
    case kRemapScreens2:
        return RemapScreens(*request);
    case kRemapProjectSettings:
        RemapSettingsGroups(handles);
        RemapSecondGroup(handles);
        return 1;
    case kRemapAlarmLog:
        RemapAlarmLogAddresses(handles);
        RemapAlarmLogTable(handles);
        return 1;
    case kRemapTrendChannels:
        RemapTrendChannels(handles);
        return 1;
    case kRemapRecipes:
        return RemapRecipes(handles);
    case kRemapMessageDefaults:
        RemapMessageDefaults(handles);
        return 1;
    case kRemapProjectTrigger:
        RemapProjectTrigger(handles);
        return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REMAP_ADDRESSES, wParam, lParam);
    case kRemapProtocols:
        return SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REMAP_ADDRESSES, wParam, lParam);
    case kRemapOperationLog:
        RemapOperationLog(handles);
        return 1;
    case kRemapPotentiometers:
        RemapPotentiometers(handles);
        return 1;
    default:
        return 1;
    }
}

// Every group in its order; the answer is that of the last component told.
LRESULT CProjectManagerWnd::RemapEveryGroup(DeviceReplacementNotice& request)
{
    const AddressHandleMap& handles = request.m_Handles;
    const WPARAM wParam = kRemapAll;
    const LPARAM lParam = reinterpret_cast<LPARAM>(&request);
    RemapSettingsGroups(handles);
    RemapAlarmLogAddresses(handles);
    RemapSecondGroup(handles);
    RemapMessageDefaults(handles);
    RemapAlarmLogTable(handles);
    RemapTrendChannels(handles);
    RemapScreens(request);
    RemapRecipes(handles);
    RemapProjectTrigger(handles);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REMAP_ADDRESSES, wParam, lParam);
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REMAP_ADDRESSES, wParam, lParam);
    const LRESULT answer = SendToSlot(SLOT_USER_MANAGER, WM_SEC_REMAP_ADDRESSES, wParam, lParam);
    RemapOperationLog(handles);
    RemapPotentiometers(handles);
    Remap(m_movieSettings.m_ControlAddress, handles);
    return answer;
}

// The screens the notice names take the new handles into their objects.
LRESULT CProjectManagerWnd::RemapScreens(DeviceReplacementNotice& request)
{
    return m_screenList != nullptr ? m_screenList->RemapScreenObjects(request) : 0;
}

// Called, not sent: the recipe window sees this window's messages first, so a handler of its own for
// the request would take it from this one. Its channels go into the next save.
LRESULT CProjectManagerWnd::RemapRecipes(const AddressHandleMap& handles)
{
    if (m_recipeWindow == nullptr)
        return 0;
    m_recipeWindow->RemapRecipeReferences(handles);
    m_recipeWindow->SetModifiedFlag(1);
    return 1;
}

// The first group's four addresses and the fifth group's three; the third and fourth groups keep
// theirs whatever the map holds.
void CProjectManagerWnd::RemapSettingsGroups(const AddressHandleMap& handles)
{
    for (size_t i = 0; i < kFirstGroupAddresses; ++i)
        Remap(m_settings.SettingsAddress(i), handles);
    RemapAll(m_settings.m_FifthGroupAddresses, handles);
}

void CProjectManagerWnd::RemapSecondGroup(const AddressHandleMap& handles)
{
    Remap(m_settings.SettingsAddress(kSecondGroupAddress), handles);
}

void CProjectManagerWnd::RemapAlarmLogAddresses(const AddressHandleMap& handles)
{
    using namespace AlarmLogAddresses;
    for (Member address : kControl)
        Remap(m_alarmLogSettings.*address, handles);
    for (Member address : kNotification)
        Remap(m_alarmLogSettings.*address, handles);
    for (Member address : kOptional)
        Remap(m_alarmLogSettings.*address, handles);
    Remap(m_alarmLogSettings.*kExtra, handles);
}

void CProjectManagerWnd::RemapAlarmLogTable(const AddressHandleMap& handles)
{
    for (int i = 0; i < m_alarmLogSettings.m_Cells.GetSize(); ++i)
        Remap(m_alarmLogSettings.m_Cells.ElementAt(i).AddressHandle(), handles);
}

// A switched-off channel keeps its old handles.
void CProjectManagerWnd::RemapTrendChannels(const AddressHandleMap& handles)
{
    for (int i = 0; i < m_trendChannelSettings.m_Entries.GetSize(); ++i)
    {
        LogSettings& channel = m_trendChannelSettings.m_Entries.ElementAt(i);
        if (channel.m_LoggingCode != 0)
            continue;
        for (uint32_t* handle : TrendChannelAddresses::Members(channel))
            Remap(*handle, handles);
    }
    Remap(m_trendChannelSettings.m_ListTag, handles);
}

// The message manager's default format, fetched, rewritten and handed back.
void CProjectManagerWnd::RemapMessageDefaults(const AddressHandleMap& handles)
{
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&m_messageDefaults), 0);
    Remap(m_messageDefaults.m_SwitchAddress, handles);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&m_messageDefaults),
               MSGM_LANGUAGES_PARTIAL);
}

// The project trigger's condition, then those of the global script entries, each condition once: the
// older series keep the project trigger in the first entry too, and a condition remapped twice would
// move on along a shift's chain of handles. The answer is the project trigger's.
LRESULT CProjectManagerWnd::RemapProjectTrigger(const AddressHandleMap& handles)
{
    std::set<uint32_t> done;
    const LRESULT answer = RemapTriggerCondition(m_settings.m_Trigger, handles, done);
    auto& entries = m_settings.m_TriggerTable.m_Entries;
    for (int i = 0; i < entries.GetSize(); ++i)
        RemapTriggerCondition(entries.ElementAt(i), handles, done);
    return answer;
}

// A trigger's condition when its first item is an address of the map: the item takes the new handle
// and its address text, and the condition is stored again.
LRESULT CProjectManagerWnd::RemapTriggerCondition(ProjectTriggerSetting& trigger,
                                                  const AddressHandleMap& handles, std::set<uint32_t>& done)
{
    if (trigger.EnableFlag() != 1 || trigger.m_Condition.m_ConditionKind == kTriggerKindWithoutAddress)
        return 1;
    if (!done.insert(trigger.m_Condition.ConditionHandle()).second)
        return 1;
    FigureTextRecord condition;
    const LRESULT fetched = SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION,
                                       trigger.m_Condition.ConditionHandle(), reinterpret_cast<LPARAM>(&condition));
    if (fetched != 1)
        return fetched;
    uint32_t mapped = 0;
    if (condition.m_FirstTexts.GetSize() == 0 || condition.m_FirstTexts[0].m_Values[0] != TRIGGER_ENTRY_ADDRESS ||
        !handles.Lookup(static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[1]), mapped))
        return 0;
    TextValuesEntry& item = condition.m_FirstTexts.ElementAt(0);
    item.m_Values[1] = static_cast<int32_t>(mapped);
    item.m_Text.Empty();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, mapped, reinterpret_cast<LPARAM>(&item.m_Text));
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE,
               reinterpret_cast<LPARAM>(&condition));
    // The library keeps the condition under the number of the condition setting it is given.
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION,
                      reinterpret_cast<WPARAM>(&trigger.m_Condition), reinterpret_cast<LPARAM>(&condition));
}

void CProjectManagerWnd::RemapOperationLog(const AddressHandleMap& handles)
{
    for (uint32_t LargeOptionsSetting::*handle : OperationLogAddresses::kHandles)
        Remap(m_operationLogSettings.*handle, handles);
}

void CProjectManagerWnd::RemapPotentiometers(const AddressHandleMap& handles)
{
    auto& entries = m_potentiometerSettings.m_Options;
    for (int i = 0; i < entries.GetSize(); ++i)
        for (uint32_t* word : entries.ElementAt(i).PotentiometerAddresses())
            Remap(*word, handles);
}

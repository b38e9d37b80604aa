// The trend-chart channel settings: the dialog edits a copy; when it confirms, every channel on in the
// copy has its address texts resolved into handles by the device manager, and the address and text uses
// move from the stored channels to the edited ones before the copy replaces the stored record. The
// common address moves as a request of its own too (normal mode); the dialog runs it in compare mode.
#include <algorithm>
#include <vector>

#include "CProjectManagerWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr uint32_t kTrendChannelKind = 3;
constexpr uint32_t kTrendCommonKind = 21;
constexpr int32_t kNormalMode = 1;
constexpr int32_t kCompareMode = 0;
constexpr uint32_t kEventBitSampling = 1;
// The record's text lists by the address they name (one text per channel).
constexpr int kMainTexts = 0;
constexpr int kTypeTexts = 1;
constexpr int kListTexts = 2;
constexpr int kSecondTexts = 3;
// The device filter kinds the texts are resolved with.
constexpr int32_t kPlainAddress = 0;
constexpr int32_t kEventBitAddress = 3;
constexpr int32_t kEventWordAddress = 1;
constexpr int32_t kListAddress = 6;

// 0 for an empty text or one the device manager does not know.
uint32_t ResolveAddressText(const CString& text, int32_t usage)
{
    if (text.IsEmpty())
        return 0;
    AddressTextRequest request;
    request.m_Usage = usage;
    request.m_AddressText = text;
    AddressHandle handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&handle)) != 1)
        return 0;
    return handle;
}

// A list without a text for the channel leaves its handle as it is: the dialog did not name it.
void ResolveInto(uint32_t& handle, const CStringArray& texts, int channel, int32_t usage)
{
    if (channel < texts.GetSize())
        handle = ResolveAddressText(texts[channel], usage);
}

std::vector<uint32_t> TextsOf(const LogSettings& channel, bool on)
{
    return on ? TrendChannelAddresses::TextsInUse(channel) : std::vector<uint32_t>();
}
} // namespace

// wParam PM_TREND_CHANNEL_CHOSEN_MODE: lParam (16-bit) receives the channel chosen in the dialog.
LRESULT CProjectManagerWnd::OnTrendChannelSettingsDialog(WPARAM wParam, LPARAM lParam)
{
    m_trendChannelSettings.m_AlarmLogEntryCount = m_alarmLogSettings.m_AlarmLogEntryCount;
    LogSettingsTable edited(m_trendChannelSettings);
    const LRESULT answer =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TREND_CHART_CHANNEL_SETTINGS, Ptr(&edited));
    if (answer != IDOK)
        return answer;
    const int channels = std::min(m_trendChannelSettings.m_Entries.GetSize(), edited.m_Entries.GetSize());
    std::vector<int> switchedOff;
    for (int i = 0; i < channels; ++i)
    {
        if (m_trendChannelSettings.m_Entries[i].m_LoggingCode == 0 && edited.m_Entries[i].m_LoggingCode != 0)
            switchedOff.push_back(i);
        MoveTrendChannelUses(m_trendChannelSettings.m_Entries[i], edited, i);
    }
    auto* chosen = reinterpret_cast<uint16_t*>(lParam);
    if (wParam == PM_TREND_CHANNEL_CHOSEN_MODE && chosen != nullptr)
        *chosen = static_cast<uint16_t>(edited.m_SelectedChannel);
    m_trendRegistrationMode = kCompareMode;
    UpdateTrendChannelReferences(m_trendChannelSettings, edited);
    m_trendRegistrationMode = kNormalMode;
    m_trendChannelSettings = edited;
    // The channel's assignment keeps the sampling words of a method it does not copy: a channel switched
    // off keeps no address there either.
    for (int i : switchedOff)
        for (uint32_t* handle : TrendChannelAddresses::Members(m_trendChannelSettings.m_Entries.ElementAt(i)))
            *handle = 0;
    m_modified = 1;
    return answer;
}

// A channel on in the copy takes the handles of its texts; then one switched on takes its uses, one
// switched off releases them and keeps no address, and one on before and after moves those that
// changed (its type, optional and list addresses too, so that no use stays on an address it left).
void CProjectManagerWnd::MoveTrendChannelUses(const LogSettings& stored, LogSettingsTable& edited, int index)
{
    LogSettings& channel = edited.m_Entries.ElementAt(index);
    const bool wasOn = stored.m_LoggingCode == 0;
    const bool isOn = channel.m_LoggingCode == 0;
    if (!wasOn && !isOn)
        return;
    if (isOn)
        ResolveTrendChannelTexts(edited, index);
    const uint32_t entry = static_cast<uint32_t>(index) + 1;
    TrendChannelAddresses::MoveAddressUses(stored, channel, kTrendChannelKind, entry);
    SettingUses::MoveEach(UseOwner::MessageTexts, TextsOf(stored, wasOn), TextsOf(channel, isOn), kTrendChannelKind,
                          entry);
}

void CProjectManagerWnd::ResolveTrendChannelTexts(LogSettingsTable& edited, int index)
{
    LogSettings& channel = edited.m_Entries.ElementAt(index);
    ResolveInto(channel.m_SourceTag, edited.m_TextLists[kMainTexts], index, kPlainAddress);
    ResolveInto(channel.m_Control1Tag, edited.m_TextLists[kSecondTexts], index, kPlainAddress);
    if (TrendChannelAddresses::IsEventSampled(channel))
        ResolveInto(channel.m_EventTag, edited.m_TextLists[kTypeTexts], index,
                    channel.m_SamplingMethod == kEventBitSampling ? kEventBitAddress : kEventWordAddress);
    ResolveInto(channel.m_OutputTag1, edited.m_TextLists[kListTexts], index, kListAddress);
}

LRESULT CProjectManagerWnd::OnUpdateTrendChannelReferences(WPARAM wParam, LPARAM lParam)
{
    auto* old = reinterpret_cast<const LogSettingsTable*>(wParam);
    auto* updated = reinterpret_cast<const LogSettingsTable*>(lParam);
    if (old != nullptr && updated != nullptr)
        UpdateTrendChannelReferences(*old, *updated);
    return 1;
}

void CProjectManagerWnd::UpdateTrendChannelReferences(const LogSettingsTable& old, const LogSettingsTable& updated)
{
    if (m_trendRegistrationMode == kCompareMode)
    {
        SettingUses::Move(UseOwner::DeviceAddresses, old.m_ListTag, updated.m_ListTag, kTrendCommonKind);
        return;
    }
    SettingUses::Release(UseOwner::DeviceAddresses, old.m_ListTag, kTrendChannelKind);
    SettingUses::Take(UseOwner::DeviceAddresses, updated.m_ListTag, kTrendCommonKind);
}

LRESULT CProjectManagerWnd::OnGetTrendChannelSettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<LogSettingsTable*>(lParam);
    if (settings == nullptr)
        return 0;
    *settings = m_trendChannelSettings;
    return 1;
}

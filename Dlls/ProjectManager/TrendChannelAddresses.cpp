#include "TrendChannelAddresses.h"

#include <iterator>

#include "SettingUses.h"

namespace
{
constexpr uint32_t kEventBitSampling = 1;
constexpr uint32_t kEventWordSampling = 2;
constexpr uint32_t kEntryInUse = 0;
constexpr uint32_t kAuxModeByAddress = 2;

uint32_t When(bool used, uint32_t handle)
{
    return used ? handle : 0;
}

// Every address member of a logging entry that the logging-settings file keeps, in the file's order.
std::vector<uint32_t*> StoredEntryMembers(LogSettings& entry)
{
    return {&entry.m_SourceTag,   &entry.m_EventTag,     &entry.m_Control1Tag,  &entry.m_Control2Tag,
            &entry.m_Control3Tag, &entry.m_Control4Tag,  &entry.m_OutputTag1,   &entry.m_OutputTag4,
            &entry.m_OutputTag2,  &entry.m_OutputTag3,   &entry.m_Signal1Tag,   &entry.m_Signal2Tag,
            &entry.m_AuxTag,      &entry.m_AuxValue1Tag, &entry.m_AuxModeTag,   &entry.m_AuxValue2Tag,
            &entry.m_AuxValue3Tag, &entry.m_AuxLimitTag, &entry.m_GroupBitTag};
}

// The addresses a logging entry in use keeps in the logging-settings file, each under the condition by
// which the file stores it as an address: the source, the event address of the event types, the four
// control addresses by their flags, the output addresses (the fourth by its option), the signals by
// theirs, the auxiliary addresses by their flags and modes, and the group bit. The file is where these
// come from when a project is read, so their uses are registered from the same members.
void AppendStoredEntryAddresses(const LogSettings& entry, std::vector<uint32_t>& uses)
{
    const bool inUse = entry.m_LoggingCode == kEntryInUse;
    const auto stored = [inUse](bool condition, uint32_t handle) { return When(inUse && condition, handle); };
    const bool valuesTagged = entry.m_AuxValuesTagged == 1;
    const uint32_t addresses[] = {
        stored(true, entry.m_SourceTag),
        stored(TrendChannelAddresses::IsEventSampled(entry), entry.m_EventTag),
        stored(entry.m_Control1Enabled == 1, entry.m_Control1Tag),
        stored(entry.m_Control2Enabled == 1, entry.m_Control2Tag),
        stored(entry.m_Control3Enabled == 1, entry.m_Control3Tag),
        stored(entry.m_Control4Enabled == 1, entry.m_Control4Tag),
        stored(true, entry.m_OutputTag1),
        stored(entry.m_OutputOption4 == 1, entry.m_OutputTag4),
        stored(true, entry.m_OutputTag2),
        stored(true, entry.m_OutputTag3),
        stored(entry.m_Signal1Enabled == 1, entry.m_Signal1Tag),
        stored(entry.m_Signal2Enabled == 1, entry.m_Signal2Tag),
        stored(entry.m_AuxEnabled == 1, entry.m_AuxTag),
        stored(entry.m_AuxValue1Tagged == 1, entry.m_AuxValue1Tag),
        stored(entry.m_AuxMode == kAuxModeByAddress, entry.m_AuxModeTag),
        stored(valuesTagged && entry.m_AuxFlag1 != 1, entry.m_AuxValue2Tag),
        stored(valuesTagged, entry.m_AuxValue3Tag),
        stored(entry.m_AuxLimitEnabled == 1, entry.m_AuxLimitTag),
        stored(entry.m_GroupBitEnabled == 1, entry.m_GroupBitTag),
    };
    uses.insert(uses.end(), std::begin(addresses), std::end(addresses));
}
} // namespace

bool TrendChannelAddresses::IsEventSampled(const LogSettings& channel)
{
    return channel.m_SamplingMethod == kEventBitSampling || channel.m_SamplingMethod == kEventWordSampling;
}

std::vector<uint32_t> TrendChannelAddresses::InUse(const LogSettings& channel)
{
    std::vector<uint32_t> uses;
    AppendStoredEntryAddresses(channel, uses);
    for (size_t j = 0; j < channel.m_FlaggedAddresses.size(); ++j)
        uses.push_back(channel.m_AddressFlags[j] != 0 ? channel.m_FlaggedAddresses[j] : 0);
    uses.insert(uses.end(), channel.m_FixedAddresses.begin(), channel.m_FixedAddresses.end());
    return uses;
}

std::vector<uint32_t*> TrendChannelAddresses::Members(LogSettings& channel)
{
    std::vector<uint32_t*> members = StoredEntryMembers(channel);
    for (uint32_t& handle : channel.m_FlaggedAddresses)
        members.push_back(&handle);
    for (uint32_t& handle : channel.m_FixedAddresses)
        members.push_back(&handle);
    return members;
}

std::vector<uint32_t> TrendChannelAddresses::TextsInUse(const LogSettings& channel)
{
    std::vector<uint32_t> uses;
    if (channel.m_NumericColumnNames != 1)
        return uses;
    uses.push_back(channel.m_TitleNumber);
    for (int j = 0; j < channel.m_LogItems.GetSize(); ++j)
        uses.push_back(channel.m_LogItems[j].m_ItemNumber);
    return uses;
}

void TrendChannelAddresses::MoveAddressUses(const LogSettings& stored, LogSettings& edited, uint32_t kind,
                                            uint32_t entry)
{
    const bool wasOn = stored.m_LoggingCode == kEntryInUse;
    const bool isOn = edited.m_LoggingCode == kEntryInUse;
    const std::vector<uint32_t> none;
    SettingUses::MoveEach(UseOwner::DeviceAddresses, wasOn ? InUse(stored) : none, isOn ? InUse(edited) : none, kind,
                          entry);
    if (!isOn)
        for (uint32_t* handle : Members(edited))
            *handle = 0;
}

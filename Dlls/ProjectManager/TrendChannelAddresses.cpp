#include "TrendChannelAddresses.h"

#include "SettingUses.h"

namespace
{
constexpr uint32_t kEventBitSampling = 1;
constexpr uint32_t kEventWordSampling = 2;
constexpr uint32_t kEntryInUse = 0;
constexpr uint32_t kAuxModeByAddress = 2;
constexpr uint32_t kFlagOn = 1;
} // namespace

// Every address member of a logging entry that the logging-settings file keeps, in the file's order
// (as Members lists them), each under the condition by which the file stores it as an address: the source,
// the event address of the event types, the four control addresses by their flags, the output addresses (the
// fourth by its option), the signals by theirs, the auxiliary addresses by their flags and modes, and the
// group bit. The file is where these come from when a project is read, so their uses are registered and
// checked from the same members.
std::vector<TrendChannelAddresses::Stored> TrendChannelAddresses::StoredAddresses(const LogSettings& entry)
{
    const bool valuesTagged = entry.m_AuxValuesTagged == kFlagOn;
    return {
        {entry.m_SourceTag, true, false},
        {entry.m_EventTag, IsEventSampled(entry), false},
        {entry.m_Control1Tag, entry.m_Control1Enabled == kFlagOn, true},
        {entry.m_Control2Tag, entry.m_Control2Enabled == kFlagOn, true},
        {entry.m_Control3Tag, entry.m_Control3Enabled == kFlagOn, true},
        {entry.m_Control4Tag, entry.m_Control4Enabled == kFlagOn, true},
        {entry.m_OutputTag1, true, false},
        {entry.m_OutputTag4, entry.m_OutputOption4 == kFlagOn, true},
        {entry.m_OutputTag2, true, false},
        {entry.m_OutputTag3, true, false},
        {entry.m_Signal1Tag, entry.m_Signal1Enabled == kFlagOn, true},
        {entry.m_Signal2Tag, entry.m_Signal2Enabled == kFlagOn, true},
        {entry.m_AuxTag, entry.m_AuxEnabled == kFlagOn, true},
        {entry.m_AuxValue1Tag, entry.m_AuxValue1Tagged == kFlagOn, false},
        {entry.m_AuxModeTag, entry.m_AuxMode == kAuxModeByAddress, false},
        {entry.m_AuxValue2Tag, valuesTagged && entry.m_AuxFlag1 != kFlagOn, false},
        {entry.m_AuxValue3Tag, valuesTagged, false},
        {entry.m_AuxLimitTag, entry.m_AuxLimitEnabled == kFlagOn, true},
        {entry.m_GroupBitTag, entry.m_GroupBitEnabled == kFlagOn, true},
    };
}

bool TrendChannelAddresses::IsEventSampled(const LogSettings& channel)
{
    return channel.m_SamplingMethod == kEventBitSampling || channel.m_SamplingMethod == kEventWordSampling;
}

std::vector<uint32_t> TrendChannelAddresses::InUse(const LogSettings& channel)
{
    const bool inUse = channel.m_LoggingCode == kEntryInUse;
    std::vector<uint32_t> uses;
    for (const Stored& address : StoredAddresses(channel))
        uses.push_back(inUse && address.m_Used ? address.m_Handle : 0);
    return uses;
}

std::vector<TrendChannelAddresses::Stored> TrendChannelAddresses::Flagged(const LogSettings& channel)
{
    std::vector<Stored> flagged;
    for (const Stored& address : StoredAddresses(channel))
        if (address.m_ByFlag)
            flagged.push_back(address);
    return flagged;
}

std::vector<uint32_t*> TrendChannelAddresses::Members(LogSettings& entry)
{
    return {&entry.m_SourceTag,    &entry.m_EventTag,     &entry.m_Control1Tag, &entry.m_Control2Tag,
            &entry.m_Control3Tag,  &entry.m_Control4Tag,  &entry.m_OutputTag1,  &entry.m_OutputTag4,
            &entry.m_OutputTag2,   &entry.m_OutputTag3,   &entry.m_Signal1Tag,  &entry.m_Signal2Tag,
            &entry.m_AuxTag,       &entry.m_AuxValue1Tag, &entry.m_AuxModeTag,  &entry.m_AuxValue2Tag,
            &entry.m_AuxValue3Tag, &entry.m_AuxLimitTag,  &entry.m_GroupBitTag};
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

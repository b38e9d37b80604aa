#include "TrendChannelAddresses.h"

#include "SettingUses.h"

namespace
{
constexpr uint32_t kEventBitSampling = 1;
constexpr uint32_t kEventWordSampling = 2;
} // namespace

bool TrendChannelAddresses::IsEventSampled(const LogSettings& channel)
{
    return channel.m_SamplingMethod == kEventBitSampling || channel.m_SamplingMethod == kEventWordSampling;
}

std::vector<uint32_t> TrendChannelAddresses::InUse(const LogSettings& channel)
{
    std::vector<uint32_t> uses = {channel.m_Addresses[0], channel.m_SecondAddress,
                                  IsEventSampled(channel) ? channel.m_Addresses[1] : 0};
    for (size_t j = 0; j < channel.m_FlaggedAddresses.size(); ++j)
        uses.push_back(channel.m_AddressFlags[j] != 0 ? channel.m_FlaggedAddresses[j] : 0);
    uses.push_back(channel.m_ListAddress);
    uses.insert(uses.end(), channel.m_FixedAddresses.begin(), channel.m_FixedAddresses.end());
    return uses;
}

std::vector<uint32_t*> TrendChannelAddresses::Members(LogSettings& channel)
{
    std::vector<uint32_t*> members = {&channel.m_Addresses[0], &channel.m_SecondAddress, &channel.m_Addresses[1]};
    for (uint32_t& handle : channel.m_FlaggedAddresses)
        members.push_back(&handle);
    members.push_back(&channel.m_ListAddress);
    for (uint32_t& handle : channel.m_FixedAddresses)
        members.push_back(&handle);
    return members;
}

std::vector<uint32_t> TrendChannelAddresses::TextsInUse(const LogSettings& channel)
{
    std::vector<uint32_t> uses;
    if (channel.m_TextOption == 0)
        return uses;
    uses.push_back(channel.m_TextNumber);
    for (int j = 0; j < channel.m_EntryTextNumbers.GetSize(); ++j)
        uses.push_back(static_cast<uint32_t>(channel.m_EntryTextNumbers[j]));
    return uses;
}

void TrendChannelAddresses::MoveAddressUses(const LogSettings& stored, LogSettings& edited, uint32_t kind,
                                            uint32_t entry)
{
    const bool wasOn = stored.m_SwitchedOff == 0;
    const bool isOn = edited.m_SwitchedOff == 0;
    const std::vector<uint32_t> none;
    SettingUses::MoveEach(UseOwner::DeviceAddresses, wasOn ? InUse(stored) : none, isOn ? InUse(edited) : none, kind,
                          entry);
    if (!isOn)
        for (uint32_t* handle : Members(edited))
            *handle = 0;
}

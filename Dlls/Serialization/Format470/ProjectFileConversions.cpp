#include "Format470/ProjectFileConversions.h"

#include "Records/Project/AddressListSetting.h"

namespace ProjectFileConversions
{
namespace
{
constexpr uint32_t kUnknown = static_cast<uint32_t>(-1);
} // namespace

uint8_t SaveZeroOne(uint32_t value)
{
    return value <= 1 ? static_cast<uint8_t>(value) : 255;
}

uint8_t SaveIsOne(uint32_t value)
{
    return value == 1 ? 1 : 0;
}

uint8_t SaveInverted(uint32_t value)
{
    return value == 0 ? 1 : 0;
}

uint32_t LoadFlag(uint8_t stored)
{
    return stored <= 1 ? stored : kUnknown;
}

uint32_t LoadInverted(uint8_t stored)
{
    return stored <= 1 ? 1u - stored : kUnknown;
}

void SaveBit(uint8_t& byte, int bit, uint32_t member)
{
    if (member == 1)
        byte = static_cast<uint8_t>(byte | (1u << bit));
    else
        byte = static_cast<uint8_t>(byte & ~(1u << bit));
}

uint32_t LoadBit(uint8_t byte, int bit)
{
    return (byte >> bit) & 1u;
}

std::vector<int> StoredAccountOrder(const AddressListSetting& list)
{
    const int count = list.m_PortAddresses.GetSize();
    std::vector<int> order;
    std::vector<bool> used(static_cast<size_t>(count), false);
    for (int group = 1; group <= 3; ++group)
        for (int i = 0; i < count; ++i)
            if (static_cast<const PortAddressEntry*>(list.m_PortAddresses[i])->GroupWord() & (1u << group))
            {
                if (!used[static_cast<size_t>(i)])
                    order.push_back(i);
                used[static_cast<size_t>(i)] = true;
                break;
            }
    for (int i = 0; i < count; ++i)
        if (!used[static_cast<size_t>(i)])
            order.push_back(i);
    return order;
}

void OrderByNumber(OwnedPtrArray<PortAddressEntry>& accounts)
{
    const int count = accounts.GetSize();
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
        {
            if (accounts[i]->Number() < accounts[j]->Number())
                accounts.Swap(i, j);
        }
}
} // namespace ProjectFileConversions

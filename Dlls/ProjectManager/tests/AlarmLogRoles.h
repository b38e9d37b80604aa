// The alarm-log settings' fixed addresses set and read by their roles, as the use lists know them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "Records/Project/CellTableSetting.h"

namespace AlarmLogRoles
{
template <size_t N>
void Set(CellTableSetting& alarms, const std::array<AlarmLogAddresses::Member, N>& members,
         const std::array<uint32_t, N>& values)
{
    for (size_t i = 0; i < N; ++i)
        alarms.*members[i] = values[i];
}

template <size_t N>
std::array<uint32_t, N> Of(const CellTableSetting& alarms, const std::array<AlarmLogAddresses::Member, N>& members)
{
    std::array<uint32_t, N> values = {};
    for (size_t i = 0; i < N; ++i)
        values[i] = alarms.*members[i];
    return values;
}
} // namespace AlarmLogRoles

// The project settings' device addresses that a flag switches on, as one list of flag/address pairs
// for every reader: the checks examine the address groups' part in their own orders, and applying
// edited settings clears the settings table's addresses whose flag is off. The groups' pairs come first
// (the first group's four, the second group's one, the fifth group's three), then the settings
// table's system addresses with their use flags, as the serializer's table pairs them.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Project/ProjectSettings.h"

struct SettingsAddressPair
{
    uint32_t* flag;
    uint32_t* address;
};

class SettingsAddressPairs
{
public:
    // Positions of the groups' pairs in the list.
    static constexpr size_t kFirstGroup = 0;    // four pairs
    static constexpr size_t kSecondGroup = 4;   // one pair
    static constexpr size_t kFifthGroup = 5;    // three pairs
    static constexpr size_t kGroupPairs = 8;

    static std::vector<SettingsAddressPair> Of(ProjectSettings& settings);
    // The flag and address values of the same list, for a check.
    static std::vector<std::pair<uint32_t, uint32_t>> ValuesOf(const ProjectSettings& settings);
};

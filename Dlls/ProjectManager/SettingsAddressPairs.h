// The project settings' device addresses that a flag switches on, as one list of flag/address pairs
// for every reader: the checks examine the address groups' part in their own orders, and applying
// edited settings clears the settings table's addresses whose flag is off. The settings table's seven
// system addresses come first, as the serializer's table pairs them: they are the first address group
// (the system page's four), the second (the memory card's) and the third (the table's two of its own).
// The fifth group's three follow.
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
    static constexpr size_t kFirstGroup = 0;  // four pairs
    static constexpr size_t kSecondGroup = 4; // one pair
    static constexpr size_t kThirdGroup = 5;  // two pairs
    static constexpr size_t kSystemPairs = 7; // the settings table's system addresses: groups 1 to 3
    static constexpr size_t kFifthGroup = 7;  // three pairs

    static std::vector<SettingsAddressPair> Of(ProjectSettings& settings);
    // The flag and address values of the same list, for a check.
    static std::vector<std::pair<uint32_t, uint32_t>> ValuesOf(const ProjectSettings& settings);
};

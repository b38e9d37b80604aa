// The project manager's address groups 1 to 4 filled by position, as the tests of the groups' uses,
// checks and moves set them.
#pragma once

#include <initializer_list>
#include <vector>

#include "Records/Project/ProjectSettings.h"

inline void FillSettingsAddresses(ProjectSettings& settings, std::initializer_list<uint32_t> handles)
{
    size_t index = 0;
    for (uint32_t handle : handles)
        settings.SettingsAddress(index++) = handle;
}

inline std::vector<uint32_t> SettingsAddressesOf(const ProjectSettings& settings)
{
    std::vector<uint32_t> handles;
    for (size_t i = 0; i < ProjectSettings::kSettingsAddressCount; ++i)
        handles.push_back(settings.SettingsAddress(i));
    return handles;
}

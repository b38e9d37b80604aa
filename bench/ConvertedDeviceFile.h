// The converted project's tag files against a format-2.70 folder's "Device.dat": every tag of the
// file is a tag of the converted files at its device, station, address and bit (none on a device that
// counts in bits), named by its address text, with its comment. A tag only the converted files hold must be
// the device manager's registration of an address the converted screens or settings name (the open's rebuild
// adds those to the working copy's file): named by its address, without texts. The uses are left out
// (UsesRule says why).
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Project410Generator.h"

namespace ConvertedDeviceFile
{
struct Files
{
    std::vector<GeneratedDeviceTag> generated; // the older folder's "Device.dat"
    std::string convertedFolder;
    std::vector<std::string> tagFiles; // the converted project's tag files' names
    std::set<uint8_t> bitDevices;
    // The name the tag files give a tag of this device, station, address and bit.
    std::function<std::string(uint8_t, uint8_t, uint32_t, uint8_t)> addressName;
    // Whether the project's device refuses this address (device, station, address, bit): the device
    // manager registers no such address, so a missing tag names that cause.
    std::function<bool(uint8_t, uint8_t, uint32_t, uint8_t)> refused;
};

// Why the uses are not compared.
const char* UsesRule();

// The differences, each naming the tag and the field; empty when none.
std::vector<std::string> Differences(const Files& files);
} // namespace ConvertedDeviceFile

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
#include <utility>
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

// A screen as a use names it: its kind (0 base, 1 popup) and number.
using Screen = std::pair<int32_t, int32_t>;

// An address of a rebuilt "Device.dat" and the screens its uses name.
struct RebuiltAddress
{
    GeneratedDeviceTag tag;
    std::set<Screen> screens;
};

// An address that the older screens use where the converted screens keep none: its uses by the
// screens are lost, and why.
struct LostUseRule
{
    const char* name;
    const char* reason;
    uint8_t device;
    uint8_t station;
    uint32_t address;
};

// Each rebuilt address's screens against those of its tag's uses in the converted files: the converted
// screens use an address on the screens the older ones did, but where a rule says the converted part
// keeps no such address. The differences, each naming the tag and the screens.
std::vector<std::string> ScreenUseDifferences(const std::vector<RebuiltAddress>& rebuilt, const Files& files,
                                              const std::vector<LostUseRule>& rules);

// The differences, each naming the tag and the field; empty when none.
std::vector<std::string> Differences(const Files& files);
} // namespace ConvertedDeviceFile

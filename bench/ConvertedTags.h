// The converted project's tag files against the format-4.10 ones: the plain tag file and the
// internal device's, each tag of the working copy's (unpacked from the 4.10 folder's archive by the
// open's rebuild, its uses the rebuild's) found in the converted file by its device, station and
// address, with its texts, bit and uses. Where the 4.10 folder holds its tag files unpacked, each of
// their tags is in the working copy with its texts. Each tag's name is compared exactly: both files are
// written by the same rule (the tag's address text, formed again from the address the way project
// setting A chooses), and the host checks that the conversion keeps that setting. Two rules, each named
// where it applies: a device that counts in bits keeps no bit number, and the uses outside the screens
// are compared by the settings area they come from (UsesRule says why). A tag whose address its device
// refuses keeps its stored name and bit. A tag only the converted file holds is the device manager's
// registration of an address the converted screens name (the 4.10 screen loads register them; the
// rebuild's collector lists no screen part's address): it must be named by its address text, hold no
// texts and have no use outside the screens; or the read's registration of a system address of the
// binary project file that the older device file does not hold, with its address group's use.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Project410Generator.h"

struct TagInfoEntry;

namespace ConvertedTags
{
struct Files
{
    std::vector<std::string> names; // the tag files' names
    std::string opened410Folder;    // holds the working copy's tag files
    std::string convertedFolder;
    std::set<uint8_t> bitDevices;
    size_t expectedTags = 0; // the tags the generated archive holds
    std::string unpacked410Folder; // the 4.10 folder when its tag files stand there unpacked
    // Where each generated tag's address is used outside the screens.
    std::vector<GeneratedTagPlace> places;
    // The name the tag files give a tag of this device, station, address and bit: the device manager's
    // text of the address.
    std::function<std::string(uint8_t, uint8_t, uint32_t, uint8_t)> addressName;
    // Whether the device refuses this address (device, station, address, bit): the device manager keeps
    // such a tag as the file stores it, a foreign address, with its stored name and bit.
    std::function<bool(uint8_t, uint8_t, uint32_t, uint8_t)> refused;
};

// How the uses outside the screens are compared, and why so.
const char* UsesRule();

// The settings areas whose uses the converted project gives an address used at these places.
std::set<int32_t> RegisteredAreas(const std::set<GeneratedTagArea>& places);
// How a converted tag's uses outside the screens differ from those of its places' areas; empty when
// they agree.
std::string OutsideUsesDifference(const std::set<GeneratedTagArea>& places, const TagInfoEntry& converted);
// How the settings' uses of a folder converted whole are compared, and why so.
const char* SettingsUsesRule();
// Every tag of the converted tag files against the places of the settings' addresses: a tag holds the
// uses outside the screens of its places' areas (none where no place names its address), and every
// place's address is a tag. The differences, each naming the tag or the place.
std::vector<std::string> OutsideUseDifferences(const std::vector<std::string>& tagFiles, const std::string& folder,
                                               const std::vector<GeneratedTagPlace>& places);

// The differences, each naming the file, the tag and the field; empty when none.
std::vector<std::string> Differences(const Files& files);
} // namespace ConvertedTags

// A 2.60 project's "Device.dat" against the converted project's plain tag file: each tag the generated
// file holds is there by its device and address (the 2.60 file keeps no station: station 0), with its
// comment. The tag's name and bit are the tag file writer's own (the address text, no bit for a word)
// and its uses those of the converted project's registration, so neither is compared here.
#pragma once
#include <string>
#include <vector>

#include "Project410Generator.h"

namespace ConvertedDeviceFile
{
// The differences, each naming the tag and the field; empty when none.
std::vector<std::string> Differences(const std::string& convertedTagFile, const std::vector<GeneratedDeviceTag>& tags);
} // namespace ConvertedDeviceFile

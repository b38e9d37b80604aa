// The Seva 4.20 project's sound library in the converted project: the sound library file and the sound
// files of "SLIB" as the 4.20 folder held them (the current format keeps the file's layout), and the
// file read through the current serializer (1100) into a folder of its own: each generated sound with
// its number, file name, data length and no-data flag, none besides, and its sound file unpacked with
// the same bytes.
#pragma once
#include <string>
#include <vector>

#include "Project410Generator.h"

namespace ConvertedSounds
{
// Each difference; empty when none. The sound library file is <name>.<extension> in the folders.
std::vector<std::string> Differences(const std::vector<GeneratedSound>& sounds, const std::string& generated,
                                     const std::string& convertedFolder, const std::string& fileName);
} // namespace ConvertedSounds

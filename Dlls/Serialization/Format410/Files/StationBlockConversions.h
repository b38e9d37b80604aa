// The station block of the binary project files of formats 4.10 and 2.70 (bytes 112 to 131 of 4.10):
// three station flags, the flag that sets every one of the twenty station bits, the station address and
// the eight-character station text.
#pragma once
#include "Format410/Files/ProjectFileBlocks410.h"

class ProjectSettings;
struct SerializerSeries;

namespace ser410
{
namespace StationBlockConversions
{
void Save(NameOptionBlock& block, const ProjectSettings& settings, const SerializerSeries& series);
// The address registered anew (0 when the device manager refuses it).
void Load(const NameOptionBlock& block, ProjectSettings& settings, const SerializerSeries& series);
} // namespace StationBlockConversions
} // namespace ser410

// The channel names of the open project's blocks of numbered files, which the recipe settings file has
// no place for (it stores a name text for a block of named files only). They stay in the project's
// extra settings file: a save of the project's recipe settings file takes them and the extra file's
// write stores them; a load of the project's recipe settings file reads them from the extra file first
// (an open reads the recipes before the project file) and hands them to the channels it reads. They
// live as long as the library.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class CRecipeSettings;
enum class RecipeChannelLayout;

struct RecipeChannelName
{
    uint16_t block = 0;
    uint16_t channel = 0;
    CString name;
};

namespace NumberedBlockNames
{
// The named channels of the blocks in use that keep numbered files, where the layout stores their
// names nowhere (the layouts that keep a channel's name as its text need none).
void TakeFrom(const CRecipeSettings& settings, RecipeChannelLayout layout);
// The name kept for a channel; empty when none is.
CString NameOf(int block, int channel);
const std::vector<RecipeChannelName>& Held();
void Replace(std::vector<RecipeChannelName> names);
} // namespace NumberedBlockNames

/*
 * Keeps one list of channel names, shared by all callers, in a function's static vector that is
 * built on first use. TakeFrom and Replace each put a whole new list in its place, and NameOf
 * searches it from the front.
 */
#include "SideFiles/NumberedBlockNames.h"

#include <algorithm>
#include <utility>

#include "Records/Project/RecipeSettings.h"
#include "Records/SideFileRecords/CRecipeChannelFileRecord.h"

namespace
{
std::vector<RecipeChannelName>& HeldNames()
{
    static std::vector<RecipeChannelName> names;
    return names;
}
} // namespace

namespace NumberedBlockNames
{
void TakeFrom(const CRecipeSettings& settings, RecipeChannelLayout layout)
{
    std::vector<RecipeChannelName> names;
    const size_t blocks = std::min<size_t>(settings.m_BlocksInUse, settings.m_Blocks.size());
    // The layout is tested in the loop condition, so under another layout nothing is collected and
    // the Replace below still runs, which empties the kept list.
    for (size_t b = 0; b < blocks && layout == RecipeChannelLayout::NotUsedFlagAndFileName; ++b)
    {
        const CRecipeChannelRecord& block = settings.m_Blocks[b];
        if (block.m_FileMode == 0)
            continue;
        for (size_t c = 0; c < block.m_Items.size(); ++c)
            if (!block.m_Items[c].m_Name.IsEmpty())
                names.push_back({static_cast<uint16_t>(b), static_cast<uint16_t>(c), block.m_Items[c].m_Name});
    }
    Replace(std::move(names));
}

CString NameOf(int block, int channel)
{
    for (const RecipeChannelName& kept : HeldNames())
        if (kept.block == block && kept.channel == channel)
            return kept.name;
    return CString();
}

const std::vector<RecipeChannelName>& Held()
{
    return HeldNames();
}

void Replace(std::vector<RecipeChannelName> names)
{
    HeldNames() = std::move(names);
}
} // namespace NumberedBlockNames

// One stored recipe block of the recipe data file: the block flag, the two mode words, the mask of
// the channels left out, the block's two device addresses, the offset of each channel from the start
// of the block, and the sixteen channels.
#pragma once

#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/SideFileRecords/CRecipeChannelFileRecord.h"
#include "Records/Devices/UsedTagEntry.h"

class CCrossRefRegistry;
class CRecipeChannelRecord;
class RecipeNameTexts;

class CRecipeBlockFileRecord
{
public:
    static constexpr int CHANNELS = 16;
    static constexpr uint32_t HEAD_SIZE = 88;

    // construction
    CRecipeBlockFileRecord() = default;
    virtual ~CRecipeBlockFileRecord() = default;

    // operations
    // Every channel of this block stores the given layout, and the block's and channels' addresses
    // follow the series' address rule.
    void SetLayout(RecipeChannelLayout layout, const SerializerSeries& addressSeries);
    // From the editor's block: its flag, mode and addresses, and each channel, which takes the
    // block's flag and leaves its name in the file's name list.
    void FromEditorObject(CRecipeChannelRecord& editorBlock, RecipeNameTexts& names);
    // Into the editor's block: the addresses registered again, and the names taken in turn.
    void ToEditorObject(CRecipeChannelRecord& editorBlock, RecipeNameTexts& names) const;
    // The channels' addresses and then the block's two, each a tag use without a part name. Answers 1.
    BOOL AddCrossReferences(CCrossRefRegistry& registry) const;
    // Fills the channel offsets and answers the block's stored size.
    uint32_t ComputeSize(const RecipeNameTexts& names, int block);
    void Serialize(CArchive& ar, RecipeNameTexts& names, int block);

    // attributes
    std::array<CRecipeChannelFileRecord, CHANNELS> m_Channels;
    uint16_t m_BlockFlagWord = 0; // 0xFFFF: the block keeps the channel names
    int16_t m_ModeWord1 = 0;
    int16_t m_ModeWord2 = 0;
    uint16_t m_ChannelMask = 0; // bit i: channel i is left out
    UsedTagEntry m_FirstAddress;
    UsedTagEntry m_SecondAddress;
    std::array<uint32_t, CHANNELS> m_ChannelOffsets = {};
    const SerializerSeries* m_AddressSeries = &CRecipeChannelFileRecord::AddressSeries();
};

// The project's recipe settings as the recipe window keeps them and WM_PM_GET_RECIPE_SETTINGS,
// WM_PM_APPLY_RECIPE_SETTINGS and WM_PM_COMPARE_RECIPE_SETTINGS carry them: 64 blocks of 16 channels,
// each bound to a device address handle. Copies are deep and always keep the fixed counts.
#pragma once

#include <cstdint>
#include <vector>

#include "CString.h"
#include "Records/DataRecord.h"

// One recipe channel.
class CRecipeBlockRecord : public DataRecord
{
public:
    CRecipeBlockRecord() : m_Texts(10) {}

    uint32_t m_field1 = 1;
    uint32_t m_Reference = 0; // the channel's device address handle
    uint16_t m_TextCount = 10;
    uint32_t m_NotUsed = 1;  // nonzero: the channel is not used and is left out everywhere
    uint32_t m_DataType = 0; // 0 to 6
    uint32_t m_Changed = 0; // written since the last save
    CString m_Name;
    CString m_field8;
    std::vector<CString> m_Texts;
    uint32_t m_field10 = 0;
    CString m_field11;
    uint32_t m_field12 = 0;
    uint32_t m_field13 = 0;
};

// One recipe block: its file mode, which block references it needs, and its 16 channels.
class CRecipeChannelRecord : public DataRecord
{
public:
    static constexpr int kChannels = 16;
    CRecipeChannelRecord() : m_Items(kChannels) {}

    uint32_t m_FileMode = 1;      // 1 numbered recipe data files, 0 a file named after each channel
    uint32_t m_DeviceUseMode = 2; // 1, 2 or 3: which of the two block references are required
    uint32_t m_Reference1 = 0;
    uint32_t m_Reference2 = 0;
    CString m_field5;
    CString m_field6;
    CString m_field7;
    uint32_t m_field8 = 0;
    std::vector<CRecipeBlockRecord> m_Items;
};

class CRecipeSettings : public DataRecord
{
public:
    static constexpr int kBlocks = 64;
    CRecipeSettings() : m_Blocks(kBlocks) {}
    CRecipeSettings(const CRecipeSettings& source) = default;
    CRecipeSettings& operator=(const CRecipeSettings& source);

    uint32_t m_BlockCapacity = 64;
    uint32_t m_ChannelsPerBlock = 16;
    uint32_t m_CurrentBlock = 0;
    uint32_t m_CurrentChannel = 0;
    uint32_t m_BlocksInUse = 0;
    CString m_field6;
    CString m_field7;
    CString m_field8;
    uint32_t m_WriteFlag = 1;
    std::vector<CRecipeChannelRecord> m_Blocks;
};

// A copy keeps 64 blocks of 16 channels whatever the source holds.
inline CRecipeSettings& CRecipeSettings::operator=(const CRecipeSettings& source)
{
    if (&source == this)
        return *this;
    std::vector<CRecipeChannelRecord> blocks = source.m_Blocks;
    blocks.resize(kBlocks);
    for (CRecipeChannelRecord& block : blocks)
        block.m_Items.resize(CRecipeChannelRecord::kChannels);
    m_BlockCapacity = source.m_BlockCapacity;
    m_ChannelsPerBlock = source.m_ChannelsPerBlock;
    m_CurrentBlock = source.m_CurrentBlock;
    m_CurrentChannel = source.m_CurrentChannel;
    m_BlocksInUse = source.m_BlocksInUse;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_WriteFlag = source.m_WriteFlag;
    m_Blocks.swap(blocks);
    return *this;
}

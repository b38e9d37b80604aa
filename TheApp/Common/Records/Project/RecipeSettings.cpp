#include "Records/Project/RecipeSettings.h"

CRecipeBlockRecord::~CRecipeBlockRecord() = default;

// The value texts are sized to the copied value count, padded with empty texts.
CRecipeBlockRecord& CRecipeBlockRecord::CopyFrom(const CRecipeBlockRecord& source)
{
    if (&source == this)
        return *this;
    m_BlockFileNaming = source.m_BlockFileNaming;
    m_Reference = source.m_Reference;
    m_TextCount = source.m_TextCount;
    m_NotUsed = source.m_NotUsed;
    m_DataType = source.m_DataType;
    m_DisplayFormat = source.m_DisplayFormat;
    m_Name = source.m_Name;
    m_AddressText = source.m_AddressText;
    m_Texts.assign(source.m_TextCount, CString());
    for (size_t i = 0; i < m_Texts.size() && i < source.m_Texts.size(); ++i)
        m_Texts[i] = source.m_Texts[i];
    m_ValuesEdited = source.m_ValuesEdited;
    m_FileName = source.m_FileName;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    return *this;
}

DataRecord& CRecipeBlockRecord::Assign(const DataRecord& source)
{
    if (const auto* channel = dynamic_cast<const CRecipeBlockRecord*>(&source))
        CopyFrom(*channel);
    return *this;
}

CRecipeChannelRecord::~CRecipeChannelRecord() = default;

// The blocks are always kChannels, padded with default blocks.
CRecipeChannelRecord& CRecipeChannelRecord::CopyFrom(const CRecipeChannelRecord& source)
{
    if (&source == this)
        return *this;
    m_FileMode = source.m_FileMode;
    m_DeviceUseMode = source.m_DeviceUseMode;
    m_Reference1 = source.m_Reference1;
    m_Reference2 = source.m_Reference2;
    m_FirstAddressText = source.m_FirstAddressText;
    m_SecondAddressText = source.m_SecondAddressText;
    m_EditedFileName = source.m_EditedFileName;
    m_field8 = source.m_field8;
    m_Items.resize(kChannels);
    for (int i = 0; i < kChannels; ++i)
        m_Items[i] = i < static_cast<int>(source.m_Items.size()) ? source.m_Items[i] : CRecipeBlockRecord();
    return *this;
}

DataRecord& CRecipeChannelRecord::Assign(const DataRecord& source)
{
    if (const auto* block = dynamic_cast<const CRecipeChannelRecord*>(&source))
        CopyFrom(*block);
    return *this;
}

CRecipeSettings::~CRecipeSettings() = default;

// The channels are always kBlocks, padded with default channels.
CRecipeSettings& CRecipeSettings::CopyFrom(const CRecipeSettings& source)
{
    if (&source == this)
        return *this;
    m_BlockCapacity = source.m_BlockCapacity;
    m_ChannelsPerBlock = source.m_ChannelsPerBlock;
    m_CurrentBlock = source.m_CurrentBlock;
    m_CurrentChannel = source.m_CurrentChannel;
    m_BlocksInUse = source.m_BlocksInUse;
    m_ExportFolder = source.m_ExportFolder;
    m_CsvPath = source.m_CsvPath;
    m_field8 = source.m_field8;
    m_WriteFlag = source.m_WriteFlag;
    m_Blocks.resize(kBlocks);
    for (int i = 0; i < kBlocks; ++i)
        m_Blocks[i] =
            i < static_cast<int>(source.m_Blocks.size()) ? source.m_Blocks[i] : CRecipeChannelRecord();
    return *this;
}

DataRecord& CRecipeSettings::Assign(const DataRecord& source)
{
    if (const auto* settings = dynamic_cast<const CRecipeSettings*>(&source))
        CopyFrom(*settings);
    return *this;
}

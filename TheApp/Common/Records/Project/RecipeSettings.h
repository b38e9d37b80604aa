// The project's recipe settings as the recipe window keeps them and WM_PM_GET_RECIPE_SETTINGS,
// WM_PM_APPLY_RECIPE_SETTINGS and WM_PM_COMPARE_RECIPE_SETTINGS carry them: 64 blocks of 16 channels,
// each bound to a device address handle. Copies are deep and always keep the fixed counts; a
// channel's copy keeps as many values as its value count says.
#pragma once

#include <cstdint>
#include <vector>

#include "CString.h"
#include "Records/DataRecord.h"

// One recipe channel: one recipe of a block, with its device address and its values.
class CRecipeBlockRecord : public DataRecord
{
public:
    // construction
    CRecipeBlockRecord() : m_Texts(10) {}
    CRecipeBlockRecord(const CRecipeBlockRecord& source) : DataRecord() { CopyFrom(source); }
    CRecipeBlockRecord& operator=(const CRecipeBlockRecord& source) { return CopyFrom(source); }
    ~CRecipeBlockRecord() override;

    // operations
    // Every member; the values are sized to the source's value count.
    CRecipeBlockRecord& CopyFrom(const CRecipeBlockRecord& source);
    DataRecord& Assign(const DataRecord& source) override;

    // attributes
    uint32_t m_BlockFileNaming = 1; // the block's file mode, copied into the channel when it is stored
    uint32_t m_Reference = 0;       // the channel's device address handle
    uint16_t m_TextCount = 10;      // the value count
    uint32_t m_NotUsed = 1;         // 0 in use (has data); 1 not used, its data file is deleted
    uint32_t m_DataType = 0;        // 0 Bin16(+), 1 Bin16(+/-), 2 Bin32(+), 3 Bin32(+/-), 4 BCD4, 5 BCD8
    uint32_t m_DisplayFormat = 0;   // 1: the values are hexadecimal texts
    CString m_Name;
    CString m_AddressText;
    std::vector<CString> m_Texts; // the values, one text each
    uint32_t m_ValuesEdited = 0;  // written since the last save
    CString m_FileName;           // the recipe data file's name without folder and extension
    uint32_t m_field12 = 0;
    uint32_t m_field13 = 0;
};

// One recipe block: its file mode, which block references it needs, and its 16 channels.
class CRecipeChannelRecord : public DataRecord
{
public:
    static constexpr int kChannels = 16;

    // construction
    CRecipeChannelRecord() : m_Items(kChannels) {}
    CRecipeChannelRecord(const CRecipeChannelRecord& source) : DataRecord() { CopyFrom(source); }
    CRecipeChannelRecord& operator=(const CRecipeChannelRecord& source) { return CopyFrom(source); }
    ~CRecipeChannelRecord() override;

    // operations
    // Every member; the copy has 16 channels whatever the source holds.
    CRecipeChannelRecord& CopyFrom(const CRecipeChannelRecord& source);
    DataRecord& Assign(const DataRecord& source) override;

    // attributes
    uint32_t m_FileMode = 1;      // 1 numbered recipe data files, 0 a file named after each channel
    uint32_t m_DeviceUseMode = 2; // 1, 2 or 3: which of the two block references are required
    uint32_t m_Reference1 = 0;
    uint32_t m_Reference2 = 0;
    CString m_FirstAddressText;
    CString m_SecondAddressText;
    CString m_EditedFileName;
    uint32_t m_field8 = 0;
    std::vector<CRecipeBlockRecord> m_Items;
};

class CRecipeSettings : public DataRecord
{
public:
    static constexpr int kBlocks = 64;

    // construction
    CRecipeSettings() : m_Blocks(kBlocks) {}
    CRecipeSettings(const CRecipeSettings& source) : DataRecord() { CopyFrom(source); }
    CRecipeSettings& operator=(const CRecipeSettings& source) { return CopyFrom(source); }
    ~CRecipeSettings() override;

    // operations
    // Every member; the copy has 64 blocks of 16 channels whatever the source holds.
    CRecipeSettings& CopyFrom(const CRecipeSettings& source);
    DataRecord& Assign(const DataRecord& source) override;

    // attributes
    uint32_t m_BlockCapacity = 64;
    uint32_t m_ChannelsPerBlock = 16; // also the stride of the numbered recipe data files
    uint32_t m_CurrentBlock = 0;
    uint32_t m_CurrentChannel = 0;
    uint32_t m_BlocksInUse = 0;
    CString m_ExportFolder;
    CString m_CsvPath;
    CString m_field8;
    uint32_t m_WriteFlag = 1;
    std::vector<CRecipeChannelRecord> m_Blocks;
};

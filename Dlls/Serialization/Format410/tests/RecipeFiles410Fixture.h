// The recipe tests of the formats that keep the 4.10 recipe files: an installed serializer with the
// data files' components and a device manager holding a block address (device 1, address 10) and an
// item address (device 1, station 1, address 20, bit 4); the settings of the golden recipe file, and
// recipe entries made in place.
#pragma once
#include <initializer_list>

#include "DataFiles410Fixture.h"
#include "DeviceManagerDouble.h"
#include "Records/Project/RecipeSettings.h"

class RecipeFiles410Fixture : public DataFiles410Fixture
{
protected:
    explicit RecipeFiles410Fixture(const char* library) : DataFiles410Fixture(library)
    {
        m_blockAddress = m_addresses.Add(1, 0, 10, 255);
        m_itemAddress = m_addresses.Add(1, 1, 20, 4);
    }

    static CRecipeBlockRecord& Item(CRecipeSettings& settings, int block, int item, uint32_t kind,
                                    std::initializer_list<const char*> values, uint32_t hex = 0)
    {
        CRecipeBlockRecord& entry = settings.m_Blocks[block].m_Items[item];
        entry.m_NotUsed = 0;
        entry.m_DataType = kind;
        entry.m_DisplayFormat = hex;
        entry.m_TextCount = static_cast<uint16_t>(values.size());
        entry.m_Texts.assign(values.begin(), values.end());
        return entry;
    }

    // One block in use with both block addresses; its first item a hexadecimal Bin16(+/-) named "Fill".
    void FillOneBlock(CRecipeSettings& settings) const
    {
        settings.m_BlocksInUse = 1;
        CRecipeChannelRecord& block = settings.m_Blocks[0];
        block.m_FileMode = 1;
        block.m_DeviceUseMode = 3;
        block.m_Reference1 = m_blockAddress;
        CRecipeBlockRecord& item = Item(settings, 0, 0, 1, {"1", "2", "3"}, 1);
        item.m_Reference = m_itemAddress;
        item.m_Name = "Fill";
    }

    DeviceManagerDouble m_addresses{m_process};
    uint32_t m_blockAddress = 0;
    uint32_t m_itemAddress = 0;
};

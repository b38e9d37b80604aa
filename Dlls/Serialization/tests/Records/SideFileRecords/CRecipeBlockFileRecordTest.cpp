// The stored recipe block: its image built from the layout, offsets that count only what is written,
// the data-type codes both ways and the channel names kept per file.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Records/SideFileRecords/CRecipeBlockFileRecord.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"

namespace
{
// A block of one named channel (channel 0: "Abc" with the marker text, device 2, address 7).
CRecipeBlockFileRecord NamedBlock(RecipeNameTexts& names, bool keepsNames)
{
    CRecipeBlockFileRecord block;
    block.m_BlockFlagWord = keepsNames ? 0xFFFF : 0;
    block.m_ModeWord1 = -1;
    block.m_ChannelMask = 0xFFFE;
    block.m_FirstAddress.m_DeviceNumber = 2;
    block.m_FirstAddress.m_AddressNumber = 7;
    CRecipeChannelFileRecord& channel = block.m_Channels[0];
    channel.m_Address.m_DeviceNumber = 2;
    channel.m_Address.m_AddressNumber = 7;
    channel.m_Count = 3;
    channel.m_DataTypeCode = CRecipeChannelFileRecord::CodeOfDataType(2);
    channel.m_Flag = 1;
    channel.m_Text = "t";
    const CString name = keepsNames ? "Abc#" : "Abc";
    names.Add(name);
    channel.m_NameTextSize =
        keepsNames ? static_cast<uint16_t>(CRecipeChannelFileRecord::StoredTextSize(name)) : 0;
    for (int i = 1; i < CRecipeBlockFileRecord::CHANNELS; ++i)
        names.Add("");
    return block;
}

void ExpectAddress(ExpectedBytes& expected, uint8_t device, uint32_t address)
{
    expected.U8(device).U8(0).U8(255).U8(0).U32(address);
}
} // namespace

TEST(CRecipeBlockFileRecord, ImageAndOffsetsOfABlockWithNames)
{
    RecipeNameTexts names;
    CRecipeBlockFileRecord block = NamedBlock(names, true);
    const uint32_t size = block.ComputeSize(names, 0);
    // channel 0: 16 + "Abc#" (8) + "t" (4); every other channel 16 + an empty text (4)
    EXPECT_EQ(size, 88u + 28u + 15u * 20u);

    ExpectedBytes expected;
    expected.U16(0xFFFF).U16(0xFFFF).U16(0).U16(0xFFFE);
    ExpectAddress(expected, 2, 7);
    ExpectAddress(expected, 0, 0);
    expected.U32(88);
    for (uint32_t i = 0; i < 15; ++i)
        expected.U32(88 + 28 + i * 20);
    ExpectAddress(expected, 2, 7);
    expected.U16(3).U16(10).U8(1).U8(0).U16(8);
    expected.Raw(std::string("Abc#\0\0\0\0", 8)).Raw(std::string("t\0\0\0", 4));
    for (int i = 1; i < 16; ++i)
    {
        ExpectAddress(expected, 0, 0);
        expected.U16(0).U16(0).U8(0).U8(0).U16(0).Raw(std::string(4, '\0'));
    }
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { block.Serialize(ar, names, 0); });
    EXPECT_EQ(image, expected.Bytes());
    EXPECT_EQ(image.size(), size);

    RecipeNameTexts readNames;
    CRecipeBlockFileRecord loaded;
    ArchiveImage::Load(image, [&](CArchive& ar) { loaded.Serialize(ar, readNames, 0); });
    EXPECT_EQ(readNames.GetCount(), 1);
    EXPECT_EQ(readNames.Next(), "Abc#");
    EXPECT_EQ(loaded.m_Channels[0].m_Text, "t");
    EXPECT_EQ(loaded.m_Channels[0].m_Count, 3);
    EXPECT_EQ(loaded.m_ChannelMask, 0xFFFE);
    EXPECT_EQ(loaded.m_ChannelOffsets[1], 88u + 28u);
}

TEST(CRecipeBlockFileRecord, OffsetsCountNoNameThatIsNotWritten)
{
    RecipeNameTexts names;
    CRecipeBlockFileRecord block = NamedBlock(names, false);
    const uint32_t size = block.ComputeSize(names, 0);
    const std::string image = ArchiveImage::Store([&](CArchive& ar) { block.Serialize(ar, names, 0); });
    EXPECT_EQ(image.size(), size) << "the size and the written bytes agree";
    EXPECT_EQ(block.m_ChannelOffsets[1], 88u + 20u);
}

TEST(CRecipeBlockFileRecord, DataTypeCodesBothWays)
{
    const struct
    {
        int32_t type;
        uint16_t code;
    } cases[] = {{1, 3}, {2, 10}, {3, 11}, {4, 1}, {5, 9}, {6, 13}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CRecipeChannelFileRecord::CodeOfDataType(c.type), c.code) << c.type;
        EXPECT_EQ(CRecipeChannelFileRecord::DataTypeOfCode(c.code), c.type) << c.type;
    }
    EXPECT_EQ(CRecipeChannelFileRecord::CodeOfDataType(0), 2);
    EXPECT_EQ(CRecipeChannelFileRecord::CodeOfDataType(7), 2);
    EXPECT_EQ(CRecipeChannelFileRecord::DataTypeOfCode(2), 0);
}

TEST(CRecipeBlockFileRecord, NamesArePerFileAndReadInTurn)
{
    RecipeNameTexts first;
    first.Add("a");
    first.Add("b");
    EXPECT_EQ(first.Next(), "a");
    EXPECT_EQ(first.Next(), "b");
    EXPECT_EQ(first.Next(), "a") << "the position returns to the start";
    EXPECT_EQ(first.At(0, 1), "b");
    EXPECT_EQ(first.At(1, 0), "") << "past the list";
    RecipeNameTexts second;
    EXPECT_EQ(second.Next(), "") << "a new file starts with no names";
}

// The stored recipe blocks and the editor's recipe blocks: a block written from the editor and read
// back into a fresh one, the names kept only when the block keeps them, and the stored addresses.
#include <gtest/gtest.h>

#include <map>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/SideFileRecords/CRecipeBlockFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

namespace RecipeEditorConversionTests
{
// Handles 11 to 19 stand for address 100 + handle of device 3; device 9 keeps its numbers in the
// upper 16 bits of the stored form. Registering gives the handle back from the address.
class RecipeEditorConversionTest : public ::testing::Test
{
protected:
    RecipeEditorConversionTest()
        : m_devices(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  switch (message)
                  {
                  case WM_DM_GET_ADDRESS:
                  {
                      const auto found = m_addresses.find(static_cast<uint32_t>(wParam));
                      if (found == m_addresses.end())
                          return 0;
                      reinterpret_cast<DeviceAddress*>(lParam)->m_DeviceNumber = found->second.first;
                      reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber = found->second.second;
                      return 1;
                  }
                  case WM_DM_GET_DEVICE_ADDRESS_KIND:
                      *reinterpret_cast<int32_t*>(lParam) = wParam == 9 ? 2 : 0;
                      return 1;
                  case WM_DM_REGISTER_ADDRESS:
                  {
                      const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
                      for (const auto& [handle, value] : m_addresses)
                          if (value.first == address->m_DeviceNumber && value.second == address->m_AddressNumber)
                              *reinterpret_cast<uint32_t*>(lParam) = handle;
                      return 1;
                  }
                  case WM_DM_GET_ADDRESS_TEXT:
                      reinterpret_cast<CString*>(lParam)->Format("A%u", static_cast<unsigned>(wParam));
                      return 1;
                  default:
                      return 0;
                  }
              })
    {
        for (uint32_t handle = 11; handle < 20; ++handle)
            m_addresses[handle] = {3, 100 + handle};
        m_addresses[30] = {9, 0x1234};
        m_services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    // Written into a file and read back: the editor block a load gives.
    CRecipeChannelRecord RoundTrip(CRecipeChannelRecord& editor)
    {
        RecipeNameTexts savedNames;
        CRecipeBlockFileRecord saved;
        saved.FromEditorObject(editor, savedNames);
        saved.ComputeSize(savedNames, 0);
        const std::string image = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar, savedNames, 0); });
        RecipeNameTexts loadedNames;
        CRecipeBlockFileRecord loaded;
        ArchiveImage::Load(image, [&](CArchive& ar) { loaded.Serialize(ar, loadedNames, 0); });
        CRecipeChannelRecord back;
        loaded.ToEditorObject(back, loadedNames);
        return back;
    }

    static CRecipeChannelRecord Block(uint32_t fileMode)
    {
        CRecipeChannelRecord block;
        block.m_FileMode = fileMode;
        block.m_DeviceUseMode = 3;
        block.m_Reference1 = 11;
        block.m_Reference2 = 12;
        CRecipeBlockRecord& first = block.m_Items[0];
        first.m_Reference = 13;
        first.m_Name = "Abc";
        first.m_TextCount = 4;
        first.m_NotUsed = 0; // in use
        first.m_DataType = 3;
        first.m_FileName = "first";
        CRecipeBlockRecord& second = block.m_Items[1];
        second.m_Reference = 30;
        second.m_Name = "Second";
        second.m_DataType = 6;
        return block;
    }

    ServiceDoubles m_services;
    std::map<uint32_t, std::pair<uint8_t, uint32_t>> m_addresses;
    RecordingWindow m_devices;
};

TEST_F(RecipeEditorConversionTest, ABlockThatKeepsNamesComesBackWhole)
{
    CRecipeChannelRecord editor = Block(0);
    RecipeNameTexts names;
    CRecipeBlockFileRecord stored;
    stored.FromEditorObject(editor, names);
    EXPECT_EQ(stored.m_BlockFlagWord, 0xFFFF);
    EXPECT_EQ(stored.m_ModeWord1, -1);
    EXPECT_EQ(stored.m_ModeWord2, -1);
    EXPECT_EQ(stored.m_ChannelMask, 0x0001) << "only channel 0 is in use";
    EXPECT_EQ(stored.m_FirstAddress.m_AddressNumber, 111u);
    EXPECT_EQ(stored.m_Channels[0].m_DataTypeCode, 11);
    EXPECT_EQ(stored.m_Channels[1].m_DataTypeCode, 13);
    EXPECT_EQ(stored.m_Channels[1].m_Address.m_AddressNumber, 0x12340000u) << "a form-2 number is stored high";
    EXPECT_EQ(stored.m_Channels[0].m_Flag, 0);
    EXPECT_EQ(stored.m_Channels[1].m_Flag, 1);
    ASSERT_EQ(names.GetCount(), 16);
    EXPECT_EQ(names.At(0, 0), CString("Abc") + ServiceDoubles::UiText(40414));
    EXPECT_EQ(stored.m_Channels[0].m_NameTextSize, CRecipeChannelFileRecord::StoredTextSize(names.At(0, 0)));
    EXPECT_EQ(editor.m_Items[5].m_BlockFileNaming, 0u) << "each channel takes the block's flag";

    const CRecipeChannelRecord back = RoundTrip(editor);
    EXPECT_EQ(back.m_FileMode, 0u);
    EXPECT_EQ(back.m_DeviceUseMode, 3u);
    EXPECT_EQ(back.m_Reference1, 11u);
    EXPECT_EQ(back.m_Reference2, 12u);
    const CRecipeBlockRecord& first = back.m_Items[0];
    EXPECT_EQ(first.m_Name, "Abc");
    EXPECT_EQ(first.m_Reference, 13u);
    EXPECT_EQ(first.m_DataType, 3u);
    EXPECT_EQ(first.m_TextCount, 4);
    EXPECT_EQ(first.m_Texts.size(), 4u);
    EXPECT_EQ(first.m_NotUsed, 0u);
    EXPECT_EQ(first.m_FileName, "first");
    EXPECT_EQ(first.m_AddressText, "A13");
    const CRecipeBlockRecord& second = back.m_Items[1];
    EXPECT_EQ(second.m_Name, "Second");
    EXPECT_EQ(second.m_Reference, 30u);
    EXPECT_EQ(second.m_DataType, 6u) << "data type 6 reads back as itself";
    EXPECT_EQ(second.m_NotUsed, 1u);
}

TEST_F(RecipeEditorConversionTest, ABlockWithoutNamesStoresNoneAndRestoresNone)
{
    CRecipeChannelRecord editor = Block(1);
    editor.m_DeviceUseMode = 2;
    const CRecipeChannelRecord back = RoundTrip(editor);
    EXPECT_EQ(back.m_FileMode, 1u);
    EXPECT_EQ(back.m_DeviceUseMode, 2u);
    EXPECT_TRUE(back.m_Items[0].m_Name.IsEmpty());
    EXPECT_EQ(back.m_Items[0].m_DataType, 3u);
}

TEST_F(RecipeEditorConversionTest, AStoredNameWithoutTheMarkAndAnUnknownHandle)
{
    CRecipeBlockFileRecord stored;
    stored.m_BlockFlagWord = 0xFFFF;
    stored.m_Channels[0].m_NameTextSize = 8;
    RecipeNameTexts names;
    names.Add("NoMark");
    CRecipeChannelRecord editor;
    editor.m_Items[0].m_Name = "old";
    stored.ToEditorObject(editor, names);
    EXPECT_TRUE(editor.m_Items[0].m_Name.IsEmpty());

    CRecipeChannelRecord unknown = Block(0);
    unknown.m_Reference1 = 99;
    RecipeNameTexts savedNames;
    CRecipeBlockFileRecord saved;
    saved.FromEditorObject(unknown, savedNames);
    EXPECT_EQ(saved.m_FirstAddress.m_DeviceNumber, 0);
    EXPECT_EQ(saved.m_FirstAddress.m_BitNumber, 255);
    EXPECT_EQ(saved.m_FirstAddress.m_AddressNumber, 0u);
}

TEST_F(RecipeEditorConversionTest, TheChannelsThenTheBlocksAddressesAreTagUsesWithoutAPartName)
{
    CRecipeChannelRecord editor = Block(0);
    RecipeNameTexts names;
    CRecipeBlockFileRecord stored;
    stored.FromEditorObject(editor, names);
    CCrossRefRegistry registry;
    EXPECT_EQ(stored.AddCrossReferences(registry), TRUE);
    const auto& tags = registry.TagUses();
    // channel 0 (113), channel 1 (device 9, 0x1234 back from the upper half), the fourteen channels
    // without an address (one cleared address), then the block's 111 and 112
    ASSERT_EQ(tags.size(), 5u);
    EXPECT_EQ(tags[0]->m_Address.m_AddressNumber, 113u);
    EXPECT_EQ(tags[1]->m_Address.m_AddressNumber, 0x1234u);
    EXPECT_EQ(tags[1]->m_Address.m_DeviceNumber, 9);
    EXPECT_EQ(tags[2]->m_Address.m_DeviceNumber, 0);
    EXPECT_EQ(tags[3]->m_Address.m_AddressNumber, 111u);
    EXPECT_EQ(tags[4]->m_Address.m_AddressNumber, 112u);
    EXPECT_TRUE(tags[0]->m_Uses[0]->m_Text.IsEmpty());
}
} // namespace RecipeEditorConversionTests

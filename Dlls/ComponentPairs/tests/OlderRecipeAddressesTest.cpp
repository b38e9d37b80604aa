// The installed older-format serializers of the series beside that series' installed device manager: the
// recipe file a project of the format keeps (its blocks and entries as the format's recipe layout gives
// them) reads into the recipe settings with the addresses it names registered again, although the device
// manager does not hold them when the read begins, as at the start of a conversion, where the project's
// device file need not list the recipes' addresses.
#include "InstalledPair.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/RecipeSettings.h"

namespace OlderRecipeAddressesTests
{
struct OlderFormat
{
    const char* name;
    const char* deviceManager;
    const char* serializer;
    UINT recipeFileRead; // the request that reads the recipe file in the format's numbering
};

void PrintTo(const OlderFormat& row, std::ostream* out)
{
    *out << row.name;
}

const OlderFormat kFormats[] = {
    {"Mivo270", "Mivo\\MivoDeviceManager.dll", "Mivo\\MivoSerialization_270.dll", 1055},
    {"Lobi260", "Lobi\\LobiDeviceManager.dll", "Lobi\\LobiSerialization_260.dll", 1053},
    {"Lobi230", "Lobi\\LobiDeviceManager.dll", "Lobi\\LobiSerialization_230.dll", 1053},
    {"Cimo280", "Cimo\\CimoDeviceManager.dll", "Cimo\\CimoSerialization_280.dll", 1053},
    {"Brax290", "Brax\\BraxDeviceManager.dll", "Brax\\BraxSerialization_290.dll", 1053},
    {"Tavo310", "Tavo\\TavoDeviceManager.dll", "Tavo\\TavoSerialization_310.dll", 1055},
    {"Mivo330", "Mivo\\MivoDeviceManager.dll", "Mivo\\MivoSerialization_330.dll", 1053},
};

// The stored form of an address: device, station, the whole word (bit 255), its number; and none.
ExpectedBytes& Address(ExpectedBytes& bytes, const DeviceAddress& address)
{
    return bytes.TagRef(static_cast<uint8_t>(address.m_DeviceNumber), static_cast<uint8_t>(address.m_StationNumber),
                        255, address.m_AddressNumber);
}
ExpectedBytes& NoAddress(ExpectedBytes& bytes)
{
    return bytes.TagRef(0, 0, 255, 0);
}

// One block of type 1 (its first address alone), in use, whose entry 0 alone is in use: the address,
// three values of kind 1 (code 3), shown hexadecimal, named "Fill"; the other entries are empty.
std::string RecipeFileOfOneBlock(const DeviceAddress& blockAddress, const DeviceAddress& entryAddress)
{
    ExpectedBytes file;
    file.U32(12).U8(1).U8(0).U8(0).U8(0).U32(12);
    file.U16(0).U16(0xFFFF).U16(0).U16(0x0001);
    NoAddress(Address(file, blockAddress));
    file.U32(88);
    for (uint32_t entry = 1; entry < 16; ++entry)
        file.U32(88 + 24 + 20 * (entry - 1));
    Address(file, entryAddress).U16(3).U16(3).U8(1).U8(0).U8(0).U8(0).PaddedText("Fill");
    for (int entry = 1; entry < 16; ++entry)
        NoAddress(file).U16(10).U16(2).U8(0).U8(0).U8(0).U8(0).PaddedText("");
    return file.Bytes();
}

class OlderRecipeAddresses : public InstalledPair, public ::testing::WithParamInterface<OlderFormat>
{
protected:
    void SetUp() override
    {
        Stand(SLOT_PROJECT_MANAGER, m_projects);
        Stand(SLOT_PROJECT_DB, m_database);
        Load({GetParam().deviceManager, GetParam().serializer});
        OpenDeviceType();
    }

    TempFolder m_folder;

private:
    // The project's folder and name, as the project manager answers them.
    RecordingWindow m_projects{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   auto* text = reinterpret_cast<CString*>(lParam);
                                   if (message == WM_PM_GET_PROJECT_FOLDER)
                                       *text = m_folder.Path().c_str();
                                   else if (message == WM_PM_GET_PROJECT_NAME)
                                       *text = "Line";
                                   else
                                       return 0;
                                   return 1;
                               }};
    RecordingWindow m_database{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   if (message != WM_PDB_GET_RECIPE_SETTINGS_EXTENSION)
                                       return 0;
                                   *reinterpret_cast<CString*>(lParam) = "rcs";
                                   return 1;
                               }};
};

TEST_P(OlderRecipeAddresses, TheRecipeFileReadsWithTheAddressesItNames)
{
    const DeviceAddress blockAddress = ForgottenAddress("D300");
    const DeviceAddress entryAddress = ForgottenAddress("D301");
    ASSERT_FALSE(HasFailure());
    m_folder.Write("Line.rcs", RecipeFileOfOneBlock(blockAddress, entryAddress));

    CRecipeSettings settings;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, GetParam().recipeFileRead, 0, reinterpret_cast<LPARAM>(&settings)), 1);
    ASSERT_EQ(settings.m_BlocksInUse, 1u);
    const CRecipeChannelRecord& block = settings.m_Blocks[0];
    EXPECT_EQ(block.m_DeviceUseMode, 1u);
    EXPECT_STREQ(RegisteredAddressText(block.m_Reference1), "D 00300");
    const CRecipeBlockRecord& entry = block.m_Items[0];
    EXPECT_EQ(entry.m_NotUsed, 0u);
    EXPECT_STREQ(RegisteredAddressText(entry.m_Reference), "D 00301");
    EXPECT_STREQ(entry.m_AddressText, "D 00301");
    EXPECT_STREQ(entry.m_Name, "Fill");
    EXPECT_EQ(entry.m_TextCount, 3u);
    EXPECT_EQ(entry.m_DataType, 1u);
    EXPECT_EQ(entry.m_DisplayFormat, 1u);
    EXPECT_EQ(block.m_Items[1].m_NotUsed, 1u);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderRecipeAddresses, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<OlderFormat>& info)
                         { return std::string(info.param.name); });
} // namespace OlderRecipeAddressesTests

// The Seva 4.20 recipe file through the installed library: the 4.10 file where the block numbers its
// data files, and in a block of named files each channel's data file name with the name mark after it
// in front of its name, counted in the channels' offsets; read back without the mark, a stored name
// without it reading empty. (The Rask 4.20 library keeps the 4.10 file: the 4.10 recipe tests' row.)
#include <gtest/gtest.h>

#include <cstring>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Goldens.h"
#include "ExpectedBytes.h"
#include "RecipeFiles410Fixture.h"

namespace Recipes420Test
{
// The text the string resources double gives the name mark.
const char kMark[] = "text 40414";

class Recipes420Test : public RecipeFiles410Fixture
{
protected:
    Recipes420Test() : RecipeFiles410Fixture("Seva\\SevaSerialization_420.dll") {}

    // The golden block of named files, its first channel's data file named "Mine".
    void FillNamedBlock(CRecipeSettings& settings) const
    {
        FillOneBlock(settings);
        settings.m_Blocks[0].m_FileMode = 0;
        settings.m_Blocks[0].m_Items[0].m_FileName = "Mine";
    }

    // The recipe file of FillNamedBlock from the layout tables: each channel 16 bytes, its file name with
    // the mark (14 and 10 characters: 16 and 12 bytes) and its name.
    static std::string NamedGolden()
    {
        ExpectedBytes b;
        b.U32(12).U8(1).U8(0).U8(0).U8(0).U32(12);
        b.U16(0xFFFF).U16(0xFFFF).U16(0xFFFF).U16(0x0001); // named files, type 3, item 0 in use
        b.U8(1).U8(0).U8(255).U8(0).U32(10);
        b.U8(0).U8(0).U8(255).U8(0).U32(0);
        b.U32(88);
        for (uint32_t i = 1; i < 16; ++i)
            b.U32(88 + 40 + 32 * (i - 1));
        b.U8(1).U8(1).U8(4).U8(0).U32(20).U16(3).U16(3);
        b.U8(1).U8(0).U16(16).PaddedText(std::string("Mine") + kMark).PaddedText("Fill");
        for (int i = 1; i < 16; ++i)
            b.U8(0).U8(0).U8(255).U8(0).U32(0).U16(10).U16(2).U8(0).U8(0).U16(12).PaddedText(kMark).PaddedText("");
        return b.Bytes();
    }
};

TEST_F(Recipes420Test, ABlockOfNumberedFilesKeepsThe410File)
{
    CRecipeSettings settings;
    FillOneBlock(settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());
}

TEST_F(Recipes420Test, TheFileOfNumberedFilesLoadsAndSavesBackByteForByte)
{
    m_folder.Write("PRJ.rcp", golden410::RecipeFile());
    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    ::DeleteFileA(File("PRJ.rcp").c_str());
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());
}

TEST_F(Recipes420Test, ABlockOfNamedFilesStoresEachChannelsFileNameBeforeItsNameAndReadsItBack)
{
    CRecipeSettings settings;
    FillNamedBlock(settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    const std::string golden = NamedGolden();
    ASSERT_EQ(TempFolder::Read(File("PRJ.rcp")), golden);

    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    const CRecipeChannelRecord& block = loaded.m_Blocks[0];
    EXPECT_EQ(block.m_FileMode, 0u);
    EXPECT_STREQ(block.m_Items[0].m_FileName, "Mine");
    EXPECT_STREQ(block.m_Items[0].m_Name, "Fill");
    EXPECT_EQ(block.m_Items[0].m_DisplayFormat, 1u);
    EXPECT_STREQ(block.m_Items[1].m_FileName, "");

    ::DeleteFileA(File("PRJ.rcp").c_str());
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden);
}

// A block of numbered files stores no file name, but its channels' offsets count each listed one.
TEST_F(Recipes420Test, ANumberedBlocksOffsetsCountTheFileNamesItDoesNotStore)
{
    CRecipeSettings settings;
    FillOneBlock(settings);
    settings.m_Blocks[0].m_Items[0].m_Name = "";
    settings.m_Blocks[0].m_Items[0].m_FileName = "ABCDE";
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    const std::string file = TempFolder::Read(File("PRJ.rcp"));
    constexpr size_t kRecord = 12, kOffsets = kRecord + 24, kFirstChannel = kRecord + 88;
    ASSERT_EQ(file.size(), kFirstChannel + 16 * 20) << "every channel 16 bytes and an empty name";
    auto u32 = [&file](size_t at)
    {
        uint32_t value = 0;
        std::memcpy(&value, file.data() + at, sizeof value);
        return value;
    };
    EXPECT_EQ(u32(kOffsets), 88u);
    EXPECT_EQ(u32(kOffsets + 4), 88u + 16 + 8 + 4) << "the second channel after the listed \"ABCDE\"";
    EXPECT_EQ(u32(kOffsets + 8), 116u + 20);
    EXPECT_EQ(file.substr(kFirstChannel + 14, 2), std::string(2, '\0')) << "no file name stored";
    EXPECT_EQ(file.find("ABCDE"), std::string::npos);

    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_Blocks[0].m_FileMode, 1u);
    EXPECT_STREQ(loaded.m_Blocks[0].m_Items[0].m_FileName, "");
}

TEST_F(Recipes420Test, AStoredFileNameWithoutTheMarkReadsEmpty)
{
    std::string file = NamedGolden();
    const size_t name = file.find(std::string("Mine") + kMark);
    ASSERT_NE(name, std::string::npos);
    file.replace(name + 4, 4, "TEXT");
    m_folder.Write("PRJ.rcp", file);
    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_STREQ(loaded.m_Blocks[0].m_Items[0].m_FileName, "");
    EXPECT_STREQ(loaded.m_Blocks[0].m_Items[0].m_Name, "Fill");
}

// A file name size that runs past the file refuses the file and leaves the settings as they were.
TEST_F(Recipes420Test, AFileNamePastTheRecordLeavesTheSettingsAsTheyWere)
{
    std::string file = NamedGolden();
    file.resize(12 + 88 + 16 + 6);
    m_folder.Write("PRJ.rcp", file);
    CRecipeSettings loaded;
    loaded.m_BlocksInUse = 7;
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 0);
    EXPECT_EQ(loaded.m_BlocksInUse, 7u);
}
} // namespace Recipes420Test

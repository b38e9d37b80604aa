// The recipe files of format 2.70 through the installed Cimo 2.70 library: the recipe file (1054,
// 1055) in the 4.10 layout byte for byte, a request without its record answering 0, the recipe
// data files (1056) numbered whatever the block's file mode, and read back (1057) by block: with
// wParam 43 only the blocks of numbered files.
#include "RecipeFiles410Fixture.h"

#include "DataFiles410Goldens.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "SlotTable.h"

namespace
{
class Recipes270Test : public RecipeFiles410Fixture
{
protected:
    Recipes270Test() : RecipeFiles410Fixture("Cimo\\CimoSerialization_270.dll") {}
};

TEST_F(Recipes270Test, TheRecipeFileIsThe410LayoutAndAMissingRecordAnswersZero)
{
    CRecipeSettings settings;
    FillOneBlock(settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());

    CRecipeSettings loaded;
    ASSERT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_BlocksInUse, 1u);
    EXPECT_EQ(loaded.m_Blocks[0].m_Reference1, m_blockAddress);
    EXPECT_EQ(loaded.m_Blocks[0].m_Items[0].m_Reference, m_itemAddress);
    EXPECT_STREQ(loaded.m_Blocks[0].m_Items[0].m_Name, "Fill");

    EXPECT_EQ(Ask(WM_SER_SAVE_RECIPE_FILE, nullptr, nullptr), 0);
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_FILE, nullptr, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());
}

// Entry k of block j is the data file numbered k + j x 16 + 1, also for a block of named files.
TEST_F(Recipes270Test, DataFilesAreNumberedByBlockAndEntry)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 2;
    settings.m_Blocks[0].m_FileMode = 0;
    Item(settings, 0, 0, 1, {"1", "-2"}).m_FileName = "Mine";
    Item(settings, 1, 0, 3, {"70000"});
    ASSERT_EQ(Ask(WM_SER_SAVE_RECIPE_BLOCK, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("RCP0001.dat")), ExpectedBytes().I16(1).I16(-2).Bytes());
    EXPECT_EQ(TempFolder::Read(File("RCP0017.dat")), ExpectedBytes().I32(70000).Bytes());
    EXPECT_EQ(::GetFileAttributesA(File("Mine.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Block 0 of named files and block 1 of numbered ones, each with one entry in use and its data file on
// disk: wParam 43 reads block 1 alone and leaves block 0's values as they were; any other wParam reads
// both.
TEST_F(Recipes270Test, RecipeBlocksAreReadBackAndWParamFortyThreeTakesTheNumberedBlocksAlone)
{
    m_folder.Write("RCP0001.dat", ExpectedBytes().I16(5).I16(6).Bytes());
    m_folder.Write("RCP0017.dat", ExpectedBytes().I16(7).I16(8).Bytes());
    const struct
    {
        WPARAM wParam;
        const char* block0;
        const char* block1;
    } cases[] = {{43, "0", "7"}, {0, "5", "7"}, {42, "5", "7"}};
    for (const auto& c : cases)
    {
        CRecipeSettings settings;
        settings.m_BlocksInUse = 2;
        settings.m_Blocks[0].m_FileMode = 0;
        Item(settings, 0, 0, 0, {"0", "0"});
        Item(settings, 1, 0, 0, {"0", "0"});
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_RECIPE_BLOCK, c.wParam,
                             reinterpret_cast<LPARAM>(&settings)),
                  1)
            << c.wParam;
        EXPECT_STREQ(settings.m_Blocks[0].m_Items[0].m_Texts[0], c.block0) << c.wParam;
        EXPECT_STREQ(settings.m_Blocks[1].m_Items[0].m_Texts[0], c.block1) << c.wParam;
    }
    EXPECT_EQ(Ask(WM_SER_LOAD_RECIPE_BLOCK, nullptr, nullptr), 1) << "no record: nothing to read";
}
} // namespace

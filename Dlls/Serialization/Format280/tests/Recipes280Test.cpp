// The recipe file of format 2.80 through the installed Mivo 2.80 library: the 4.10 file byte for byte,
// written (1052) and read back (1053), and a request without its record answering 1 with the file
// untouched, as the 4.10 handlers answer; the recipe data files read back (1055) for every block
// whatever the wParam, as the 4.10 handler reads them.
#include "RecipeFiles410Fixture.h"

#include "DataFiles410Goldens.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format280/Serializer280Builds.h"
#include "SlotTable.h"

namespace
{
const UINT kSaveRecipeFile = ser280::NumberOf280(WM_SER_SAVE_RECIPE_FILE);
const UINT kLoadRecipeFile = ser280::NumberOf280(WM_SER_LOAD_RECIPE_FILE);
const UINT kLoadRecipeBlocks = ser280::NumberOf280(WM_SER_LOAD_RECIPE_BLOCK);

class Recipes280Test : public RecipeFiles410Fixture
{
protected:
    Recipes280Test() : RecipeFiles410Fixture("Mivo\\MivoSerialization_280.dll") {}
};

TEST_F(Recipes280Test, TheRecipeFileIsThe410LayoutAndAMissingRecordAnswersOne)
{
    CRecipeSettings settings;
    FillOneBlock(settings);
    ASSERT_EQ(Ask(kSaveRecipeFile, nullptr, &settings), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());

    CRecipeSettings loaded;
    ASSERT_EQ(Ask(kLoadRecipeFile, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_BlocksInUse, 1u);
    EXPECT_EQ(loaded.m_Blocks[0].m_Reference1, m_blockAddress);
    EXPECT_STREQ(loaded.m_Blocks[0].m_Items[0].m_Name, "Fill");

    EXPECT_EQ(Ask(kSaveRecipeFile, nullptr, nullptr), 1);
    EXPECT_EQ(Ask(kLoadRecipeFile, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.rcp")), golden410::RecipeFile());
}

// Block 0 of named files and block 1 of numbered ones, each with one entry in use and its data file on
// disk: both are read, also with wParam 43 (with which format 2.70 reads the numbered blocks alone).
TEST_F(Recipes280Test, RecipeBlocksAreAllReadBackWhateverTheWParam)
{
    m_folder.Write("RCP0001.dat", ExpectedBytes().I16(5).I16(6).Bytes());
    m_folder.Write("RCP0017.dat", ExpectedBytes().I16(7).I16(8).Bytes());
    for (WPARAM wParam : {43, 0})
    {
        CRecipeSettings settings;
        settings.m_BlocksInUse = 2;
        settings.m_Blocks[0].m_FileMode = 0;
        Item(settings, 0, 0, 0, {"0", "0"});
        Item(settings, 1, 0, 0, {"0", "0"});
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, kLoadRecipeBlocks, wParam, reinterpret_cast<LPARAM>(&settings)), 1)
            << wParam;
        EXPECT_STREQ(settings.m_Blocks[0].m_Items[0].m_Texts[0], "5") << wParam;
        EXPECT_STREQ(settings.m_Blocks[1].m_Items[0].m_Texts[0], "7") << wParam;
    }
}
} // namespace

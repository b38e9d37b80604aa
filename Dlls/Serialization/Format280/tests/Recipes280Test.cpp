// The recipe file of format 2.80 through the installed Mivo 2.80 library: the 4.10 file byte for byte,
// written (1052) and read back (1053), and a request without its record answering 1 with the file
// untouched, as the 4.10 handlers answer.
#include "RecipeFiles410Fixture.h"

#include "DataFiles410Goldens.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format280/Serializer280Builds.h"

namespace
{
const UINT kSaveRecipeFile = ser280::NumberOf280(WM_SER_SAVE_RECIPE_FILE);
const UINT kLoadRecipeFile = ser280::NumberOf280(WM_SER_LOAD_RECIPE_FILE);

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
} // namespace

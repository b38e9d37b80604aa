// The recipe data files of format 2.60 through the installed Lobi 2.60 library (1054): entry k of block
// j is the file numbered k + j x 16 + 1; a recipe in use has its file made empty when it is missing and
// an existing one left byte for byte (the current format saves the data), a deleted one has its file
// removed, a missing one ignored.
#include "RecipeFiles410Fixture.h"


namespace
{
// This format's number of the recipe block save (the later formats' 1056).
constexpr UINT kSaveRecipeBlock = 1054;

class Recipes260Test : public RecipeFiles410Fixture
{
protected:
    Recipes260Test() : RecipeFiles410Fixture("Lobi\\LobiSerialization_260.dll") {}

    bool Exists(const char* name) const { return ::GetFileAttributesA(File(name).c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(Recipes260Test, ARecipeInUseKeepsItsFileOrGetsAnEmptyOne)
{
    m_folder.Write("RCP0017.dat", "old values");
    m_folder.Write("RCP0002.dat", "gone");
    CRecipeSettings settings;
    settings.m_BlocksInUse = 2;
    Item(settings, 0, 0, 1, {"1", "-2"});
    Item(settings, 0, 1, 1, {"3"}).m_NotUsed = 1;
    Item(settings, 0, 2, 1, {"4"}).m_NotUsed = 1; // deleted, and no file to remove
    Item(settings, 1, 0, 3, {"70000"});
    ASSERT_EQ(Ask(kSaveRecipeBlock, nullptr, &settings), 1);
    ASSERT_TRUE(Exists("RCP0001.dat"));
    EXPECT_EQ(TempFolder::Read(File("RCP0001.dat")), "");
    EXPECT_EQ(TempFolder::Read(File("RCP0017.dat")), "old values");
    EXPECT_FALSE(Exists("RCP0002.dat"));
    EXPECT_FALSE(Exists("RCP0003.dat"));
    EXPECT_FALSE(Exists("RCP0004.dat")) << "an entry not in use makes no file";
}

// A block whose sixteen entries are all deleted removes its sixteen files.
TEST_F(Recipes260Test, ABlockOfDeletedEntriesRemovesItsSixteenFiles)
{
    CRecipeSettings settings;
    settings.m_BlocksInUse = 1;
    for (int k = 0; k < 16; ++k)
    {
        char name[16];
        snprintf(name, sizeof name, "RCP%.4d.dat", k + 1);
        m_folder.Write(name, "values");
        Item(settings, 0, k, 1, {"1"}).m_NotUsed = 1;
    }
    ASSERT_EQ(Ask(kSaveRecipeBlock, nullptr, &settings), 1);
    for (int k = 0; k < 16; ++k)
    {
        char name[16];
        snprintf(name, sizeof name, "RCP%.4d.dat", k + 1);
        EXPECT_FALSE(Exists(name)) << name;
    }
}
} // namespace

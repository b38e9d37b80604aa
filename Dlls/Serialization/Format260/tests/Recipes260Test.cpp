// The recipe data files of format 2.60 through the installed Lobi 2.60 library (1054): entry k of block
// j is the file numbered k + j x 16 + 1; a recipe in use has its file made empty when it is missing and
// an existing one left byte for byte (the current format saves the data), a deleted one has its file
// removed, a missing one ignored; read back (1055) by block as the later formats read them.
#include "RecipeFiles410Fixture.h"

#include "ExpectedBytes.h"

namespace
{
// This format's number of the recipe block save (the later formats' 1056).
constexpr UINT kSaveRecipeBlock = 1054;
// This format's number of the recipe block read (the later formats' 1057).
constexpr UINT kLoadRecipeBlock = 1055;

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

// The data files of the entries in use give their values; a missing file is passed over; a file shorter
// than its entry's values fails the request and leaves that entry's values as they were.
TEST_F(Recipes260Test, RecipeBlocksAreReadBackAndAShortFileIsRefused)
{
    m_folder.Write("RCP0001.dat", ExpectedBytes().I16(5).I16(-6).Bytes());
    m_folder.Write("RCP0017.dat", ExpectedBytes().I32(70000).Bytes());
    CRecipeSettings settings;
    settings.m_BlocksInUse = 2;
    Item(settings, 0, 0, 1, {"0", "0"});
    Item(settings, 0, 2, 1, {"1"}); // no file
    Item(settings, 1, 0, 3, {"0"});
    ASSERT_EQ(Ask(kLoadRecipeBlock, nullptr, &settings), 1);
    EXPECT_STREQ(settings.m_Blocks[0].m_Items[0].m_Texts[1], "-6");
    EXPECT_STREQ(settings.m_Blocks[0].m_Items[2].m_Texts[0], "1");
    EXPECT_STREQ(settings.m_Blocks[1].m_Items[0].m_Texts[0], "70000");

    m_folder.Write("RCP0002.dat", std::string(3, '\x01'));
    Item(settings, 0, 1, 1, {"8", "9"});
    EXPECT_EQ(Ask(kLoadRecipeBlock, nullptr, &settings), 0);
    EXPECT_STREQ(settings.m_Blocks[0].m_Items[1].m_Texts[0], "8");
    EXPECT_STREQ(settings.m_Blocks[0].m_Items[1].m_Texts[1], "9");
    EXPECT_EQ(TempFolder::Read(File("RCP0002.dat")), std::string(3, '\x01')) << "nothing written";
}
} // namespace

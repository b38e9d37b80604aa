// The recipe CSV import of an opened project through slot 2: each recipe entry in use reads the listed
// file named after it (exactly, case included), through a copy; the user's files stay where they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/RecipeSettings.h"
#include "TempFolder.h"

namespace RecipeCsvImportTests
{
// Imports CSV files through the project manager with a serializer double that supplies the recipe
// entries and records each file it is asked to read. An import loads the recipe data, reads the
// matching files and then writes the blocks. The double's script fills m_read and m_readBytes
// while a request runs, and the tests compare them with the files in m_user afterwards.
class RecipeCsvImport : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Gives the import two entries in use, Bread and Soup in different blocks, and the
                // unused Cake, so that both the name and the use mark can rule a file out.
                if (message == WM_SER_LOAD_RECIPE_FILE)
                {
                    auto& recipes = *reinterpret_cast<CRecipeSettings*>(lParam);
                    recipes.m_Blocks[0].m_Items[0].m_Name = "Bread";
                    recipes.m_Blocks[0].m_Items[0].m_NotUsed = 0;
                    recipes.m_Blocks[0].m_Items[1].m_Name = "Cake";
                    recipes.m_Blocks[0].m_Items[1].m_NotUsed = 1;
                    recipes.m_Blocks[1].m_Items[0].m_Name = "Soup";
                    recipes.m_Blocks[1].m_Items[0].m_NotUsed = 0;
                }
                if (message == WM_SER_LOAD_RECIPE_LIST && wParam != 0)
                {
                    const CString& path = *reinterpret_cast<const CString*>(lParam);
                    m_read.push_back(static_cast<LPCSTR>(path));
                    // The bytes are taken during the request, because the copy no longer exists
                    // once the import has returned.
                    m_readBytes.push_back(TempFolder::Read(static_cast<LPCSTR>(path)));
                }
                // The 7 differs from the answer to all other requests, so the import's result
                // shows which request it came from.
                return message == WM_SER_SAVE_RECIPE_BLOCK ? 7 : 1;
            });
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
    }
    LRESULT Import(CStringArray& files)
    {
        return Send(WM_PM_IMPORT_RECIPES_CSV, 0, reinterpret_cast<LPARAM>(&files));
    }

    RecordingWindow m_serializer;
    TempFolder m_user;
    std::vector<std::string> m_read, m_readBytes;
};

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST_F(RecipeCsvImport, EntriesInUseReadTheirFilesThroughCopiesAndTheUsersFilesStay)
{
    CStringArray files;
    // Only Bread.CSV matches an entry in use. The file soup.CSV is there for the comparison with
    // Soup, which differs in case alone.
    for (const char* name : {"Bread.CSV", "Cake.CSV", "soup.CSV", "Other.CSV"})
        files.Add(m_user.Write(name, std::string(name) + " data").c_str());
    EXPECT_EQ(Import(files), 7) << "the answer of the last request, the blocks written";
    ASSERT_EQ(m_read.size(), 1u) << "Cake is not in use, soup is not Soup, Other names no entry";
    EXPECT_EQ(m_readBytes[0], "Bread.CSV data");
    EXPECT_NE(m_read[0], m_user.File("Bread.CSV")) << "a copy is read";
    EXPECT_FALSE(Exists(m_read[0])) << "and deleted afterwards";
    for (const char* name : {"Bread.CSV", "Cake.CSV", "soup.CSV", "Other.CSV"})
        EXPECT_TRUE(Exists(m_user.File(name))) << name << " is the user's";
    // The order matters: entries are known only after both loads, and the blocks are written after
    // the last file is read.
    EXPECT_EQ(m_serializer.Requests(), (std::vector<UINT>{WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK,
                                                           WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK}));
}

TEST_F(RecipeCsvImport, AnEmptyListReadsAndWritesNothing)
{
    CStringArray none;
    // The answer is 1 and not the 7 of a block write; not even the recipe data is loaded.
    EXPECT_EQ(Import(none), 1);
    EXPECT_TRUE(m_serializer.Requests().empty());
}
} // namespace RecipeCsvImportTests

// The kit's resource library named by the model-independent settings file: only a plain file name
// below "PLUGINS\" of the program folder is loaded, by its full path; a missing library or name
// leaves the current resources as they were.
#include "ClassicFrameFixture.h"

#include <fstream>

#include "Frame/CKitResourceScope.h"
#include "Module.h"
#include "ProgramFolder.h"

namespace KitResourceScopeTests
{
class KitResourceScopeTest : public ClassicFrameFixture
{
protected:
    void Name(const char* library)
    {
        std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc)
            << "[RESOURCE]\r\nBCG_RES_DLL=" << library << "\r\n";
    }
};

TEST_F(KitResourceScopeTest, OnlyAPlainFileNameNamesTheLibrary)
{
    const struct
    {
        const char* name;
        BOOL plain;
    } cases[] = {{"LexiroKit.dll", TRUE}, {"", FALSE},           {"..\\Kit.dll", FALSE}, {"a/b.dll", FALSE},
                 {"C:Kit.dll", FALSE},    {"x\\Kit.dll", FALSE}, {"Kit..dll", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(c.plain, CKitResourceScope::IsPlainLibraryName(c.name)) << c.name;
}

TEST_F(KitResourceScopeTest, TheLibraryPathLiesBelowThePluginsFolderOfTheProgram)
{
    Name("LexiroKit.dll");
    EXPECT_STREQ(MainProgramFolder() + "PLUGINS\\LexiroKit.dll", CKitResourceScope::LibraryPath());
    Name("..\\..\\Planted.dll");
    EXPECT_STREQ("", CKitResourceScope::LibraryPath()) << "a name leaving the folder is refused";
    m_database.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    Name("LexiroKit.dll");
    EXPECT_STREQ("", CKitResourceScope::LibraryPath()) << "without the settings file's name";
}

TEST_F(KitResourceScopeTest, AMissingLibraryLeavesTheResourcesAsTheyWere)
{
    Name("NoSuchKit.dll");
    HINSTANCE before = AfxGetResourceHandle();
    {
        CKitResourceScope scope;
        EXPECT_EQ(nullptr, scope.GetLibrary());
        EXPECT_EQ(before, AfxGetResourceHandle());
    }
    EXPECT_EQ(before, AfxGetResourceHandle());
}
} // namespace KitResourceScopeTests

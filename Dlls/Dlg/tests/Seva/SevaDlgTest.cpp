// "Seva\SevaDlg.dll" loaded from the installation folder as the dialog-library loader loads it: its
// dispatcher is found by its plain name, closing the device browser and every code it does not serve
// answer IDCANCEL, and the library takes no slot until the device browser opens.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "InstallationFolder.h"
#include "MessageMap.h"
#include "Module.h"
#include "SevaDialogList.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace SevaDlgTests
{
class SevaDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(SevaDlgTest, TheDispatcherIsExportedUnderItsPlainName)
{
    EXPECT_NE(GetProcAddress(m_library, "CreateVQDlg"), nullptr);
    for (const char* decorated : {"_CreateVQDlg", "CreateVQDlg@8", "_Z11CreateVQDlgiPv"})
        EXPECT_EQ(GetProcAddress(m_library, decorated), nullptr) << decorated;
}

// The grid setup's message map is exported by the toolchain's own symbol for the static function that
// answers it; calling it gives the dialog's map, whose base is the dialog base's.
TEST_F(SevaDlgTest, TheGridSetupsMessageMapIsExportedUnderItsOwnSymbol)
{
    using MapFunction = const AFX_MSGMAP* (*)();
    auto map = reinterpret_cast<MapFunction>(GetProcAddress(m_library, "_ZN13CGridSetupDlg17GetThisMessageMapEv"));
    ASSERT_NE(map, nullptr);
    const AFX_MSGMAP* answered = map();
    ASSERT_NE(answered, nullptr);
    ASSERT_NE(answered->lpEntries, nullptr);
    EXPECT_EQ(answered->lpEntries[0].nMessage, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(answered->lpEntries[0].nID, 1000u) << "the colour button's command first";
    EXPECT_NE(answered->pfnGetBaseMap, nullptr);
}

TEST_F(SevaDlgTest, ClosingTheBrowserAndCodesWithoutACaseAnswerCancel)
{
    auto createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    int record = 7;
    for (int code : {DLG_PROJECT_CLOSED, DLG_PROJECT_CLOSED, 0, 13, 999, -1})
    {
        EXPECT_EQ(createDialog(code, &record), IDCANCEL) << "code " << code;
        EXPECT_EQ(createDialog(code, nullptr), IDCANCEL) << "code " << code << " without a record";
    }
    EXPECT_EQ(record, 7) << "no dialog touched the record";
    // The project settings sheet without a record shows nothing; its silent apply applies nothing.
    EXPECT_EQ(createDialog(DLG_PROJECT_SETTING_PSHEET, nullptr), IDCANCEL);
    EXPECT_EQ(createDialog(DLG_PROJECT_SETTING_SILENT_APPLY, nullptr), 0);
}

TEST_F(SevaDlgTest, TheLibraryTakesNoSlotAndLeavesNothingWhenFreed)
{
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr);
    const int registrations = m_process.RegisterRequestCount();
    auto createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    createDialog(DLG_PROJECT_CLOSED, nullptr);
    EXPECT_EQ(m_process.RegisterRequestCount(), registrations);

    EXPECT_TRUE(AfxFreeLibrary(m_library));
    m_library = nullptr;
    EXPECT_EQ(GetModuleHandleA("SevaDlg.dll"), nullptr);
    // Loaded again, it starts afresh.
    m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    ASSERT_NE(m_library, nullptr);
    createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    EXPECT_EQ(createDialog(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
}

// Every factory name the page lists hold, and the factories this build has.
std::set<std::string> ListedFactories()
{
    std::set<std::string> names;
#define LISTED_LIST(index, count, pages)
#define LISTED_PAGE(count, place, factory) names.insert(#factory);
    SEVA_PAGE_LISTS(LISTED_LIST, LISTED_PAGE)
#undef LISTED_LIST
#undef LISTED_PAGE
    return names;
}

std::set<std::string> BuiltFactories()
{
    std::set<std::string> names;
#define BUILT_FACTORY(factory, page) names.insert(#factory);
    SEVA_PAGE_FACTORIES(BUILT_FACTORY)
#undef BUILT_FACTORY
    return names;
}

TEST_F(SevaDlgTest, EveryFactoryThisBuildHasIsExportedUnderItsPlainNameAndNoOther)
{
    const std::set<std::string> listed = ListedFactories();
    const std::set<std::string> built = BuiltFactories();
    EXPECT_EQ(listed.size(), 121u) << "the 120 factories and the one the build leaves out";
    for (const std::string& name : built)
    {
        EXPECT_EQ(listed.count(name), 1u) << name << " is in no list";
        EXPECT_NE(GetProcAddress(m_library, name.c_str()), nullptr) << name;
    }
    for (const std::string& name : listed)
        if (built.count(name) == 0)
        {
            EXPECT_EQ(GetProcAddress(m_library, name.c_str()), nullptr) << name << " is exported but not listed as built";
        }
    EXPECT_EQ(GetProcAddress(m_library, "CreateUserSettingsPreferencePPage"), nullptr);
}

TEST_F(SevaDlgTest, ThePageListsAreInTheLibrarysStringTable)
{
    const struct
    {
        int id;
        const char* text;
    } cases[] = {{101, "110"}, {110, "16"}, {115, "CreateHostPortExtensionPPage"}, {501, "1001"},
                 {1001, "6"},  {1005, "CreateCommonCommentPage"}, {544, "5291"}, {5294, "CreateMovieAndVideoSettingsVideoPPage"}};
    for (const auto& c : cases)
    {
        char text[128] = "";
        LoadStringA(m_library, c.id, text, sizeof(text));
        EXPECT_STREQ(text, c.text) << "string " << c.id;
    }
    char none[16] = "";
    EXPECT_EQ(LoadStringA(m_library, 525, none, sizeof(none)), 0) << "type code 525 has no list";
}
} // namespace SevaDlgTests

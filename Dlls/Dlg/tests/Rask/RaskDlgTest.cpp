// "Rask\RaskDlg.dll" beside "Seva\SevaDlg.dll", both loaded from the installation folder as the
// dialog-library loader loads them: the same dispatcher, and the Rask sheets' shorter page lists and
// fewer exported page factories.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "InstallationFolder.h"
#include "PageListStrings.h"
#include "RaskDialogList.h"

namespace RaskDlgTests
{
std::vector<ListedString> RaskListStrings()
{
    std::vector<ListedString> strings;
    PAGE_LIST_STRINGS(RASK_PAGE_LISTS, strings);
    return strings;
}

std::set<std::string> RaskFactories()
{
    std::set<std::string> names;
    PAGE_FACTORY_NAMES(RASK_PAGE_FACTORIES, names);
    return names;
}

std::set<std::string> SevaOwnFactories()
{
    std::set<std::string> names;
    PAGE_FACTORY_NAMES(SEVA_OWN_PAGE_FACTORIES, names);
    return names;
}

class RaskDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_rask = AfxLoadLibrary(InstalledFile("Rask\\RaskDlg.dll").c_str());
        ASSERT_NE(m_rask, nullptr);
        m_seva = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_seva, nullptr);
    }
    void TearDown() override
    {
        if (m_rask != nullptr)
            AfxFreeLibrary(m_rask);
        if (m_seva != nullptr)
            AfxFreeLibrary(m_seva);
    }

    HINSTANCE m_rask = nullptr;
    HINSTANCE m_seva = nullptr;
};

TEST_F(RaskDlgTest, TheDispatcherIsExportedAndAnswersCancelWhereNoCaseIs)
{
    auto createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_rask, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    EXPECT_NE(GetProcAddress(m_rask, "_ZN13CGridSetupDlg17GetThisMessageMapEv"), nullptr);
    int record = 7;
    for (int code : {DLG_PROJECT_CLOSED, 0, 999})
        EXPECT_EQ(createDialog(code, &record), IDCANCEL) << "code " << code;
    EXPECT_EQ(record, 7);
}

// Every factory of the Rask list is exported, and none of the factories only the Seva build has; the
// alarm log's printing page and the trigger-condition page stay exported where lists leave them out.
TEST_F(RaskDlgTest, ItExportsTheSharedFactoriesAndNoneOfTheSevaBuildsOwn)
{
    const std::set<std::string> built = RaskFactories();
    EXPECT_EQ(built.size(), 108u) << "the Seva build's 120 but twelve";
    for (const std::string& name : built)
        EXPECT_NE(GetProcAddress(m_rask, name.c_str()), nullptr) << name;
    const std::set<std::string> sevaOnly = SevaOwnFactories();
    EXPECT_EQ(sevaOnly.size(), 12u);
    for (const std::string& name : sevaOnly)
    {
        EXPECT_EQ(GetProcAddress(m_rask, name.c_str()), nullptr) << name;
        EXPECT_NE(GetProcAddress(m_seva, name.c_str()), nullptr) << name << " in the Seva build";
    }
    for (const char* kept : {"CreateAlarmLogSettingPrintingPage", "CreateTriggerConditionPage"})
        EXPECT_NE(GetProcAddress(m_rask, kept), nullptr) << kept;
}

// Every string of the Rask lists is in its string table, and each page it names is exported: a page the
// export list lacked would be left out of its sheet without a word.
TEST_F(RaskDlgTest, EveryListedStringIsInTheStringTableAndEveryListedPageIsExported)
{
    for (const ListedString& row : RaskListStrings())
    {
        EXPECT_EQ(LibraryString(m_rask, row.id), row.text) << "string " << row.id;
        if (row.text.compare(0, 5, "Creat") == 0)
        {
            EXPECT_NE(GetProcAddress(m_rask, row.text.c_str()), nullptr) << row.text;
        }
    }
}

// The sheets whose lists differ, side by side: a shorter list keeps its count id, so fewer names follow
// it; the video display and the movie settings sheet have no list at all in the Rask build.
TEST_F(RaskDlgTest, TheListsThatDifferAreShorterUnderTheSameCountIds)
{
    const struct
    {
        int id;
        const char* rask;
        const char* seva;
    } cases[] = {
        {101, "110", "110"},
        {110, "13", "16"},
        {119, "CreateCFCardPage", "CreateCFCardPage"},
        {120, "CreateProjectDetailsPage", "CreateExpansionModulePPage"},
        {123, "CreateExtendHostCommunicationPPage", "CreateContentsPage"},
        {124, "", "CreatePinoCompatiblePPage"},
        {310, "4", "5"},
        {314, "CreateAlarmLogSettingBeepPPage", "CreateAlarmLogSettingPrintingPage"},
        {460, "2", "3"},
        {463, "", "CreateUserSettingsPreferencePPage"},
        {490, "1", "2"},
        {492, "", "CreatOperationLogSettingsCFOutPutPage"},
        {3021, "6", "7"},
        {3028, "", "CreateTriggerConditionPage"},
        {4001, "8", "9"},
        {4008, "CreateTriggerConditionPage", "CreateLabelPage"},
        {4021, "9", "11"},
        {4031, "", "CreateLabelPage"},
        {5161, "6", "7"},
        {543, "", "5286"},
        {544, "", "5291"},
        {5291, "", "3"},
        // lists both builds share
        {201, "210", "210"},
        {210, "2", "2"},
        {1001, "6", "6"},
        {1005, "CreateCommonCommentPage", "CreateCommonCommentPage"},
        {525, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LibraryString(m_rask, c.id), c.rask) << "Rask string " << c.id;
        EXPECT_EQ(LibraryString(m_seva, c.id), c.seva) << "Seva string " << c.id;
    }
}
} // namespace RaskDlgTests

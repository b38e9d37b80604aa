// The older series' dialog libraries ("Lobi\LobiDlg.dll", "Mivo\MivoDlg.dll", "Brax\BraxDlg.dll",
// "Cimo\CimoDlg.dll", "Tavo\TavoDlg.dll"), loaded from the installation folder as the dialog-library
// loader loads them, beside "Seva\SevaDlg.dll"; and the series' rows, bound in-process as each entry
// binds its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/AddressCheck.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "DialogSeries.h"
#include "Frame/DialogDispatcher.h"
#include "Frame/DialogLibraryState.h"
#include "InstallationFolder.h"
#include "OlderDialogList.h"
#include "PageListStrings.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace OlderDlgTests
{
std::vector<ListedString> OlderListStrings()
{
    std::vector<ListedString> strings;
    PAGE_LIST_STRINGS(OLDER_PAGE_LISTS, strings);
    return strings;
}

std::set<std::string> OlderFactories()
{
    std::set<std::string> names;
    PAGE_FACTORY_NAMES(OLDER_PAGE_FACTORIES, names);
    return names;
}

std::set<std::string> SevaFactories()
{
    std::set<std::string> names;
    PAGE_FACTORY_NAMES(SEVA_PAGE_FACTORIES, names);
    return names;
}

const DialogSeries& OlderRow(const std::string& name)
{
    for (const DialogSeries* row : {&LobiDialogSeries(), &MivoDialogSeries(), &BraxDialogSeries(),
                                    &CimoDialogSeries(), &TavoDialogSeries()})
        if (name == row->name)
            return *row;
    return SevaDialogSeries();
}

class OlderDlgTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_older = AfxLoadLibrary(InstalledFile(OlderRow(GetParam()).library).c_str());
        ASSERT_NE(m_older, nullptr) << GetParam();
        m_seva = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_seva, nullptr);
    }
    void TearDown() override
    {
        if (m_older != nullptr)
            AfxFreeLibrary(m_older);
        if (m_seva != nullptr)
            AfxFreeLibrary(m_seva);
    }
    CreateVQDlgFunction Dispatcher() const
    {
        return reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_older, "CreateVQDlg"));
    }

    HINSTANCE m_older = nullptr;
    HINSTANCE m_seva = nullptr;
};

INSTANTIATE_TEST_SUITE_P(EveryOlderSeries, OlderDlgTest, ::testing::Values("Lobi", "Mivo", "Brax", "Cimo", "Tavo"));

// The 106 factories of every build are exported, none of the fourteen only the Seva build has; the
// dispatcher and the grid setup's message map under their names.
TEST_P(OlderDlgTest, ItExportsTheOlderFactoriesAndNoneOfTheSevaBuildsOwn)
{
    EXPECT_NE(Dispatcher(), nullptr);
    EXPECT_NE(GetProcAddress(m_older, "_ZN13CGridSetupDlg17GetThisMessageMapEv"), nullptr);
    const std::set<std::string> built = OlderFactories();
    EXPECT_EQ(built.size(), 106u);
    for (const std::string& name : built)
        EXPECT_NE(GetProcAddress(m_older, name.c_str()), nullptr) << name;
    int sevaOnly = 0;
    for (const std::string& name : SevaFactories())
        if (built.count(name) == 0)
        {
            ++sevaOnly;
            EXPECT_EQ(GetProcAddress(m_older, name.c_str()), nullptr) << name;
        }
    EXPECT_EQ(sevaOnly, 14) << "the Seva build's 120 but 106";
}

// Every string of the older lists is in the string table and every page it names is exported: a page
// the export list lacked would be left out of its sheet without a word.
TEST_P(OlderDlgTest, EveryListedStringIsInTheStringTableAndEveryListedPageIsExported)
{
    for (const ListedString& row : OlderListStrings())
    {
        EXPECT_EQ(LibraryString(m_older, row.id), row.text) << "string " << row.id;
        if (row.text.compare(0, 5, "Creat") == 0)
        {
            EXPECT_NE(GetProcAddress(m_older, row.text.c_str()), nullptr) << row.text;
        }
    }
}

// The lists that differ from the Seva build's, side by side; the others are the same entry for entry.
TEST_P(OlderDlgTest, TheListsThatDifferAreShorterOrAbsent)
{
    const struct
    {
        int id;
        const char* older;
        const char* seva;
    } cases[] = {
        {110, "13", "16"},
        {121, "CreateContentsPage", "CreateUSBMemoryPPage"},
        {122, "CreatePinoCompatiblePPage", "CreateProjectDetailsPage"},
        {123, "CreateExtendHostCommunicationPPage", "CreateContentsPage"},
        {124, "", "CreatePinoCompatiblePPage"},
        {310, "5", "5"},
        {314, "CreateAlarmLogSettingPrintingPage", "CreateAlarmLogSettingPrintingPage"},
        {460, "2", "3"},
        {463, "", "CreateUserSettingsPreferencePPage"},
        {489, "", "490"},
        {490, "", "2"},
        {610, "3", "4"},
        {614, "", "CreateIndividualDeviceLogSettingCopyLogDataPPage"},
        {3021, "6", "7"},
        {4001, "8", "9"},
        {4008, "CreateTriggerConditionPage", "CreateLabelPage"},
        {4021, "9", "11"},
        {5161, "6", "7"},
        {543, "", "5286"},
        {544, "", "5291"},
        // the same in both builds
        {532, "5141", "5141"},
        {2061, "6", "6"},
        {2065, "CreateTriggerConditionPage", "CreateTriggerConditionPage"},
        {2066, "CreateCommonCommentPage", "CreateCommonCommentPage"},
        {4088, "CreateTriggerConditionPage", "CreateTriggerConditionPage"},
        {537, "5201", "5201"},
        {525, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LibraryString(m_older, c.id), c.older) << "older string " << c.id;
        EXPECT_EQ(LibraryString(m_seva, c.id), c.seva) << "Seva string " << c.id;
    }
}

// The Seva-only codes (video, movie, operation log, global scripts at 72's Seva meaning, the project
// script sheet at 141) and codes of no case answer IDCANCEL and touch no record.
TEST_P(OlderDlgTest, SevaOnlyCodesAndCodesOfNoCaseAnswerCancel)
{
    CreateVQDlgFunction createDialog = Dispatcher();
    ASSERT_NE(createDialog, nullptr);
    int record = 7;
    for (int code : {DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, DLG_OPERATION_LOG_SETTING_PSHEET,
                     DLG_PROJECT_SCRIPT_SETTING_PSHEET, DLG_PROJECT_CLOSED, 0, 999, -1})
        EXPECT_EQ(createDialog(code, &record), IDCANCEL) << "code " << code;
    EXPECT_EQ(record, 7);
}

TEST_P(OlderDlgTest, ItFreesCleanlyAndLoadsAgain)
{
    const std::string file = std::string(GetParam()) + "Dlg.dll";
    EXPECT_TRUE(AfxFreeLibrary(m_older));
    m_older = nullptr;
    EXPECT_EQ(GetModuleHandleA(file.c_str()), nullptr);
    m_older = AfxLoadLibrary(InstalledFile(OlderRow(GetParam()).library).c_str());
    ASSERT_NE(m_older, nullptr);
    ASSERT_NE(Dispatcher(), nullptr);
    EXPECT_EQ(Dispatcher()(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
}

// The rows in-process: the dispatcher finds its cases through the bound row.
class DialogSeriesRows : public ::testing::Test
{
protected:
    void TearDown() override { DialogLibraryState::SetSeries(SevaDialogSeries()); }
};

TEST_F(DialogSeriesRows, EachRowNamesItsLibraryItsCasesAndItsComRule)
{
    const struct
    {
        const DialogSeries& row;
        const char* library;
        DialogCaseSet cases;
        bool com;
        bool tagNames;
        bool tagTrees;
        bool realLimits;
    } rows[] = {
        {SevaDialogSeries(), "Seva\\SevaDlg.dll", DialogCaseSet::Seva, true, true, true, true},
        {RaskDialogSeries(), "Rask\\RaskDlg.dll", DialogCaseSet::Rask, true, false, true, false},
        {LobiDialogSeries(), "Lobi\\LobiDlg.dll", DialogCaseSet::Older, false, false, false, true},
        {MivoDialogSeries(), "Mivo\\MivoDlg.dll", DialogCaseSet::Older, false, false, false, true},
        {BraxDialogSeries(), "Brax\\BraxDlg.dll", DialogCaseSet::Older, false, false, false, true},
        {CimoDialogSeries(), "Cimo\\CimoDlg.dll", DialogCaseSet::Older, false, false, false, true},
        {TavoDialogSeries(), "Tavo\\TavoDlg.dll", DialogCaseSet::Older, false, false, false, true},
    };
    for (const auto& r : rows)
    {
        EXPECT_STREQ(r.row.library, r.library) << r.row.name;
        EXPECT_EQ(r.row.cases, r.cases) << r.row.name;
        EXPECT_EQ(r.row.initializesCom, r.com) << r.row.name;
        EXPECT_EQ(r.row.addressTags, r.tagNames) << r.row.name;
        EXPECT_EQ(r.row.browserTagTrees, r.tagTrees) << r.row.name;
        EXPECT_EQ(r.row.realNumberLimits, r.realLimits) << r.row.name;
    }
}

// Code 72 is the global scripts dialog in the Seva build and the project script sheet (a sheet: it can
// be built) in the older ones, whose 141 answers nothing; the other codes are the same. The Rask build
// answers the Seva build's codes, its key choice being the older builds' one page of keys.
TEST_F(DialogSeriesRows, TheBoundRowChoosesTheCases)
{
    const struct
    {
        int code;
        bool seva;
        bool older;
    } cases[] = {
        {DLG_GLOBAL_SCRIPT_SETTINGS, true, true},
        {DLG_PROJECT_SCRIPT_SETTING_PSHEET, true, false},
        {DLG_OPERATION_LOG_SETTING_PSHEET, true, false},
        {DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, true, false},
        {DLG_SOUND_SELECT, true, true},
        {DLG_SOUND_SELECT_FOR_SCREENS, true, true},
        {DLG_WEB_SERVER_UNIT, true, true},
        {DLG_WEB_SERVER_UNIT_PORT, true, true},
        {DLG_POSITION_SIZE, true, true},
        {DLG_LIBRARY, true, true},
        {DLG_MEMORY_ALLOCATION, true, true},
        {DLG_PARTS_OBJECT_PSHEET, true, true},
    };
    for (const auto& c : cases)
    {
        DialogLibraryState::SetSeries(SevaDialogSeries());
        EXPECT_EQ(FindDialogCase(c.code) != nullptr, c.seva) << "Seva code " << c.code;
        DialogLibraryState::SetSeries(LobiDialogSeries());
        EXPECT_EQ(FindDialogCase(c.code) != nullptr, c.older) << "Lobi code " << c.code;
        DialogLibraryState::SetSeries(RaskDialogSeries());
        EXPECT_EQ(FindDialogCase(c.code) != nullptr, c.seva) << "Rask code " << c.code;
    }
    auto keyChoiceOf = [](const DialogSeries& row) {
        DialogLibraryState::SetSeries(row);
        const DialogCase* found = FindDialogCase(DLG_KEY_BUTTON_PROPERTIES);
        return found != nullptr ? found->run : nullptr;
    };
    ASSERT_NE(keyChoiceOf(RaskDialogSeries()), nullptr);
    EXPECT_EQ(keyChoiceOf(RaskDialogSeries()), keyChoiceOf(LobiDialogSeries()));
    EXPECT_NE(keyChoiceOf(RaskDialogSeries()), keyChoiceOf(SevaDialogSeries()));
    DialogLibraryState::SetSeries(SevaDialogSeries());
    ASSERT_NE(FindDialogCase(DLG_GLOBAL_SCRIPT_SETTINGS), nullptr);
    EXPECT_EQ(FindDialogCase(DLG_GLOBAL_SCRIPT_SETTINGS)->build, nullptr) << "a dialog";
    DialogLibraryState::SetSeries(TavoDialogSeries());
    ASSERT_NE(FindDialogCase(DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET), nullptr);
    EXPECT_NE(FindDialogCase(DLG_OLDER_PROJECT_SCRIPT_SETTING_PSHEET)->build, nullptr) << "a sheet";
}
// The address check's answers by the rows' rules: the older builds take every positive answer and
// refuse the negative ones by their texts; the out-of-range code, which names no text, is refused as
// an invalid address there.
TEST_F(DialogSeriesRows, TheAddressAnswersPassOrRefuseByTheRowsRule)
{
    const struct
    {
        LRESULT answer;
        int seva;
        int older;
    } cases[] = {
        {0, TXT_MSG_ADDRESS_INVALID, TXT_MSG_ADDRESS_INVALID},
        {static_cast<LRESULT>(0x80004005), TXT_MSG_ADDRESS_OUT_OF_RANGE, TXT_MSG_ADDRESS_INVALID},
        {-122, 122, 122},
        {-9064, 9064, 9064},
        {1, 0, 0},
        {4, TXT_MSG_ADDRESS_STATION_INVALID, 0},
        {5, TXT_MSG_ADDRESS_RANGE_0_255, 0},
        {6, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AddressCheck::MessageOfAnswer(c.answer, SevaDialogSeries()), c.seva) << c.answer;
        EXPECT_EQ(AddressCheck::MessageOfAnswer(c.answer, RaskDialogSeries()), c.seva) << c.answer;
        for (const DialogSeries* row : {&LobiDialogSeries(), &MivoDialogSeries(), &BraxDialogSeries(),
                                        &CimoDialogSeries(), &TavoDialogSeries()})
        {
            EXPECT_EQ(AddressCheck::MessageOfAnswer(c.answer, *row), c.older) << row->name << " " << c.answer;
            EXPECT_FALSE(AddressCheck::IsRangeRefusal(c.answer, *row)) << row->name << " " << c.answer;
        }
    }
    EXPECT_TRUE(AddressCheck::IsRangeRefusal(4, SevaDialogSeries()));
}

// A project of Logix native tags switches the tag-name mode in the Seva build; the Rask and older
// builds ask the project manager nothing and never switch it.
TEST_F(DialogSeriesRows, OnlyASeriesWithTagAddressesAsksForTagNames)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    RecordingWindow projectManager(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = 2;
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    DialogLibraryState::SetSeries(SevaDialogSeries());
    EXPECT_TRUE(AddressCheck::IsTagNameProject());
    EXPECT_EQ(projectManager.Count(WM_PM_GET_PROJECT_SETTINGS), 1);
    for (const DialogSeries* row : {&RaskDialogSeries(), &LobiDialogSeries(), &TavoDialogSeries()})
    {
        DialogLibraryState::SetSeries(*row);
        EXPECT_FALSE(AddressCheck::IsTagNameProject()) << row->name;
        EXPECT_FALSE(AddressCheck::KeepsTagNames()) << row->name;
    }
    EXPECT_EQ(projectManager.Count(WM_PM_GET_PROJECT_SETTINGS), 1);
    DialogLibraryState::SetSeries(SevaDialogSeries());
    EXPECT_TRUE(AddressCheck::KeepsTagNames());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
}
// The magnification lists: nine places for the codes 0 to 8 in the Seva and Rask builds, six for 0, 1,
// 2, 3, 4 and 8 in the older ones; a place past the list is code 1, a code the list lacks shows code 1.
TEST_F(DialogSeriesRows, TheCharacterScaleListsMapPlacesCodesAndFactors)
{
    const struct
    {
        const DialogSeries& row;
        int place;
        int code;       // of the place
        double factor;  // of the place
        int placeOf;    // the place of `code`
    } cases[] = {
        {SevaDialogSeries(), 0, 0, 0.5, 0}, {SevaDialogSeries(), 5, 5, 5.0, 5},
        {SevaDialogSeries(), 8, 8, 8.0, 8}, {SevaDialogSeries(), 9, 1, 1.0, 1},
        {SevaDialogSeries(), -1, 1, 1.0, 1}, {RaskDialogSeries(), 7, 7, 7.0, 7},
        {LobiDialogSeries(), 0, 0, 0.5, 0}, {LobiDialogSeries(), 4, 4, 4.0, 4},
        {LobiDialogSeries(), 5, 8, 8.0, 5}, {LobiDialogSeries(), 6, 1, 1.0, 1},
        {TavoDialogSeries(), 3, 3, 3.0, 3}, {BraxDialogSeries(), -1, 1, 1.0, 1},
    };
    for (const auto& c : cases)
    {
        DialogLibraryState::SetSeries(c.row);
        EXPECT_EQ(CPartsObjectPSheet::ComboIndexToCode(c.place), c.code) << c.row.name << " place " << c.place;
        EXPECT_DOUBLE_EQ(CPartsObjectPSheet::ComboIndexToFactor(c.place), c.factor) << c.row.name << " place " << c.place;
        EXPECT_EQ(CPartsObjectPSheet::CodeToComboIndex(c.code), c.placeOf) << c.row.name << " code " << c.code;
    }
    // Codes an older list lacks show as single size; a code of no list at all too.
    DialogLibraryState::SetSeries(CimoDialogSeries());
    for (int lacking : {5, 6, 7, 9, -1})
        EXPECT_EQ(CPartsObjectPSheet::CodeToComboIndex(lacking), 1) << lacking;
    DialogLibraryState::SetSeries(SevaDialogSeries());
    EXPECT_EQ(CPartsObjectPSheet::CodeToComboIndex(12), 1);
}

// The group sheets' pages list the six scales 0, 1, 2, 3, 4 and 8 in every series, beside the object
// pages' nine of the Seva build.
TEST_F(DialogSeriesRows, TheGroupPagesListSixScalesInEverySeries)
{
    const struct
    {
        int place;
        int code;
        int placeOf; // the place of `code`
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 4, 4}, {5, 8, 5}, {6, 1, 1}, {-1, 1, 1}};
    for (const DialogSeries* row : {&SevaDialogSeries(), &RaskDialogSeries(), &LobiDialogSeries(), &TavoDialogSeries()})
    {
        DialogLibraryState::SetSeries(*row);
        for (const auto& c : cases)
        {
            EXPECT_EQ(CGroupPropertiesPSheet::MagnificationPositionToCode(c.place), c.code) << row->name << " " << c.place;
            EXPECT_EQ(CGroupPropertiesPSheet::MagnificationCodeToPosition(c.code), c.placeOf) << row->name << " " << c.code;
        }
        for (int lacking : {5, 6, 7, 9})
            EXPECT_EQ(CGroupPropertiesPSheet::MagnificationCodeToPosition(lacking), 1) << row->name << " " << lacking;
    }
}
} // namespace OlderDlgTests

// The part sheet (code 22) of the five installed older libraries: each part kind's page list as its
// string table holds it, the pages the sheet assembles from it, the button row of the kind, and the
// kinds without a list.
#include "PartSheetPageFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Frame/CBasePSheet.h"
#include "InstallationFolder.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "OlderDialogList.h"
#include "PageListStrings.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace OlderPartSheetTests
{
// Paths are relative to the installation folder, since the tests pass them through InstalledFile
// before loading.
constexpr const char* kOlderLibraries[] = {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll",
                                           "Cimo\\CimoDlg.dll", "Tavo\\TavoDlg.dll"};

// One part kind as the string table chains it: the string numbered typeCode holds listId, the
// string numbered listId holds the page count, and the strings after it name the page factories in
// order.
struct KindList
{
    int typeCode;
    // Also a string number: for list 4041 of kind 518, string 4041 is "4" and strings 4042 to 4045
    // are the four factory names.
    int listId;
    // Order matters, because entry i is compared with string listId + 1 + i and with the i-th page
    // the sheet makes.
    std::vector<std::string> pages;
};

// The object kinds' lists of the older libraries, page by page.
std::vector<KindList> OlderKindLists()
{
    // Shared by the button kinds 501 to 504 and 526, which differ in their first page alone. Kind
    // 535 spells its list out although it ends in the same five pages.
    const std::vector<std::string> buttonTail = {"CreateCommonViewPage", "CreateCommonRegTextPage", "CreateCommonCommentPage",
                                                 "CreateTriggerConditionPage", "CreateCommonOptionPage"};
    // Puts the kind's own first page before the shared tail, so such a list has 1 + 5 = 6 pages
    // and its count string must read "6".
    auto button = [&](const char* general) {
        std::vector<std::string> pages = {general};
        pages.insert(pages.end(), buttonTail.begin(), buttonTail.end());
        return pages;
    };
    // Gives the three-page shape: the kind's own page, then trigger condition, then comment. The
    // button tail has those two the other way round, with the comment first.
    auto command = [](const char* general) {
        return std::vector<std::string>{general, "CreateTriggerConditionPage", "CreateCommonCommentPage"};
    };
    // A list takes 1 + page count consecutive string numbers, which must not run into the next
    // list. The tightest case is 535: its count is string 5270, its six pages are 5271 to 5276,
    // and the list of 536 starts at 5277.
    return {
        {501, 1001, button("CreateBitButtonGeneralPage")},
        {502, 1021, button("CreateWordButtonGeneralPage")},
        {503, 1041, button("CreateGotoScreenButtonGeneralPage")},
        {504, 1061, button("CreateKeyButtonGeneralPage")},
        {505, 1081, {"CreateSelectorSwitchGeneralPage", "CreateCommonViewPage", "CreateCommonDisplayPage", "CreateCommonCommentPage",
                     "CreateTriggerConditionPage", "CreateOptionPage"}},
        {506, 2001, {"CreatePotentiometerGeneralPage", "CreateCommonViewPage", "CreateCommonCommentPage", "CreateTriggerConditionPage",
                     "CreateOptionPage"}},
        {507, 2021, {"CreateNumericalInputGeneralPage", "CreateCommonViewPage", "CreateNumericalInputFormatPage",
                     "CreateCommonCommentPage", "CreateCommonDataOverPage", "CreateTriggerConditionPage", "CreateOptionPage"}},
        {508, 2041, {"CreateCharacterInputGeneralPage", "CreateCommonViewPage", "CreateNumericalInputFormatPage",
                     "CreateCommonCommentPage", "CreateTriggerConditionPage", "CreateOptionPage"}},
        {509, 2061, {"CreatePilotLampGeneralPage", "CreateCommonViewPage", "CreateCommonRegTextPage", "CreateTriggerConditionPage",
                     "CreateCommonCommentPage", "CreateOptionPage"}},
        {510, 2081, {"CreatePictureDisplayGeneralPage", "CreatePictureDisplayViewPage", "CreateCommonCommentPage",
                     "CreateTriggerConditionPage", "CreateOptionPage"}},
        {511, 3001, {"CreateMessageDisplayGeneralPage", "CreateCommonViewPage", "CreateCommonDisplayPage", "CreateCommonCommentPage",
                     "CreateMessageDisplayOptionsPage", "CreateTriggerConditionPage"}},
        {512, 3021, {"CreateMessageSwitchingDisplayGeneralPage", "CreateMessageSwitchingDisplayMessagePage", "CreateCommonViewPage",
                     "CreateCommonDisplayPage", "CreateCommonCommentPage", "CreateOptionPage"}},
        {513, 3041, {"CreateAlarmListDisplayGeneralPage", "CreateAlarmListDisplayListPage", "CreateAlarmListDisplayViewPage",
                     "CreateAlarmListDisplayFormatPage", "CreateCommonCommentPage", "CreateAlarmListDisplayOptionsPage"}},
        {514, 3061, {"CreateAlarmLogDisplayGeneralPage", "CreateAlarmLogDisplayLogPage", "CreateAlarmLogDisplayViewPage",
                     "CreateAlarmLogDisplayFormatPage", "CreateCommonCommentPage", "CreateAlarmLogDisplayOptionsPage"}},
        {515, 3081, {"CreateNumericalDisplayGeneralPage", "CreateCommonViewPage", "CreateCommonFormatPage", "CreateCommonCommentPage",
                     "CreateCommonDataOverPage", "CreateTriggerConditionPage", "CreateOptionPage"}},
        {516, 4001, {"CreateBarGraphGeneralPage", "CreateBarGraphGraphPage", "CreateCommonViewPage", "CreateCommonCommentPage",
                     "CreateCommonDataOverPage", "CreateScalePage", "CreateTriggerConditionPage", "CreateOptionPage"}},
        {517, 4021, {"CreateTrendChartGeneralPage", "CreateCommonViewPage", "CreateTrendChartPenLogPage", "CreateTrendChartPenDevicePage",
                     "CreateCommonCommentPage", "CreateCommonDataOverPage", "CreateScalePage", "CreateTriggerConditionPage",
                     "CreateOptionPage"}},
        {518, 4041, {"CreatePieChartGeneralPage", "CreateCommonViewPage", "CreateCommonCommentPage", "CreateOptionPage"}},
        {519, 4061, {"CreateMeterGeneralPage", "CreateCommonViewPage", "CreateCommonCommentPage", "CreateRangePage", "CreateScalePage",
                     "CreateOptionPage"}},
        {520, 4081, {"CreateCalendarGeneralPage", "CreateCalendarAlarmPage", "CreateCommonViewPage", "CreateCommonFormatPage",
                     "CreateCommonCommentPage", "CreateOptionPage", "CreateTriggerConditionPage"}},
        {521, 5001, command("CreateBitWriteCommandPage")},
        {522, 5021, command("CreateWordWriteCommandPage")},
        {523, 5041, command("CreateGotoScreenCommandPage")},
        {524, 5061, command("CreateTimerGeneralPage")},
        {526, 5101, button("CreatePrintButtonGeneralPage")},
        {530, 5181, command("CreatePrintCommandGeneralPage")},
        {531, 5121, command("CreateScriptCommandGeneralPage")},
        {534, 5161, {"CreateMultiStateLampGeneralPPage", "CreateCommonViewPage", "CreateCommonRegTextPage",
                     "CreateMultiStateLampStatePPage", "CreateCommonCommentPage", "CreateOptionPage"}},
        {535, 5270, {"CreateMultiFunctionButtonPage", "CreateCommonViewPage", "CreateCommonRegTextPage", "CreateCommonCommentPage",
                     "CreateTriggerConditionPage", "CreateCommonOptionPage"}},
        {536, 5277, command("CreateMultiFunctionCommandGeneralPage")},
    };
}

// The page class each factory makes.
std::map<std::string, std::string> FactoryClasses()
{
    // Keyed by the factory name as the string table writes it, with the runtime class name of the
    // page as value, so names from a list can be compared with the pages of a live sheet.
    std::map<std::string, std::string> classes;
// Stringizes both macro arguments, so the map follows OLDER_PAGE_FACTORIES by itself; a factory
// added there needs no second entry here.
#define OLDER_FACTORY_CLASS(factory, page) classes[#factory] = #page;
    OLDER_PAGE_FACTORIES(OLDER_FACTORY_CLASS)
#undef OLDER_FACTORY_CLASS
    return classes;
}

// Tells which kinds are expected to open without a visible Preview button. Kind 536 is not among
// them although its page list has the command shape, so the sheet test expects Preview for it.
bool IsCommandKind(int typeCode)
{
    for (int command : {521, 522, 523, 524, 530, 531})
        if (typeCode == command)
            return true;
    return false;
}

// Each type code names its list and the list its pages, in every older library's string table; the
// kinds without a list name none.
TEST(OlderPartLists, EachKindNamesItsListAndItsPagesInEveryOlderLibrary)
{
    // Follows the chain with plain string loads and opens no sheet, so a failure here points at
    // the string table and not at the sheet's code.
    for (const char* file : kOlderLibraries)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(library, nullptr) << file;
        for (const KindList& kind : OlderKindLists())
        {
            // Fatal on a mismatch, because the count and the names below are read from the list
            // number that this string has to confirm.
            ASSERT_EQ(LibraryString(library, kind.typeCode), std::to_string(kind.listId)) << file << " kind " << kind.typeCode;
            // The count is stored as decimal text. For the lamp, 509 gives "2061" and string 2061
            // must be "6".
            EXPECT_EQ(LibraryString(library, kind.listId), std::to_string(kind.pages.size())) << file << " list " << kind.listId;
            // Page i, counted from zero, sits at listId + 1 + i because the list number itself is
            // taken by the count. The failure text counts pages from one.
            for (size_t i = 0; i < kind.pages.size(); ++i)
                EXPECT_EQ(LibraryString(library, kind.listId + 1 + static_cast<int>(i)), kind.pages[i])
                    << file << " list " << kind.listId << " page " << i + 1;
        }
        // LibraryString answers an empty text when the table has no such string, so these codes
        // must have no entry, or an empty one.
        for (int none : {525, 527, 528, 529, 533, 543})
            EXPECT_EQ(LibraryString(library, none), "") << file << " kind " << none;
        AfxFreeLibrary(library);
    }
}

// Adds record making and button measuring to the fixture, which loads the libraries, answers the
// sheet's messages and drives the sheet.
class OlderPartSheetTest : public PartSheetPageFixture
{
protected:
    // Makes a fresh record for a kind, owned by the caller. Kind 531 is built directly as a
    // ScriptCommandRecord; the others come from the factory.
    static std::unique_ptr<PartsRecord> KindRecord(int typeCode)
    {
        if (typeCode == 531)
            return std::make_unique<ScriptCommandRecord>();
        std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(typeCode);
        // Ownership moves from the factory's pointer to one of the derived type. If the factory
        // made nothing, the null pointer passes through, and the sheet test stops on it before
        // running.
        return std::unique_ptr<PartsRecord>(static_cast<PartsRecord*>(made.release()));
    }
    // Left edge of a button in screen coordinates, good for comparing buttons of the same open
    // sheet.
    static int LeftOf(CPropertySheet& sheet, int id)
    {
        // Starts at zero, and a missing control leaves it so. A result of 0 therefore does not
        // prove that the button exists, which is why the caller looks up the extra button
        // separately.
        RECT rect = {};
        ::GetWindowRect(::GetDlgItem(sheet.GetSafeHwnd(), id), &rect);
        return rect.left;
    }
};

// Every kind's sheet makes the pages of its list in order; a kind with Preview ends its row with
// OK, Cancel, the extra button, Help and Preview, a command kind shows no Preview (and, where its page
// has no use for it, no extra button).
TEST_F(OlderPartSheetTest, EveryKindOpensWithItsPagesAndItsButtonRow)
{
    const std::map<std::string, std::string> classes = FactoryClasses();
    // Two of the five libraries stand in for the sheet run; the string tables of all five are
    // compared in the test above.
    for (const char* file : {"Lobi\\LobiDlg.dll", "Tavo\\TavoDlg.dll"})
    {
        // Switches the library, its templates and the entry point together, so it has to come
        // before the runs of this series.
        UseSeriesLibrary(file);
        for (const KindList& kind : OlderKindLists())
        {
            std::unique_ptr<PartsRecord> part = KindRecord(kind.typeCode);
            ASSERT_NE(part, nullptr) << kind.typeCode;
            std::vector<std::string> pages;
            bool preview = false;
            bool rowInOrder = false;
            std::string previewCaption, row;
            // Blocks until the sheet closes. The action runs while the sheet is open and hands its
            // findings out through the captured locals, since the windows are gone once the call
            // returns.
            RunOnFirstPage(
                *part,
                [&](CPropertySheet& sheet, HWND) {
                    // the pages made from the list, also those the first page's view keeps out of the sheet
                    auto* listed = dynamic_cast<CBasePSheet*>(&sheet);
                    // If the sheet is not a CBasePSheet, the loop does not run, pages stays empty
                    // and the comparison with the expected list fails instead of reading through a
                    // null pointer.
                    for (int i = 0; listed != nullptr && i < listed->GetListedPageCount(); ++i)
                        pages.push_back(listed->GetListedPage(i)->GetRuntimeClass()->m_lpszClassName);
                    // The Preview button carries the id of the sheet's Apply button, so it is
                    // looked up under that id.
                    const HWND apply = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_APPLY_NOW);
                    // Existing is not enough: a hidden button counts as no Preview, which is what
                    // the command kinds are checked for.
                    preview = apply != nullptr && ::IsWindowVisible(apply);
                    previewCaption = DialogDriver::WindowText(apply);
                    const int ok = LeftOf(sheet, IDOK), cancel = LeftOf(sheet, IDCANCEL),
                              extra = LeftOf(sheet, CPartsObjectPSheet::ID_EXTRA_BUTTON), help = LeftOf(sheet, IDHELP);
                    // a page that has no use for the extra button leaves it uncreated
                    const bool extraMade = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON) != nullptr;
                    // Compares left edges pairwise. Without an extra button its edge would read 0
                    // and cancel < extra would fail, so Cancel is then compared with Help
                    // directly. Preview joins the comparison only when it is visible.
                    rowInOrder = ok < cancel && (extraMade ? cancel < extra && extra < help : cancel < help) &&
                                 (!preview || help < LeftOf(sheet, CPartsObjectPSheet::ID_APPLY_NOW));
                    // Kept as text for the failure message, because the edges can no longer be
                    // measured after the sheet has closed.
                    row = std::to_string(ok) + " " + std::to_string(cancel) + " " + std::to_string(extra) + " " +
                          std::to_string(help);
                },
                IDCANCEL);
            // Translates the factory names to class names. A name missing from the factory macro
            // makes at() throw, so a gap there ends the test instead of passing as an empty class.
            std::vector<std::string> expected;
            for (const std::string& factory : kind.pages)
                expected.push_back(classes.at(factory));
            EXPECT_EQ(pages, expected) << file << " kind " << kind.typeCode;
            EXPECT_EQ(preview, !IsCommandKind(kind.typeCode)) << file << " kind " << kind.typeCode;
            // The caption matters only where the button is visible; the command kinds skip this
            // check.
            if (preview)
            {
                EXPECT_EQ(previewCaption, UiTextOf(20271)) << file << " kind " << kind.typeCode;
            }
            EXPECT_TRUE(rowInOrder) << file << " kind " << kind.typeCode << ": " << row;
        }
    }
}

// A start page past the list, or a negative one, opens the sheet on a page of its own; Cancel leaves
// the record as it came.
TEST_F(OlderPartSheetTest, AStartPagePastTheListOpensTheSheet)
{
    UseSeriesLibrary("Mivo\\MivoDlg.dll");
    // The lamp's list has six pages, so valid positions run from 0 to 5; 40 lies past the end and
    // -3 before the start.
    for (int32_t start : {40, -3})
    {
        std::unique_ptr<PartsRecord> lamp = KindRecord(509);
        lamp->m_StartPageIndex = start;
        // Values no open sheet would leave: if the queued action never runs, active stays at -2
        // and the check for at least 0 fails.
        int active = -2, count = 0;
        // Queued before Run, because Run does not return until the sheet has been closed.
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            active = sheet.GetActiveIndex();
            count = sheet.GetPageCount();
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(*lamp), IDCANCEL) << start;
        EXPECT_GE(active, 0) << start;
        EXPECT_LT(active, count) << start;
        // The odd start page must come back as it was given. A sheet that corrected the index in
        // the record itself would fail here even after Cancel.
        EXPECT_EQ(lamp->m_StartPageIndex, start);
    }
}

// A kind without a list, in any older library, opens no sheet and leaves the record as it came.
TEST_F(OlderPartSheetTest, AKindWithoutAListEndsWithoutASheet)
{
    for (const char* file : kOlderLibraries)
    {
        UseSeriesLibrary(file);
        for (int none : {525, 527, 528, 529, 533, 543})
        {
            // Serves as a plain carrier: its type code is overwritten, so the sheet is asked for
            // the kind without a list and not for the script command's own.
            ScriptCommandRecord part;
            part.m_TypeCode = none;
            // A recognisable nonzero value, so that a reset to zero would show in the check below.
            part.m_StartPageIndex = 3;
            // Nothing is queued for the driver, as no sheet may appear; the run has to end by
            // itself with the cancel result.
            EXPECT_EQ(Run(part), IDCANCEL) << file << " kind " << none;
            EXPECT_EQ(part.m_TypeCode, none);
            EXPECT_EQ(part.m_StartPageIndex, 3);
        }
    }
    // Checked once after all runs, 5 libraries times 6 kinds, so a sheet opened by any of the 30
    // fails the test.
    EXPECT_EQ(m_driver.SheetsOpened(), 0);
}
} // namespace OlderPartSheetTests

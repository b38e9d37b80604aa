// Every page of the project settings sheet and of the other settings windows that open as a sheet, as
// a new user tries them, through each series' installed dialog library and run by the series' project
// manager's command as the program runs it: a new project's sheet is opened, each page shown in its
// detail view, and page by page each combo box shown and enabled is set to another entry, each check box
// toggled and each edit with a spin stepped; OK. The sheet is opened again and every such control read,
// then the project saved, closed and opened again, and the sheet read once more: a control that shows
// another value than before OK has lost it. A change that OK refuses is found by trying the changes in
// order on a new project each time, left out, and reported. Free-text edits (addresses, names, texts)
// are the round-trip tables' rows. The communication interface page is swept and read for each port of
// its list.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "PageSweep.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ScriptAdding.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace InstalledProjectSettingsSweepTests
{
using InstalledSeriesBuilds::SeriesBuild;
using namespace PageSweep;

// A settings window the project manager's command runs, as a sheet or as a dialog, swept where the
// series has it.
// Not swept yet: the alarm log and operation log settings, whose outputs, once switched on, ask for
// addresses of their own kinds that the typing OK's refusals get is not yet told (OK finds the word
// and bit addresses typed there not valid), and the recipe settings, whose command on a new project
// runs no sheet.
struct SweptWindow
{
    const char* name;
    UINT request;
    bool sheet = true; // false: a dialog, swept as one page
};
const SweptWindow kWindows[] = {
    {"project settings", WM_PM_PROJECT_SETTINGS_DIALOG},
    {"movie settings", WM_PM_MOVIE_SETTINGS_DIALOG},
};

// A control whose value is expected to differ after OK or the reopen, or a change OK refuses, with
// the reason. A null series is every series.
struct Exception
{
    const char* window;
    const char* series;
    const char* page;
    int control;
    const char* reason;
};
// clang-format off
const std::vector<Exception> kExceptions = {
};
const std::vector<Exception> kRefusals = {
    {"project settings", nullptr, "CCommInterfacePPage", IDC_CIF_USE, "a port given to a user communication asks for its protocol"},
    {"project settings", nullptr, "CCFCardPPage", IDC_CARD_OPTION_4, "the memory card keeps at least one of its options"},
    {"project settings", nullptr, "CCFCardPPage", IDC_CARD_OPTION_3, "the older series' last memory card option, which keeps one"},
};
// clang-format on

// A control of the page, on any of its rows where it has a row list.
bool OfPage(const std::string& control, const char* page, int id)
{
    const std::string ending = ControlKey("", id);
    return control.rfind(page, 0) == 0 && control.size() >= ending.size() &&
           control.compare(control.size() - ending.size(), ending.size(), ending) == 0;
}

const char* Listed(const std::vector<Exception>& table, const std::string& window, const std::string& series,
                   const std::string& control)
{
    for (const Exception& exception : table)
        if (window == exception.window && (exception.series == nullptr || series == exception.series) &&
            OfPage(control, exception.page, exception.control))
            return exception.reason;
    return nullptr;
}

// The communication interface page shows the values of the port chosen in its list: each port's. Each
// port that can serve a user communication asks for its protocol when given one, so more changes than
// in a part's sheet are left out.
const RowLists kRowLists = {{"CCommInterfacePPage", IDC_CIF_PORT_LIST}};
constexpr int kMostLeftOut = 14;

// The sheet's button that switches the active page between its simple and its detail view.
constexpr int kDetailsButton = 100;

// How many swept controls the active page shows.
size_t ShownControls(HWND page)
{
    size_t shown = 0;
    for (HWND child : ChildrenOf(page))
        shown += Classify(child).kind != SweptControl::None && ::IsWindowVisible(child);
    return shown;
}

// A sheet in its detail view, which its pages share: the button pressed on the first page, and
// pressed again where the page then shows fewer controls (it was in its detail view already).
void ShowDetailView(const Pages& pages)
{
    if (pages.Sheet() == nullptr)
        return;
    CPropertySheet& sheet = *pages.Sheet();
    if (!sheet.SetActivePage(0))
        return;
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    const size_t before = ShownControls(page);
    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kDetailsButton, 0);
    if (ShownControls(page) < before)
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kDetailsButton, 0);
}

// A series' build and a settings window it has.
struct SweepCase
{
    SeriesBuild build;
    const SweptWindow* window;
};

class InstalledProjectSettingsSweepTest : public ::testing::TestWithParam<SweepCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << Build().core; }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }
    const SeriesBuild& Build() const { return GetParam().build; }
    const SweptWindow& Window() const { return *GetParam().window; }
    std::string Series() const { return Build().name; }
    std::string Label() const { return Series() + " " + Window().name; }

    // A new project in place of the one open, as a new user starts one, with a script.
    bool NewProject()
    {
        if (m_projects > 0)
        {
            m_boxes.SetDefaultAnswer(IDNO);
            m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        }
        const std::string name = "Sweep" + std::to_string(++m_projects);
        m_created = m_host.NewProjectRecord(name.c_str());
        // the script the expansion module page names first
        return m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created) == 1 &&
               ScriptAdding::AddScript(m_host, 1);
    }

    // The project manager's command with the action on its window, then the button pressed; its answer.
    LRESULT RunWindow(int button, const std::function<void(const Pages&)>& action)
    {
        if (Window().sheet)
            m_dialogs.QueueSheet(
                [&](CPropertySheet& sheet)
                {
                    action(sheet);
                    DialogDriver::PressSheetButton(sheet, button);
                });
        else
            m_dialogs.Queue(
                [&](CDialog& dialog)
                {
                    action(dialog);
                    if (!Pages(dialog).Ended())
                        DialogDriver::PressButton(dialog.GetSafeHwnd(), button);
                });
        return SendToSlot(SLOT_PROJECT_MANAGER, Build().ProjectManagerNumber(Window().request), 0, 0);
    }

    // A new project's sheet swept by the plan and closed with OK.
    Outcome SweepNewProject(const Plan& plan)
    {
        Outcome outcome;
        outcome.ran = NewProject();
        if (!outcome.ran)
        {
            ADD_FAILURE() << Label() << ": no new project";
            return outcome;
        }
        const size_t boxesBefore = m_boxes.Count();
        outcome.answer = RunWindow(IDOK,
                                   [&](const Pages& pages)
                                   {
                                       ShowDetailView(pages);
                                       outcome.sweep = SweepPages(pages, plan, kRowLists);
                                       PressOkFillingWhatItAsks(pages, outcome.sweep, kRowLists);
                                   });
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        for (size_t i = boxesBefore; i < boxes.size(); ++i)
            outcome.boxes += (outcome.boxes.empty() ? "" : " / ") + boxes[i].text;
        return outcome;
    }

    // The values the sheet shows, closed with Cancel.
    Snapshot ReadSheet()
    {
        Snapshot values;
        RunWindow(IDCANCEL, [&](const Pages& pages) { values = Read(pages, kRowLists); });
        return values;
    }

    void ExpectKept(const Snapshot& beforeOk, const Snapshot& later, const char* when)
    {
        const std::string series = Series();
        PageSweep::ExpectKept(Label(), beforeOk, later, when,
                              [&](const std::string& control)
                              { return Listed(kExceptions, Window().name, series, control); });
    }

    // A new project's sheet swept with each list moved by the step, OK, the sheet read again; then the
    // project saved, closed and reopened, and the sheet read once more.
    void SweepOkSaveAndReopen(int listStep)
    {
        const std::string series = Series();
        const Outcome outcome = PageSweep::SweepUntilTaken<Outcome>(
            Label(), listStep, [&](const Plan& plan) { return SweepNewProject(plan); },
            [&](const std::string& control) { return Listed(kRefusals, Window().name, series, control); },
            kMostLeftOut);
        ASSERT_EQ(outcome.answer, IDOK) << Label();
        for (const std::string& typed : outcome.sweep.typed)
            std::printf("[ typed ] %s: field %s, as OK asked\n", Label().c_str(), typed.c_str());
        EXPECT_GT(ChangedCount(outcome.sweep), 0u) << Label() << ": the sweep changes the sheet";
        ExpectKept(outcome.sweep.beforeOk, ReadSheet(), "after OK");

        ProjectOpenRecord reopened;
        ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened,
                                              Build().ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
        ExpectKept(outcome.sweep.beforeOk, ReadSheet(), "after the reopen");
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{GetParam().build.model, GetParam().build.core};
    ProjectOpenRecord m_created;
    int m_projects = 0;
};

// Each list on its next entry.
TEST_P(InstalledProjectSettingsSweepTest, EveryPageChangedAsAUserChangesItComesBackAfterOkAndAfterTheReopen)
{
    SweepOkSaveAndReopen(1);
}

// Each list on its previous entry, which from the first entry is the last one.
TEST_P(InstalledProjectSettingsSweepTest, EveryListOnItsPreviousEntryComesBackAfterOkAndAfterTheReopen)
{
    SweepOkSaveAndReopen(-1);
}

std::vector<SweepCase> Cases()
{
    std::vector<SweepCase> cases;
    for (const SeriesBuild& build : InstalledSeriesBuilds::kBuilds)
        for (const SweptWindow& window : kWindows)
            if (build.ProjectManagerAnswers(window.request))
                cases.push_back({build, &window});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info)
{
    return PageSweep::CaseName(info.param.build.name, info.param.window->name);
}

INSTANTIATE_TEST_SUITE_P(SettingsWindows, InstalledProjectSettingsSweepTest, ::testing::ValuesIn(Cases()),
                         CaseName);
} // namespace InstalledProjectSettingsSweepTests

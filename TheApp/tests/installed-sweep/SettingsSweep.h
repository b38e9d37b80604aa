// The sweep of a settings window as a new user tries it, through each series' installed dialog library
// and run by the command the program runs it with: a new project's window is opened, each page shown
// (a sheet in its detail view), and page by page each combo box shown and enabled is set to another
// entry, each check box toggled and each edit with a spin stepped; OK. The window is opened again and
// every such control read, then the project saved, closed and opened again, and the window read once
// more: a control that shows another value than before OK has lost it. A change that OK refuses is
// found by trying the changes in order on a new project each time, left out, and reported. Free-text
// edits (addresses, names, texts) are the round-trip tables' rows; a window may have the addresses OK
// asked for read again as well. Each file of the settings folder gives its windows and their tables.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CDialog.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "PageSweep.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ScriptAdding.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace SettingsSweep
{
using InstalledSeriesBuilds::SeriesBuild;
using namespace PageSweep;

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
using Exceptions = std::vector<Exception>;

// The step that opens the swept window from the list window the request runs (an entry dialog or sheet
// opened for a row, as a user opens it by its button or a double click), told whether the sweep's new
// project is open (where a user first makes the entry); it returns once the entry window has ended.
using OpenEntry = void (*)(HWND list, bool newProject);

// A settings window and the command that runs it, as a sheet or as a dialog, swept where the series
// has it; with its tables: the values expected to differ, the changes OK refuses, the pages with a
// row list (each row swept and read), and how many changes may be left out before the sweep gives up.
struct SweptWindow
{
    const char* name;
    UINT request;      // the project manager's request, in its series' number; another slot's message as is
    bool sheet = true; // false: a dialog, swept as one page
    const Exceptions* exceptions = nullptr;
    const Exceptions* refusals = nullptr;
    RowLists rowLists = {};
    int mostLeftOut = 6;
    int slot = SLOT_PROJECT_MANAGER;
    WPARAM wParam = 0;
    OpenEntry openEntry = nullptr; // null: the request runs the swept window itself
    AddressTexts addresses = CommonAddresses(); // typed in turn where OK asks for an address
    bool typedKept = false;                     // the addresses typed at OK are read again too
    // A window of another component: whether the series' build has it (none: every build).
    bool (*inSeries)(const SeriesBuild&) = nullptr;
    // The button that ends the window as OK does, and what its command then answers.
    int okButton = IDOK;
    LRESULT okAnswer = IDOK;
    const char* onlySeries = nullptr; // the one series whose window this is; null for every series
};

// A control of the page, on any of its rows where it has a row list.
inline bool OfPage(const std::string& control, const char* page, int id)
{
    const std::string ending = ControlKey("", id);
    return control.rfind(page, 0) == 0 && control.size() >= ending.size() &&
           control.compare(control.size() - ending.size(), ending.size(), ending) == 0;
}

inline const char* Listed(const Exceptions* table, const std::string& window, const std::string& series,
                          const std::string& control)
{
    if (table == nullptr)
        return nullptr;
    for (const Exception& exception : *table)
        if (window == exception.window && (exception.series == nullptr || series == exception.series) &&
            OfPage(control, exception.page, exception.control))
            return exception.reason;
    return nullptr;
}

// The sheet's button that switches the active page between its simple and its detail view.
constexpr int kDetailsButton = 100;

// How many swept controls the active page shows.
inline size_t ShownControls(HWND page)
{
    size_t shown = 0;
    for (HWND child : ChildrenOf(page))
        shown += Classify(child).kind != SweptControl::None && ::IsWindowVisible(child);
    return shown;
}

// A sheet in its detail view, which its pages share: the button pressed on the first page, and
// pressed again where the page then shows fewer controls (it was in its detail view already).
inline void ShowDetailView(const Pages& pages)
{
    if (pages.Sheet() == nullptr || ::GetDlgItem(pages.Window(), kDetailsButton) == nullptr)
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

// Every series' build with each of the windows it has.
template <size_t N> std::vector<SweepCase> CasesOf(const SweptWindow (&windows)[N])
{
    std::vector<SweepCase> cases;
    for (const SeriesBuild& build : InstalledSeriesBuilds::kBuilds)
        for (const SweptWindow& window : windows)
            if ((window.onlySeries == nullptr || std::string(window.onlySeries) == build.name) &&
                (window.slot == SLOT_PROJECT_MANAGER ? build.ProjectManagerAnswers(window.request)
                                                     : window.inSeries == nullptr || window.inSeries(build)))
                cases.push_back({build, &window});
    return cases;
}

inline std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info)
{
    return PageSweep::CaseName(info.param.build.name, info.param.window->name);
}

class Fixture : public ::testing::TestWithParam<SweepCase>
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

    // A new project in place of the one open, as a new user starts one, with a script. The program
    // frees the series' core and its components with the project it closes, so that nothing of that
    // project's settings is left for the next.
    virtual bool NewProject()
    {
        if (m_projects > 0)
        {
            m_boxes.SetDefaultAnswer(IDNO);
            m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
            m_host.FreeCore();
            if (!m_host.LoadCore())
                return false;
        }
        const std::string name = "Sweep" + std::to_string(++m_projects);
        m_created = m_host.NewProjectRecord(name.c_str());
        // the script the expansion module page names first
        return m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created) == 1 &&
               ScriptAdding::AddScript(m_host, 1);
    }

    // The window's command as the program sends it; its answer.
    virtual LRESULT Command()
    {
        const UINT number = Window().slot == SLOT_PROJECT_MANAGER
                                ? Build().ProjectManagerNumber(Window().request)
                                : Window().request;
        return SendToSlot(Window().slot, number, Window().wParam, 0);
    }

    // The driver hands a dialog over as it is made, before its loop shows it: shown first, as the user
    // sees it, so that its controls count as shown.
    static void ShowMade(CDialog& dialog) { ::ShowWindow(dialog.GetSafeHwnd(), SW_SHOW); }

    // The list window the request runs, where the swept window is one of its entries: the entry window
    // opened from it, then the list closed with the button, or with Cancel where the entry window
    // refused its OK (the driver closed it).
    void QueueListWindow(int button)
    {
        m_dialogs.Queue(
            [this, button](CDialog& list)
            {
                ShowMade(list);
                const int refusedBefore = m_dialogs.Refused();
                Window().openEntry(list.GetSafeHwnd(), m_newProjectOpen);
                const int close = m_dialogs.Refused() > refusedBefore ? IDCANCEL : button;
                // a question the list asks at OK goes on without its offer (the trend channels' log
                // memory left as it is)
                m_boxes.SetDefaultAnswer(IDNO);
                ::SendMessageA(list.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(close, BN_CLICKED),
                               Ptr(::GetDlgItem(list.GetSafeHwnd(), close)));
            });
    }

    // A list window's entries, which a user adds and sets in the window's own table and the dialogs it
    // opens: added before the pages are swept, swept after them by the same plan (their changes
    // counted after the pages'), and read with the pages. A settings window has none.
    virtual void AddEntries(const Pages&) {}
    virtual void SweepEntries(const Pages&, const Plan&, Sweep&) {}
    virtual Snapshot ReadEntries(const Pages&) { return {}; }

    Snapshot ReadAll(const Pages& pages)
    {
        Snapshot values = Read(pages, Window().rowLists);
        const Snapshot entries = ReadEntries(pages);
        values.insert(entries.begin(), entries.end());
        return values;
    }

    // The command with the action on its window, then the button pressed; its answer.
    LRESULT RunWindow(int button, const std::function<void(const Pages&)>& action)
    {
        m_closingButton = button;
        if (Window().openEntry != nullptr)
            QueueListWindow(button);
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
                    ShowMade(dialog);
                    action(dialog);
                    if (!Pages(dialog).Ended())
                        DialogDriver::PressButton(dialog.GetSafeHwnd(), button);
                });
        return Command();
    }

    // A new project's window swept by the plan and closed with OK.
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
        Plan swept = plan;
        swept.leftOut.insert(m_leftAsOpened.begin(), m_leftAsOpened.end());
        bool taken = false;
        m_newProjectOpen = true;
        const LRESULT answer =
            RunWindow(Window().okButton,
                      [&](const Pages& pages)
                      {
                          ShowDetailView(pages);
                          AddEntries(pages);
                          outcome.sweep = SweepPages(pages, swept, Window().rowLists);
                          SweepEntries(pages, swept, outcome.sweep);
                          const Snapshot entries = ReadEntries(pages);
                          outcome.sweep.beforeOk.insert(entries.begin(), entries.end());
                          taken = PressOkFillingWhatItAsks(pages, outcome.sweep, Window().rowLists,
                                                           Window().addresses, Window().okButton);
                          // a field typed at OK reads the pages again
                          outcome.sweep.beforeOk.insert(entries.begin(), entries.end());
                      });
        m_newProjectOpen = false;
        // a command that answers whether it ran, not how its window ended, and one that answers
        // otherwise for the window's own OK
        outcome.answer = taken && answer == Window().okAnswer ? IDOK : IDCANCEL;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        for (size_t i = boxesBefore; i < boxes.size(); ++i)
            outcome.boxes += (outcome.boxes.empty() ? "" : " / ") + boxes[i].text;
        return outcome;
    }

    // The values the window shows, and the texts of the fields given, closed with Cancel.
    Snapshot ReadWindow(const Snapshot& fields = {})
    {
        Snapshot values;
        RunWindow(IDCANCEL,
                  [&](const Pages& pages)
                  {
                      values = ReadAll(pages);
                      if (!fields.empty())
                          for (const auto& [field, text] : ReadTexts(pages, fields))
                              values[field] = text;
                  });
        return values;
    }

    void ExpectKept(const Snapshot& beforeOk, const Snapshot& later, const char* when)
    {
        const std::string series = Series();
        PageSweep::ExpectKept(Label(), beforeOk, later, when,
                              [&](const std::string& control)
                              { return Listed(Window().exceptions, Window().name, series, control); });
    }

    // A new project's window swept with each list moved by the step, OK, the window read again; then
    // the project saved, closed and reopened, and the window read once more.
    void SweepOkSaveAndReopen(int listStep)
    {
        const std::string series = Series();
        const Outcome outcome = PageSweep::SweepUntilTaken<Outcome>(
            Label(), listStep, [&](const Plan& plan) { return SweepNewProject(plan); },
            [&](const std::string& control)
            { return Listed(Window().refusals, Window().name, series, control); },
            Window().mostLeftOut);
        ASSERT_EQ(outcome.answer, IDOK) << Label();
        for (const std::string& typed : outcome.sweep.typed)
            std::printf("[ typed ] %s: field %s, as OK asked\n", Label().c_str(), typed.c_str());
        EXPECT_GT(ChangedCount(outcome.sweep), 0u) << Label() << ": the sweep changes the window";
        Snapshot beforeOk = outcome.sweep.beforeOk;
        const Snapshot typed = Window().typedKept ? outcome.sweep.typedTexts : Snapshot();
        beforeOk.insert(typed.begin(), typed.end());
        ExpectKept(beforeOk, ReadWindow(typed), "after OK");

        ProjectOpenRecord reopened;
        ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened,
                                              Build().ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
        ExpectKept(beforeOk, ReadWindow(typed), "after the reopen");
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{GetParam().build.model, GetParam().build.core};
    ProjectOpenRecord m_created;
    int m_projects = 0;
    int m_closingButton = IDOK; // the button RunWindow closes the window with, for a window it is reached through
    std::set<std::string> m_leftAsOpened; // controls (ControlKey) a file's sweep leaves as the window shows them
    bool m_newProjectOpen = false;        // while the sweep's new project's window runs
};
} // namespace SettingsSweep

// A file's sweep of its windows in both list directions: each list on its next entry, and each on its
// previous entry, which from the first entry is the last one; on a fixture of the file's own where its
// windows open another way.
#define SETTINGS_SWEEP_TESTS_ON(Suite, Base, windows)                                                        \
    class Suite : public Base                                                                                \
    {                                                                                                        \
    };                                                                                                       \
    TEST_P(Suite, EveryPageChangedAsAUserChangesItComesBackAfterOkAndAfterTheReopen)                         \
    {                                                                                                        \
        SweepOkSaveAndReopen(1);                                                                             \
    }                                                                                                        \
    TEST_P(Suite, EveryListOnItsPreviousEntryComesBackAfterOkAndAfterTheReopen)                              \
    {                                                                                                        \
        SweepOkSaveAndReopen(-1);                                                                            \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(SettingsWindows, Suite, ::testing::ValuesIn(SettingsSweep::CasesOf(windows)),   \
                             SettingsSweep::CaseName)
#define SETTINGS_SWEEP_TESTS(Suite, windows) SETTINGS_SWEEP_TESTS_ON(Suite, SettingsSweep::Fixture, windows)

// The project script of an older series' project in the installed program, as an engineer sets it: a
// script written in the Script Browser's editor, then the project script sheet (the global scripts
// command) switched on with that script and a trigger while a bit is off, OK, the project saved; the
// program started again with the project shows the script and its trigger on the sheet.
#include "ScriptBrowserTest.h"

#include <algorithm>

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace ProjectScriptProgramTests
{
// The ribbon's global scripts command, which an older series' project manager answers with the project
// script sheet.
constexpr WPARAM kGlobalScripts = 32882;
// The trigger page's kinds: the second is "while off".
constexpr int kWhileOff = 1;
} // namespace ProjectScriptProgramTests

class ProjectScriptProgramTest : public ScriptBrowserTest
{
protected:
    // What the sheet shows: the switch, the script's number, the trigger's kind and its condition.
    struct Shown
    {
        bool on = false;
        std::string number;
        std::string kind;
        std::string condition;
    };

    static std::string WithoutBlanks(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }

    static HWND OpenSheet(ProgramUnderTest& program, HWND frame)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, ProjectScriptProgramTests::kGlobalScripts);
        return NewWindowWith(program, before, IDC_PSCRIPT_ENABLE);
    }

    static Shown ShownOn(HWND sheet)
    {
        Shown shown;
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE);
        if (general == nullptr)
            return shown;
        shown.on = SendDlgItemMessageA(general, IDC_PSCRIPT_ENABLE, BM_GETCHECK, 0, 0) == BST_CHECKED;
        shown.number = DialogDriver::WindowText(GetDlgItem(general, IDC_PSCRIPT_NUMBER));
        HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION);
        if (trigger == nullptr)
            return shown;
        shown.kind = DialogDriver::WindowText(GetDlgItem(trigger, IDC_PTRIG_KIND));
        shown.condition = DialogDriver::WindowText(GetDlgItem(trigger, IDC_PTRIG_CONDITION));
        return shown;
    }
};

TEST_F(ProjectScriptProgramTest, TheProjectScriptAndItsTriggerSetOnTheSheetAreKeptThroughASaveAndARestart)
{
    using namespace ProjectScriptProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const SeriesProject models[] = {{"Lobi 21", ".LBO"}, {"Cimo 16", ".CMO"}};
    for (const SeriesProject& model : models)
    {
        SCOPED_TRACE(model.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + model.fileEnding);
        Shown set;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model.model, frame));
            ASSERT_NO_FATAL_FAILURE(WriteScript(program, texts, "[D0100] = [D0101] + 1;"));
            HWND sheet = OpenSheet(program, frame);
            ASSERT_NE(nullptr, sheet) << "the project script sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE);
            ASSERT_NE(nullptr, general);
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_PSCRIPT_ENABLE), kDialogLimit));
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "1"));
            HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION);
            ASSERT_NE(nullptr, trigger);
            SendDlgItemMessageA(trigger, IDC_PTRIG_KIND, CB_SETCURSEL, kWhileOff, 0);
            // the page takes the kind, and only then the condition it asks for
            RemoteControls::NotifyHandled(trigger, IDC_PTRIG_KIND, CBN_SELCHANGE);
            EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "X0130"));
            set = ShownOn(sheet);
            EXPECT_TRUE(set.on);
            EXPECT_EQ("1", set.number);
            EXPECT_EQ(texts.UiText(TXT_UI_TRIGGER_WHILE_OFF), set.kind);
            CloseSheet(program, sheet, IDOK);

            sheet = OpenSheet(program, frame);
            ASSERT_NE(nullptr, sheet) << "the sheet again";
            const Shown afterOk = ShownOn(sheet);
            EXPECT_TRUE(afterOk.on) << "after OK";
            EXPECT_EQ(set.number, afterOk.number) << "after OK";
            EXPECT_EQ(set.kind, afterOk.kind) << "after OK";
            EXPECT_FALSE(afterOk.condition.empty()) << "after OK";
            set.condition = afterOk.condition;
            CloseSheet(program, sheet, IDCANCEL);
            Choose(frame, kSaveProject);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        HWND sheet = OpenSheet(program, frame);
        ASSERT_NE(nullptr, sheet) << "the sheet after the restart";
        const Shown shown = ShownOn(sheet);
        EXPECT_TRUE(shown.on);
        EXPECT_EQ(set.number, shown.number);
        EXPECT_EQ(set.kind, shown.kind);
        // the address made again from the stored one takes the device manager's blank after its symbol
        EXPECT_EQ(WithoutBlanks(set.condition), WithoutBlanks(shown.condition));
        CloseSheet(program, sheet, IDCANCEL);
        ExitCleanly(program, frame);
    }
}

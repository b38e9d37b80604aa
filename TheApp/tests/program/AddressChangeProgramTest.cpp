// Change Addresses in the installed program, as an engineer meets it: with a screen open, the part on it
// takes the replaced address at once, the program goes on and the project saved and opened again keeps
// it; a recipe channel, the project script's trigger and the addresses a script reads move with a
// replace too, and show their new addresses after a save and a restart.
#include "BrowserUsesProgramTest.h"

#include <algorithm>
#include <string>

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RecipeChannelSteps.h"
#include "RemoteControls.h"

namespace AddressChangeProgramTests
{
constexpr WPARAM kNumericInputTool = 32852;
constexpr POINT kInputFrom = {40, 40};
constexpr POINT kInputTo = {120, 80};
// The ribbon's global scripts command; an older series' project manager answers it with the project
// script sheet.
constexpr WPARAM kGlobalScripts = 32882;
} // namespace AddressChangeProgramTests

class AddressChangeProgramTest : public BrowserUsesProgramTest
{
protected:
    // An address as typed: the older series name it with a blank between the device and its number.
    static std::string WithoutBlanks(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }

    static bool Gone(HWND window)
    {
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
    }

    // The numeric input's address as its sheet's General page shows it.
    static std::string InputAddress(ProgramUnderTest& program, HWND view,
                                    POINT at = Between(AddressChangeProgramTests::kInputFrom,
                                                       AddressChangeProgramTests::kInputTo))
    {
        HWND sheet = SheetOpenedAt(program, view, at);
        if (sheet == nullptr)
            return "no sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_NUMIN_ADDRESS);
        const std::string shown =
            general != nullptr ? ProgramUnderTest::ControlText(general, IDC_NUMIN_ADDRESS) : "";
        CloseSheet(program, sheet, IDCANCEL);
        return WithoutBlanks(shown);
    }

    // A numeric input drawn from corner to corner and given the address on its sheet's General page, OK;
    // the sheet shows the address again.
    static void PlaceInput(ProgramUnderTest& program, HWND frame, HWND view, POINT from, POINT to,
                           const char* address)
    {
        DrawWithTool(frame, view, AddressChangeProgramTests::kNumericInputTool, from, to);
        HWND sheet = SheetOpenedAt(program, view, Between(from, to));
        ASSERT_NE(nullptr, sheet) << "the numeric input's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_NUMIN_ADDRESS);
        ASSERT_NE(nullptr, general);
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_NUMIN_ADDRESS, address));
        CloseSheet(program, sheet, IDOK);
        ASSERT_EQ(address, InputAddress(program, view, Between(from, to)));
    }

    // The window a project tree node opens, holding the control; null when none came. A new project's
    // tree may still be filling when the node is first asked for, a loaded machine slow to show it.
    static HWND OpenFromTree(ProgramUnderTest& program, const std::string& node, int controlId)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        HWND window = nullptr;
        for (int attempt = 0; attempt < 3 && window == nullptr; ++attempt)
        {
            EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + node + "\"")) << node;
            window = NewWindowWith(program, before, controlId);
        }
        return window;
    }

    // The channel's name and address as its sheet shows them; both dialogs cancelled.
    static std::pair<std::string, std::string> ShownChannel(ProgramUnderTest& program)
    {
        HWND dialog = nullptr;
        HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
        if (sheet == nullptr)
            return {"no sheet", ""};
        HWND channel = RemoteControls::ShowPageWith(sheet, IDC_RCPCHAN_NAME);
        const std::pair<std::string, std::string> shown = {
            ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_NAME),
            WithoutBlanks(ProgramUnderTest::ControlText(channel, IDC_RCPCHAN_ADDRESS))};
        RecipeChannelSteps::CancelChannel(sheet, dialog);
        return shown;
    }

    // The project script sheet of the global scripts command: Seva's global scripts' table shows first,
    // whose first entry's sheet Edit opens (the table goes to table); an older series' project manager
    // opens the sheet itself. Null when no sheet came.
    static HWND OpenProjectScript(ProgramUnderTest& program, HWND frame, HWND& table)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, AddressChangeProgramTests::kGlobalScripts);
        HWND shown = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) &&
                        std::find(before.begin(), before.end(), window) == before.end() &&
                        (RemoteControls::FindDescendant(window, IDC_PSCRIPT_ENABLE) != nullptr ||
                         GetDlgItem(window, IDC_GLOBAL_SCRIPTS_GRID) != nullptr))
                        shown = window;
                return shown != nullptr;
            },
            kDialogLimit);
        table = shown != nullptr && GetDlgItem(shown, IDC_GLOBAL_SCRIPTS_GRID) != nullptr ? shown : nullptr;
        if (table == nullptr)
            return shown;
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(table, IDC_GLOBAL_SCRIPTS_GRID), 0));
        ClickEnabled(table, IDC_GLOBAL_SCRIPTS_EDIT);
        return NewWindowWith(program, {table}, IDC_PSCRIPT_ENABLE);
    }

    // The sheet ended with the button, then the table, where there is one, with its own.
    static void CloseProjectScript(ProgramUnderTest& program, HWND sheet, HWND table, int button)
    {
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, button));
        ASSERT_TRUE(Gone(sheet)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (table == nullptr)
            return;
        ASSERT_NO_FATAL_FAILURE(
            ClickEnabled(table, button == IDOK ? IDC_GLOBAL_SCRIPTS_OK : IDC_GLOBAL_SCRIPTS_CANCEL));
        ASSERT_TRUE(Gone(table)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The project script sheet's script text and trigger condition, the sheet cancelled.
    static std::pair<std::string, std::string> ShownProjectScript(ProgramUnderTest& program, HWND frame)
    {
        HWND table = nullptr;
        HWND sheet = OpenProjectScript(program, frame, table);
        if (sheet == nullptr)
            return {"no sheet", ""};
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE);
        const std::string script =
            general != nullptr ? ProgramUnderTest::ControlText(general, IDC_PSCRIPT_TEXT) : "";
        HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION);
        const std::string condition =
            trigger != nullptr ? ProgramUnderTest::ControlText(trigger, IDC_PTRIG_CONDITION) : "";
        CloseProjectScript(program, sheet, table, IDCANCEL);
        return {WithoutBlanks(script), WithoutBlanks(condition)};
    }

    // The Script Browser from the project tree, a new script written in its editor and kept.
    static void WriteScript(ProgramUnderTest& program, const InstalledTexts& texts, const std::string& script)
    {
        HWND browser = OpenFromTree(program, texts.UiText(TXT_UI_TREE_SCRIPTS), IDC_SCRBR_NEW);
        ASSERT_NE(nullptr, browser) << "the Script Browser";
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(browser, IDC_SCRBR_NEW));
        HWND editor = NewWindowWith(program, {browser}, IDC_SCRED_CHECK);
        ASSERT_NE(nullptr, editor) << "the script editor";
        SendMessageA(GetDlgItem(editor, IDC_SCRED_TEXT), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(script.c_str()));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(editor, IDOK));
        ASSERT_TRUE(Gone(editor)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(browser, IDC_SCRBR_CLOSE));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }
};

// With base screen 1 open and a numeric input at D 00100 on it, a replace of D100 by D110 goes through its
// question and its note; the program goes on, the open screen's part shows D 00110 at once, and the
// project saved and opened again keeps it.
TEST_F(AddressChangeProgramTest, ThePartOfAnOpenScreenTakesTheReplacedAddressAndKeepsIt)
{
    using namespace AddressChangeProgramTests;
    const SeriesProject models[] = {{"Seva 52", ".SVA"}, {"Rask 40", ".RSK"}};
    for (const SeriesProject& model : models)
    {
        SCOPED_TRACE(model.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + model.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model.model, frame, view));
            ASSERT_NO_FATAL_FAILURE(PlaceInput(program, frame, view, kInputFrom, kInputTo, "D00100"));

            std::string note;
            ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "100", "110", "D", false, &note));
            EXPECT_EQ("The addresses were changed.", note);
            // The program goes on after the note: its window still answers a while later.
            Sleep(1500);
            ASSERT_TRUE(program.IsRunning()) << "the program ended after the address change";
            ASSERT_TRUE(IsWindow(view));
            EXPECT_EQ("D00110", InputAddress(program, view)) << "the open screen's part";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        EXPECT_EQ("D00110", InputAddress(program, view)) << "after a restart";
        ExitCleanly(program, frame);
    }
}

// A replace of D100 by D110 whose question is answered No moves nothing: its note says so, and the open
// screen's part keeps D 00100.
TEST_F(AddressChangeProgramTest, AReplaceAnsweredNoSaysThatNoAddressWasChanged)
{
    using namespace AddressChangeProgramTests;
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), "Seva 54", frame, view));
    ASSERT_NO_FATAL_FAILURE(PlaceInput(program, frame, view, kInputFrom, kInputTo, "D00100"));
    std::string note;
    ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "100", "110", "D", false, &note, IDNO));
    EXPECT_EQ(texts.MessageText(TXT_MSG_ACH_NOTHING_CHANGED), note);
    EXPECT_EQ("D00100", InputAddress(program, view)) << "the open screen's part";
    ExitCleanly(program, frame, IDNO);
}

// Numeric inputs at D 00100 and D 00101 and a shift of D 100 to 101 by 10: the change goes through its
// questions to its one note, without a note that D 00100's bit 0 is not used (the shift asked about that
// bit, which nothing uses), and the open screen's parts show D 00110 and D 00111, after a save and a
// restart too.
TEST_F(AddressChangeProgramTest, AShortShiftOfUsedWordsMovesThemWithoutCallingOneUnused)
{
    using namespace AddressChangeProgramTests;
    const struct
    {
        POINT from, to;
        const char* address;
        const char* shifted;
    } inputs[] = {{kInputFrom, kInputTo, "D00100", "D00110"}, {{160, 40}, {240, 80}, "D00101", "D00111"}};
    for (const SeriesProject& row : {SeriesProject{"Cimo 16", ".CMO"}, SeriesProject{"Seva 52", ".SVA"}})
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + row.fileEnding);
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), row.model, frame, view));
        for (const auto& input : inputs)
            ASSERT_NO_FATAL_FAILURE(PlaceInput(program, frame, view, input.from, input.to, input.address));

        std::vector<std::string> notes;
        ASSERT_NO_FATAL_FAILURE(ShiftAddresses(program, frame, "D", "100", "101", "10", notes));
        EXPECT_EQ(std::vector<std::string>{"The addresses were changed."}, notes);
        for (const auto& input : inputs)
            EXPECT_EQ(input.shifted, InputAddress(program, view, Between(input.from, input.to)))
                << "the open screen's part at " << input.address;
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
        ExitCleanly(program, frame);

        ProgramUnderTest again;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(again, projectFile, frame, view));
        for (const auto& input : inputs)
            EXPECT_EQ(input.shifted, InputAddress(again, view, Between(input.from, input.to)))
                << "after a restart, the part at " << input.address;
        ExitCleanly(again, frame);
    }
}

// A recipe channel at D100, named, moved by a replace of D100 by D110 with no screen open: its sheet shows
// D 00110 and its name at once and after a save and a restart, in Seva and in an older series.
TEST_F(AddressChangeProgramTest, ARecipeChannelTakesTheReplacedAddress)
{
    const std::pair<std::string, std::string> set = {"Mix", "D00100"};
    const std::pair<std::string, std::string> moved = {"Mix", "D00110"};
    const SeriesProject models[] = {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const SeriesProject& model : models)
    {
        SCOPED_TRACE(model.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + model.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model.model, frame));
            HWND dialog = nullptr;
            HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
            ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
            HWND channel = nullptr;
            ASSERT_NO_FATAL_FAILURE(RecipeChannelSteps::SetNamedFilesChannel(sheet, "Mix", "D100", channel));
            EXPECT_TRUE(DialogDriver::SetControlText(channel, IDC_RCPCHAN_COUNT, "3"));
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, IDOK));
            ASSERT_TRUE(Gone(sheet)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
            ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_EQ(set, ShownChannel(program));

            ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "100", "110", "D"));
            EXPECT_EQ(moved, ShownChannel(program)) << "at once";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        EXPECT_EQ(moved, ShownChannel(program)) << "after a restart";
        ExitCleanly(program, frame);
    }
}

// The project script (Seva's first global script) reads D 0100 and D 0101 and runs while X 0130 is off;
// a replace of D100 by D110 moves the script's address, one of X130 by X140 (bit addresses) the
// trigger's: the sheet shows both at once and after a save and a restart.
TEST_F(AddressChangeProgramTest, AScriptsAddressAndTheProjectScriptsTriggerTakeTheReplacedAddresses)
{
    const InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::pair<std::string, std::string> set = {"[D00100]=[D00101]+1;", "X0130"};
    const std::pair<std::string, std::string> moved = {"[D00110]=[D00101]+1;", "X0140"};
    const SeriesProject models[] = {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const SeriesProject& model : models)
    {
        SCOPED_TRACE(model.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + model.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model.model, frame));
            ASSERT_NO_FATAL_FAILURE(WriteScript(program, texts, "[D0100] = [D0101] + 1;"));
            HWND table = nullptr;
            HWND sheet = OpenProjectScript(program, frame, table);
            ASSERT_NE(nullptr, sheet) << "the project script sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_PSCRIPT_ENABLE);
            ASSERT_NE(nullptr, general);
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_PSCRIPT_ENABLE), kDialogLimit));
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_PSCRIPT_NUMBER, "1"));
            HWND trigger = RemoteControls::ShowPageWith(sheet, IDC_PTRIG_CONDITION);
            ASSERT_NE(nullptr, trigger);
            EXPECT_TRUE(DialogDriver::ChooseListItem(trigger, IDC_PTRIG_KIND,
                                                     texts.UiText(TXT_UI_TRIGGER_WHILE_OFF)));
            // the page takes the kind, and only then the condition it asks for
            RemoteControls::NotifyHandled(trigger, IDC_PTRIG_KIND, CBN_SELCHANGE);
            EXPECT_TRUE(DialogDriver::SetControlText(trigger, IDC_PTRIG_CONDITION, "X0130"));
            ASSERT_NO_FATAL_FAILURE(CloseProjectScript(program, sheet, table, IDOK));
            ASSERT_EQ(set, ShownProjectScript(program, frame));

            ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "100", "110", "D"));
            ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "130", "140", "X", true));
            EXPECT_EQ(moved, ShownProjectScript(program, frame)) << "at once";
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        EXPECT_EQ(moved, ShownProjectScript(program, frame)) << "after a restart";
        ExitCleanly(program, frame);
    }
}

// The script editor as a user meets it in the installed program: opened with New in the Script
// Browser of the project tree, its function lists offer the catalogue's categories, functions and call
// formats, and Check refuses a text that is no script, listing the line and the reason, where a sound
// script passes with the box that says so.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

class ScriptEditorProgramTest : public SevaProjectTest
{
protected:
    // The program's first shown window that holds the control; null when none came.
    static HWND WindowWithControl(const ProgramUnderTest& program, int controlId)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr)
                        found = window;
                return found != nullptr;
            },
            kDialogLimit);
        return found;
    }

    static void Click(HWND dialog, int controlId)
    {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
    }

    static void SetScript(HWND editor, const std::string& text)
    {
        SendMessageA(GetDlgItem(editor, IDC_SCRED_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Check pressed on a text the check refuses: the error list's lines once the check has run (sent,
    // so that it returns when the check is done; a refusal shows no box).
    static std::vector<std::string> RefusedLines(HWND editor, const std::string& text)
    {
        SetScript(editor, text);
        SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_SCRED_CHECK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_SCRED_CHECK)));
        return RemoteControls::ListBoxTexts(GetDlgItem(editor, IDC_SCRED_ERRORS));
    }
};

TEST_F(ScriptEditorProgramTest, TheEditorListsTheCatalogueAndItsCheckRefusesATextThatIsNoScript)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + texts.UiText(TXT_UI_TREE_SCRIPTS) + "\""));
    HWND browser = WindowWithControl(program, IDC_SCRBR_NEW);
    ASSERT_NE(nullptr, browser) << "the Script Browser";
    Click(browser, IDC_SCRBR_NEW);
    HWND editor = WindowWithControl(program, IDC_SCRED_CHECK);
    ASSERT_NE(nullptr, editor) << "the script editor";

    EXPECT_EQ(RemoteControls::ListBoxTexts(GetDlgItem(editor, IDC_SCRED_CATEGORIES)),
              (std::vector<std::string>{"Arithmetic", "Bit operations", "Conversion", "Data blocks"}));
    // The selection is told with a posted notification: each answer is awaited.
    const std::vector<std::string> arithmetic = {"ABS", "MAX", "MIN", "SQRT"};
    ASSERT_TRUE(RemoteControls::SelectListBoxLines(editor, IDC_SCRED_CATEGORIES, {"Arithmetic"}));
    ProgramUnderTest::WaitUntil(
        [&] { return RemoteControls::ListBoxTexts(GetDlgItem(editor, IDC_SCRED_FUNCTIONS)) == arithmetic; },
        kDialogLimit);
    EXPECT_EQ(RemoteControls::ListBoxTexts(GetDlgItem(editor, IDC_SCRED_FUNCTIONS)), arithmetic);
    ASSERT_TRUE(RemoteControls::SelectListBoxLines(editor, IDC_SCRED_FUNCTIONS, {"MAX"}));
    const std::string format = "MAX(value1, value2)";
    ProgramUnderTest::WaitUntil(
        [&] { return DialogDriver::WindowText(GetDlgItem(editor, IDC_SCRED_FORMAT)) == format; }, kDialogLimit);
    EXPECT_EQ(DialogDriver::WindowText(GetDlgItem(editor, IDC_SCRED_FORMAT)), format);
    EXPECT_EQ(DialogDriver::WindowText(GetDlgItem(editor, IDC_SCRED_DESCRIPTION)), "The greater of two values.");

    EXPECT_EQ(RefusedLines(editor, "D0100 = D0101 + 1D0102 = (D0100"),
              (std::vector<std::string>{"(Line No 1) : \"1D0102\" is neither a number nor a name: a name begins with "
                                        "a letter."}));
    EXPECT_EQ(RefusedLines(editor, "[D0100] = 1;\r\nthis is (( not a script"),
              (std::vector<std::string>{"(Line No 2) : \";\" is missing before \"is\"."}));
    // A sound script passes with the box that says so, and the list of the last refusal is emptied.
    SetScript(editor, "[D0100] = MAX([D0101], 5);");
    Click(editor, IDC_SCRED_CHECK);
    EXPECT_EQ(AnswerBoxOver(program, {sevaFrame, browser, editor}, IDOK),
              texts.MessageText(TXT_MSG_SCRIPT_CHECK_PASSED));
    EXPECT_EQ(RemoteControls::ListBoxTexts(GetDlgItem(editor, IDC_SCRED_ERRORS)), std::vector<std::string>{});

    Click(editor, IDCANCEL);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(editor); }, kDialogLimit));
    Click(browser, IDC_SCRBR_CLOSE);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    ExitCleanly(program, sevaFrame);
}

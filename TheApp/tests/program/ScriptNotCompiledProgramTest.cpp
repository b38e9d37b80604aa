// Build Transfer Data in the installed program with a script kept although it does not compile: the
// refusal names that script, so that the user knows which to open.
#include "ScriptBrowserTest.h"

#include "RemoteControls.h"

namespace ScriptNotCompiledProgramTests
{
constexpr WPARAM kBuildTransferData = 25801;
} // namespace ScriptNotCompiledProgramTests

class ScriptNotCompiledProgramTest : public ScriptBrowserTest, public testing::WithParamInterface<SeriesProject>
{
};

// Runs once for each SeriesProject. The script is named "Pump" so that the final message can be
// checked for that name as well as for the script's number.
TEST_P(ScriptNotCompiledProgramTest, BuildTransferDataNamesTheScriptThatDoesNotCompile)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), GetParam().model, frame, view));

    const std::vector<HWND> before = program.TopLevelWindows();
    ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + texts.UiText(TXT_UI_TREE_SCRIPTS) + "\""));
    HWND browser = NewWindowWith(program, before, IDC_SCRBR_NEW);
    ASSERT_NE(nullptr, browser) << "the Script Browser";
    Click(browser, IDC_SCRBR_NEW);
    HWND editor = NewWindowWith(program, {browser}, IDC_SCRED_CHECK);
    ASSERT_NE(nullptr, editor) << "the script editor";
    EXPECT_TRUE(DialogDriver::SetControlText(editor, IDC_SCRED_NAME, "Pump"));
    EXPECT_TRUE(DialogDriver::SetControlText(editor, IDC_SCRED_TEXT, "x = ;"));
    // Click posts the command and returns at once. A sent one would come back only after the box
    // over the editor was answered, and the answer is given further down in this same thread.
    Click(editor, IDOK);
    // IDYES keeps the faulty script; the build further down needs it in the project.
    EXPECT_EQ(texts.MessageText(TXT_MSG_SCRIPT_CHECK_FAILED_CLOSE),
              AnswerBoxOver(program, {frame, browser, editor}, IDYES))
        << "kept although it does not compile";
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(editor); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Click(browser, IDC_SCRBR_CLOSE);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));

    // The message text is filled in two steps: "%u" is replaced here by 1, the number of the
    // project's only script, and Formatted puts in "Pump" below. The assertion comes first because
    // replace throws when find has returned npos.
    std::string expected = texts.MessageText(TXT_MSG_SCRIPT_NOT_COMPILED_NAMED);
    ASSERT_NE(std::string::npos, expected.find("%u"));
    expected.replace(expected.find("%u"), 2, "1");
    ASSERT_TRUE(SaveUntilWritten(program, frame, folder.File(std::string(kProjectName) + GetParam().fileEnding)));
    Settle(frame);
    Choose(frame, ScriptNotCompiledProgramTests::kBuildTransferData);
    EXPECT_EQ(InstalledTexts::Formatted(expected, {"Pump"}), AnswerBox(program, IDOK));
    ExitCleanly(program, frame);
}

// The suffix is the model's first four letters, so "Seva 52" gives "Seva" and "Lobi 21" gives
// "Lobi". GoogleTest takes no spaces in these names and wants them unique, so a second model
// beginning with "Seva" would need a longer suffix.
INSTANTIATE_TEST_SUITE_P(Series, ScriptNotCompiledProgramTest, testing::Values(SeriesProject{"Seva 52", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}),
                         [](const testing::TestParamInfo<SeriesProject>& info)
                         { return std::string(info.param.model).substr(0, 4); });

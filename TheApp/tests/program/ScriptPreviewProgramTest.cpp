// The Script Browser's preview of a script as a user meets it in the installed program: a script with
// device addresses written in the editor and kept, the browser opened again on it shows the script with
// its addresses, as the editor shows it when the script is opened for editing.
#include "ScriptBrowserTest.h"

#include "RemoteControls.h"

namespace ScriptPreviewProgramTests
{
struct PreviewCase
{
    // Used as the test's suffix, so it holds letters and digits only; the model beside it keeps
    // its space.
    const char* name;
    const char* model;
    const char* script;
};
const PreviewCase kCases[] = {
    {"Seva52", "Seva 52", "[w:D0710]=[w:D0710]+1;"},
    {"Lobi21", "Lobi 21", "[PD 0700] = [PD 0701] + 1;"},
};
} // namespace ScriptPreviewProgramTests

class ScriptPreviewProgramTest : public ScriptBrowserTest,
                                 public testing::WithParamInterface<ScriptPreviewProgramTests::PreviewCase>
{
};

// WriteScript keeps the script and closes the browser. The test then opens the browser afresh,
// reads the preview, opens the same script for editing and compares the two texts.
TEST_P(ScriptPreviewProgramTest, TheBrowsersPreviewShowsAScriptWithItsAddressesAsTheEditorDoes)
{
    const ScriptPreviewProgramTests::PreviewCase& c = GetParam();
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), c.model, frame, view));
    ASSERT_NO_FATAL_FAILURE(WriteScript(program, texts, c.script));

    const std::vector<HWND> before = program.TopLevelWindows();
    ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + texts.UiText(TXT_UI_TREE_SCRIPTS) + "\""));
    HWND browser = NewWindowWith(program, before, IDC_SCRBR_NEW);
    // WriteScript waits only until the browser is no longer visible, so its window may still exist
    // and be listed in before. The second search leaves no window out and so can find that one
    // shown again.
    if (browser == nullptr)
        browser = NewWindowWith(program, {}, IDC_SCRBR_NEW);
    ASSERT_NE(nullptr, browser) << "the Script Browser again";
    Settle(browser);
    // Row 0 is the script just written, the only one in the project.
    RemoteControls::ClickListViewRow(GetDlgItem(browser, IDC_SCRBR_LIST), 0);
    Settle(browser);
    const std::string preview = DialogDriver::WindowText(GetDlgItem(browser, IDC_SCRBR_PREVIEW));

    // Click posts WM_COMMAND straight to the dialog, which would arrive even with the button
    // disabled, so its state is checked separately.
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(browser, IDC_SCRBR_EDIT)));
    Click(browser, IDC_SCRBR_EDIT);
    HWND editor = NewWindowWith(program, {browser}, IDC_SCRED_CHECK);
    ASSERT_NE(nullptr, editor) << "the script editor";
    Settle(editor);
    const std::string edited = DialogDriver::WindowText(GetDlgItem(editor, IDC_SCRED_TEXT));
    Click(editor, IDCANCEL);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(editor); }, kDialogLimit));

    // An address lost between its brackets would leave "[]", as in "[]=[]+1;" for the first case.
    EXPECT_EQ(std::string::npos, preview.find("[]")) << preview;
    // Two empty texts would compare equal, so the editor's text must hold something before the
    // comparison means anything. That comparison is with the editor's text and not with c.script,
    // so the spelling may differ from what was typed.
    EXPECT_FALSE(edited.empty());
    EXPECT_EQ(edited, preview) << "the preview as the editor shows the script";
    Click(browser, IDC_SCRBR_CLOSE);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    ExitCleanly(program, frame, IDNO);
}

INSTANTIATE_TEST_SUITE_P(Series, ScriptPreviewProgramTest, testing::ValuesIn(ScriptPreviewProgramTests::kCases),
                         [](const testing::TestParamInfo<ScriptPreviewProgramTests::PreviewCase>& info)
                         { return std::string(info.param.name); });

// The Script Browser as an engineer uses it before a sheet names a script: a new script written in its
// editor and kept with OK, the browser closed.
#pragma once

#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

class ScriptBrowserTest : public SevaProjectTest
{
protected:
    static void Click(HWND dialog, int controlId)
    {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
    }

    // Script 1 of a project without scripts: the text written in the editor and kept with OK.
    static void WriteScript(ProgramUnderTest& program, const InstalledTexts& texts, const std::string& script)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + texts.UiText(TXT_UI_TREE_SCRIPTS) + "\""));
        HWND browser = NewWindowWith(program, before, IDC_SCRBR_NEW);
        ASSERT_NE(nullptr, browser) << "the Script Browser";
        Click(browser, IDC_SCRBR_NEW);
        HWND editor = NewWindowWith(program, {browser}, IDC_SCRED_CHECK);
        ASSERT_NE(nullptr, editor) << "the script editor";
        SendMessageA(GetDlgItem(editor, IDC_SCRED_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(script.c_str()));
        Click(editor, IDOK);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(editor); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        Click(browser, IDC_SCRBR_CLOSE);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }
};

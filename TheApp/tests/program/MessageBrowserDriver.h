// The message texts' browser as an engineer opens and leaves it: from the project tree's node, and
// closed with its Save.
#pragma once
#include "SevaProjectTest.h"

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

struct MessageBrowserDriver : SevaProjectTest
{
    // The project tree's message texts node opened as a double click opens it: the text browser; null
    // when none came.
    static HWND OpenBrowser(ProgramUnderTest& program)
    {
        InstalledTexts texts;
        EXPECT_TRUE(texts.IsLoaded());
        const std::vector<HWND> before = program.TopLevelWindows();
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe",
                                     "\"node:" + texts.UiText(TXT_UI_TREE_MESSAGE_EDITOR) + "\""));
        return NewWindowWith(program, before, IDC_TB_EXPORT);
    }

    // The browser closed with its Save button, which keeps what it registered once its question is
    // confirmed.
    static void SaveAndClose(ProgramUnderTest& program, HWND browser)
    {
        EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_TB_SAVE));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                if (HWND box = program.FindDialog(); box != nullptr && box != browser && IsWindow(browser))
                    MessageBoxAnswerer::AnswerWindow(box, IDOK);
                return !IsWindow(browser);
            },
            kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

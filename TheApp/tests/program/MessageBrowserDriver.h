// The message texts' browser as an engineer opens and leaves it: from the project tree's node, a file
// read by its import dialog, and closed with its Save.
#pragma once
#include "SevaProjectTest.h"

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"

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

    // The browser's import dialog, its file chosen in its file dialog (of that file type unless negative)
    // and shown as one row of its grid; dialog is the import dialog.
    static void ReadIntoImport(ProgramUnderTest& program, HWND browser, const std::string& path, int fileType,
                               HWND& dialog, int rows = 1)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        PostMessageA(GetDlgItem(browser, IDC_TB_IMPORT), BM_CLICK, 0, 0);
        dialog = NewWindowWith(program, before, IDC_IMPORT_GRID);
        ASSERT_NE(nullptr, dialog) << "the import dialog";
        PostMessageA(GetDlgItem(dialog, IDC_IMPORT_FILE), BM_CLICK, 0, 0);
        ASSERT_TRUE(AnswerFileDialog(program, dialog, path, fileType)) << "the import's file dialog";
        HWND grid = GetDlgItem(dialog, IDC_IMPORT_GRID);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(grid, LVM_GETITEMCOUNT, 0, 0) == rows; }, kDialogLimit))
            << "the file's " << rows << " rows in the grid; open: "
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The import grid's first row chosen with the list's Home key, which focuses and chooses it.
    static void ChooseFirstRow(HWND dialog)
    {
        HWND grid = GetDlgItem(dialog, IDC_IMPORT_GRID);
        PostMessageA(grid, WM_KEYDOWN, VK_HOME, 0);
        PostMessageA(grid, WM_KEYUP, VK_HOME, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(grid, LVM_GETSELECTEDCOUNT, 0, 0) == 1; }, kDialogLimit))
            << "the first row chosen";
    }

    // Every row of the import grid chosen as a user chooses them: Home on the first, then a click with
    // Shift held on the last.
    static void ChooseAllRows(HWND dialog)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseFirstRow(dialog));
        HWND grid = GetDlgItem(dialog, IDC_IMPORT_GRID);
        const int rows = static_cast<int>(SendMessageA(grid, LVM_GETITEMCOUNT, 0, 0));
        RemoteBlock block(grid);
        RECT rect = {LVIR_BOUNDS, 0, 0, 0};
        block.Write(rect);
        SendMessageA(grid, LVM_GETITEMRECT, static_cast<WPARAM>(rows - 1), block.Record());
        rect = block.Read<RECT>();
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at);
        PostMessageA(grid, WM_LBUTTONUP, MK_SHIFT, at);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(grid, LVM_GETSELECTEDCOUNT, 0, 0) == rows; }, kDialogLimit))
            << "all " << rows << " rows chosen";
    }

    // The browser's export to the path in the file type of that place in the save dialog's list; the
    // file's bytes, empty when none was written.
    static std::string ExportTo(ProgramUnderTest& program, HWND browser, const std::string& path, int fileType)
    {
        PostMessageA(GetDlgItem(browser, IDC_TB_EXPORT), BM_CLICK, 0, 0);
        if (!AnswerFileDialog(program, browser, path, fileType))
        {
            ADD_FAILURE() << "the save dialog";
            return {};
        }
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !TempFolder::Read(path).empty(); }, kDialogLimit));
        Settle(browser);
        return TempFolder::Read(path);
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

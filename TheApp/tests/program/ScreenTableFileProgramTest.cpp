// A screen's table exported and imported again through the project tree's screen menu, its name typed
// without its ".csv" in both file dialogs: the export writes "<name>.csv", and the import's dialog takes
// that file and closes, with no box saying that it does not exist; where it was met and in an older
// series.
#include "SevaProjectTest.h"

#include "ProjectTreeRemote.h"

class ScreenTableFileProgramTest : public SevaProjectTest
{
protected:
    // A shown file dialog of the program; null when none.
    static HWND FileDialog(ProgramUnderTest& program)
    {
        for (HWND window : program.TopLevelWindows())
            if (IsWindowVisible(window) && (GetDlgItem(window, kFileNameCombo) != nullptr ||
                                            GetDlgItem(window, kFileNameEdit) != nullptr))
                return window;
        return nullptr;
    }

    // A shown window of the program over the frame other than the file dialog, as its text; empty for
    // none.
    static std::string OtherWindowText(ProgramUnderTest& program, HWND frame, HWND fileDialog)
    {
        for (HWND window : program.TopLevelWindows())
            if (IsWindowVisible(window) && window != frame && window != fileDialog &&
                GetWindow(window, GW_OWNER) != nullptr)
                return MessageBoxAnswerer::TextOfWindow(window);
        return std::string();
    }

    // Base screen 1's node in the project tree clicked, then right-clicked with the real mouse, and the
    // entry of its menu with that underlined letter typed, as a user chooses it; false when the node or
    // the menu did not come.
    static bool ChooseFromScreenMenu(ProgramUnderTest& program, char letter)
    {
        ProjectTreeRemote tree(program.ProcessId());
        HTREEITEM node = tree.IsReady() ? tree.ScreenNode(0, 1) : nullptr;
        POINT centre = {};
        if (node == nullptr || !tree.LabelCentre(node, centre))
            return false;
        SetForegroundWindow(tree.MainWindow());
        ProjectTreeRemote::MoveTo(centre);
        Sleep(50);
        ProjectTreeRemote::Click();
        Settle(tree.MainWindow());
        ProjectTreeRemote::RightClick();
        if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                         kDialogLimit))
            return false;
        RealKey(ShownWindowsOfClass(program, kMenuClass).front(), static_cast<WORD>(letter));
        return true;
    }

    // What is open over the frame, answered or cancelled, so that the program can end.
    static void CloseWhatIsLeft(ProgramUnderTest& program, HWND frame)
    {
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && window != frame && GetWindow(window, GW_OWNER) != nullptr)
                    {
                        MessageBoxAnswerer::AnswerWindow(window, IDOK);
                        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
                    }
                return FileDialog(program) == nullptr;
            },
            kDialogLimit);
    }
};

TEST_F(ScreenTableFileProgramTest, AScreenTableNamedWithoutItsExtensionIsWrittenAndFoundByTheFileDialogs)
{
    // the screen menu's entries "&Export (comma)..." and "&Import (comma)..."
    constexpr char kExportEntry = 'E';
    constexpr char kImportEntry = 'I';
    for (const SeriesProject& row : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), row.model, frame, view));
        ASSERT_TRUE(
            SaveUntilWritten(program, frame, folder.File(std::string(kProjectName) + row.fileEnding)));
        const std::string typed = folder.File("Table1");

        ASSERT_TRUE(ChooseFromScreenMenu(program, kExportEntry)) << "the screen's menu in the project tree";
        ASSERT_TRUE(AnswerFileDialog(program, frame, typed)) << "the export's file dialog";
        ASSERT_TRUE(
            ProgramUnderTest::WaitUntil([&] { return FileDialog(program) == nullptr; }, kDialogLimit));
        EXPECT_FALSE(AnswerBox(program, IDYES, kDialogLimit).empty())
            << "the question whether to write the table";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return GetFileAttributesA((typed + ".csv").c_str()) != INVALID_FILE_ATTRIBUTES; },
            kDialogLimit))
            << "the exported table is written with its extension";

        ASSERT_TRUE(ChooseFromScreenMenu(program, kImportEntry)) << "the screen's menu in the project tree";
        ASSERT_TRUE(AnswerFileDialog(program, frame, typed)) << "the import's file dialog";
        HWND fileDialog = nullptr;
        std::string box;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                fileDialog = FileDialog(program);
                box = OtherWindowText(program, frame, fileDialog);
                return fileDialog == nullptr || !box.empty();
            },
            kDialogLimit);
        EXPECT_EQ(nullptr, fileDialog) << "the import's file dialog closes; over it: " << box;
        CloseWhatIsLeft(program, frame);
        // the screen's table, as it was exported, changes nothing: the exit asks no question
        ExitCleanly(program, frame);
    }
}

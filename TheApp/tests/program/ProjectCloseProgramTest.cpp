// Closing a project and the project commands as a user meets them in the installed program: the save
// question before every close (a dragged part counts), a No that writes nothing and asks nothing more,
// a damaged project file opened through File > Open, Save As under a name with a dot or the name of a
// file that is there, and the frame's keys for the file commands.
#include "SevaProjectTest.h"

#include <cstdio>
#include <cstdlib>

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace
{
// The application menu's close and save-as entries.
constexpr WPARAM kCloseProject = 25314;
constexpr WPARAM kSaveProjectAs = 32865;

// The left and top of the first object the reader lists ("<type> (l,t)-(r,b)"); false without one.
bool FirstObjectCorner(const std::vector<std::string>& objects, POINT& corner, POINT& size)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const std::string& object : objects)
        if (std::sscanf(object.substr(object.find('(')).c_str(), "(%d,%d)-(%d,%d)", &left, &top, &right,
                        &bottom) == 4 &&
            right - left > 8 && bottom - top > 8)
        {
            corner = {left, top};
            size = {right - left, bottom - top};
            return true;
        }
    return false;
}
} // namespace

class ProjectCloseProgramTest : public SevaProjectTest
{
protected:
    // The next box's text once answered, and that no other box follows it within a while.
    std::string AnswerOnlyBox(ProgramUnderTest& program, int answer)
    {
        const std::string text = AnswerBox(program, answer, kDialogLimit);
        Sleep(kSettleLimit / 4);
        HWND next = program.FindDialog();
        EXPECT_TRUE(next == nullptr || MessageBoxAnswerer::TextOfWindow(next).empty() ||
                    GetDlgItem(next, kNewModel) != nullptr)
            << "a second question: " << MessageBoxAnswerer::TextOfWindow(next);
        return text;
    }

    // The sample project copied into a folder of its own in the test's folder (its file keeps the
    // project's name, which its settings hold).
    std::string SampleCopy(const std::string& folder)
    {
        if (m_sample.empty())
            m_sample = MakeSampleProject();
        const std::string copy = m_folder.Path() + folder + "\\" + kSampleName + kProjectFileEnding;
        if (m_sample.empty() || !CreateDirectoryA((m_folder.Path() + folder).c_str(), nullptr))
            return std::string();
        return CopyFileA(m_sample.c_str(), copy.c_str(), FALSE) ? copy : std::string();
    }

    static constexpr char kSampleName[] = "Sample";

    // Base screen 1 of the open project dragged: its first part moved by the offset, as a user drags
    // it in the screen's window. False when the screen or its part is not there.
    bool DragFirstPart(HWND sevaFrame, const std::string& projectFile, POINT offset, POINT& corner)
    {
        POINT size = {};
        const SavedProject read = ReadSavedProject(projectFile);
        if (!FirstObjectCorner(ObjectsRead(read, "base 1"), corner, size))
        {
            ADD_FAILURE() << "no part on base screen 1: " << read.output;
            return false;
        }
        if (!OpenScreensWithDriver("base:1"))
            return false;
        const POINT inside = {corner.x + size.x / 2, corner.y + size.y / 2};
        const POINT end = {inside.x + offset.x, inside.y + offset.y};
        // The driver returns once the screen's window is made; the drag waits until the window has
        // its size and shows both points unscrolled, as a user sees the part before dragging it.
        HWND view = nullptr;
        RECT client = {};
        const bool laidOut = ProgramUnderTest::WaitUntil(
            [&]
            {
                view = OnlyScreenView(sevaFrame);
                return view != nullptr && IsWindowVisible(view) && GetClientRect(view, &client) &&
                       PtInRect(&client, inside) && PtInRect(&client, end) && GetScrollPos(view, SB_HORZ) == 0 &&
                       GetScrollPos(view, SB_VERT) == 0;
            },
            kDialogLimit);
        if (!laidOut)
        {
            ADD_FAILURE() << "the screen's view shows no part at " << inside.x << "," << inside.y
                          << "; its client area " << client.right << " x " << client.bottom;
            return false;
        }
        // The real mouse, as a user's hand: the press selects the part and starts the platform's drag,
        // which moves it at the release. The driver's double click was real input too, and sent mouse
        // messages would overtake its last release while that is still queued: the view, holding the
        // mouse during the drag, would take it as the drop.
        RealDrag(view, inside, end);
        HWND objects = ObjectListOf(sevaFrame);
        const bool dropped = ProgramUnderTest::WaitUntil(
            [&] { return SelectedRowOf(objects) != -1 && ProgramUnderTest::CaptureOf(view) == nullptr; },
            kDialogLimit);
        EXPECT_TRUE(dropped) << "the drag of the part did not end";
        WaitUntilIdle(view);
        return dropped;
    }

    // The program of the window reports itself waiting for input and has answered a sent message. (Not
    // a proof that queued real input was taken: a sent message overtakes it.)
    static void WaitUntilIdle(HWND window)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
        if (process == nullptr)
            return;
        WaitForInputIdle(process, kDialogLimit);
        CloseHandle(process);
        SendMessageA(window, WM_NULL, 0, 0);
    }

    // The working folders of opened projects that the hub's temporary folder holds.
    static int WorkingFolders()
    {
        int count = 0;
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((Installation() + "Temp\\~*").c_str(), &found);
        for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileA(find, &found))
            ++count;
        if (find != INVALID_HANDLE_VALUE)
            FindClose(find);
        return count;
    }

    std::string m_sample;
};

// Each way a user closes a changed project asks the save question once: No writes nothing (the saved
// project stays byte for byte, a never-saved one leaves no file) and no second, nameless question
// follows; Yes keeps a dragged part where it was dragged to.
TEST_F(ProjectCloseProgramTest, TheSaveQuestionComesForEveryChangeAndNoWritesNothing)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const POINT offset = {24, 16};
    const struct
    {
        const char* what;
        bool saved;      // the sample project with a part dragged, else a new project with a new screen
        WPARAM closedBy; // the application menu's entry that closes it
        int answer;
    } cases[] = {
        {"a dragged part, closed by the menu's Close, No", true, kCloseProject, IDNO},
        {"a dragged part, closed by New Project, Yes", true, kNewProject, IDYES},
        {"a never-saved project's new screen, closed by New Project, No", false, kNewProject, IDNO},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ProgramUnderTest program;
        std::string projectFile;
        HWND sevaFrame = nullptr;
        POINT corner = {};
        if (c.saved)
        {
            projectFile = SampleCopy(std::string("Dragged") + (c.answer == IDYES ? "Yes" : "No"));
            ASSERT_FALSE(projectFile.empty());
            sevaFrame = OpenFromCommandLine(program, projectFile);
            ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(DragFirstPart(sevaFrame, projectFile, offset, corner));
        }
        else
        {
            HWND mainWindow = Start(program);
            ASSERT_NE(nullptr, mainWindow);
            sevaFrame = NewProject(program, mainWindow, m_folder.Path());
            ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(NewBaseScreen(program, sevaFrame));
            projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
        }
        const std::string before = TempFolder::Read(projectFile);

        Choose(sevaFrame, c.closedBy);
        if (c.closedBy == kNewProject)
        {
            EXPECT_EQ(texts.MessageText(TXT_MSG_CLOSE_CURRENT_PROJECT), AnswerBox(program, IDOK));
        }
        EXPECT_EQ(texts.MessageText(TXT_MSG_SAVE_CHANGES), AnswerOnlyBox(program, c.answer));
        if (c.closedBy == kNewProject)
        {
            HWND dialog = NextDialog(program, kNewModel);
            ASSERT_NE(nullptr, dialog) << "the new project's dialog after the close";
            ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
        }
        HWND mainWindow = NextMainWindow(program, sevaFrame);
        ASSERT_NE(nullptr, mainWindow) << "the frame without a project";
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, mainWindow);

        if (!c.saved)
        {
            EXPECT_FALSE(Exists(projectFile)) << "a never-saved project left a file";
        }
        else if (c.answer == IDNO)
        {
            EXPECT_EQ(before, TempFolder::Read(projectFile)) << "the saved project was written";
        }
        else
        {
            // Where the grid takes it, within a pitch of the drag's end.
            POINT moved = {}, size = {};
            ASSERT_TRUE(FirstObjectCorner(ObjectsRead(ReadSavedProject(projectFile), "base 1"), moved, size));
            EXPECT_TRUE(moved.x != corner.x || moved.y != corner.y)
                << "the part stays at " << corner.x << "," << corner.y;
            EXPECT_LE(std::abs(moved.x - corner.x - offset.x), 20) << moved.x;
            EXPECT_LE(std::abs(moved.y - corner.y - offset.y), 20) << moved.y;
        }
    }
}

// A file that holds no project, opened through File > Open, is told with text 121 and its path; the
// working folder its unpacking made is gone, and the program goes on without a project. A path that
// is not there is refused in the open dialog as missing.
TEST_F(ProjectCloseProgramTest, ADamagedProjectFileOpenedFromTheMenuIsToldWithItsPath)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string sample = SampleCopy("Whole");
    ASSERT_FALSE(sample.empty());
    const std::string whole = TempFolder::Read(sample);
    const struct
    {
        const char* what;
        std::string path;
    } cases[] = {
        {"a text file named as a project", m_folder.Write("notproj.SVA", "These are only a few words.\r\n")},
        {"a project cut to half its length", m_folder.Write("Half.SVA", whole.substr(0, whole.size() / 2))},
    };
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    const int foldersBefore = WorkingFolders();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string bytes = TempFolder::Read(c.path);
        Choose(mainWindow, kOpenProject);
        HWND open = NextDialog(program, kOpenPath);
        ASSERT_NE(nullptr, open) << "no open dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(open, kOpenPath, c.path));
        EXPECT_TRUE(DialogDriver::PressButton(open, IDOK));
        // The open dialog goes first: its label is no message.
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(open); }, kDialogLimit));
        std::string expected = texts.MessageText(TXT_MSG_PROJECT_OPEN_FAILED);
        expected.replace(expected.find("%s"), 2, c.path);
        EXPECT_EQ(expected, AnswerBox(program, IDOK));
        mainWindow = program.WaitForSettledMainWindow(kStartLimit);
        ASSERT_NE(nullptr, mainWindow);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(foldersBefore, WorkingFolders()) << "the working folder is cleaned";
        EXPECT_EQ(bytes, TempFolder::Read(c.path));
    }

    const std::string missing = m_folder.File("Gone.SVA");
    Choose(mainWindow, kOpenProject);
    HWND dialog = NextDialog(program, kOpenPath);
    ASSERT_NE(nullptr, dialog) << "no open dialog";
    EXPECT_TRUE(DialogDriver::SetControlText(dialog, kOpenPath, missing));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    std::string expected = texts.MessageText(TXT_MSG_PATH_MISSING);
    expected.replace(expected.find("%s"), 2, missing);
    EXPECT_EQ(expected, AnswerBoxOver(program, {dialog}, IDOK));
    ASSERT_TRUE(IsWindow(dialog)) << "the open dialog stays";
    ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ExitCleanly(program, program.WaitForSettledMainWindow(kStartLimit));
}

// Save As from the application menu: a name with a dot is saved as given, with the series'
// extension, and the open project's file stays; the name of a project file that is there is asked
// about first, and No, then Cancel, writes nothing. The exit leaves no working folder behind.
TEST_F(ProjectCloseProgramTest, SaveAsWritesTheNameGivenAndAsksBeforeReplacingAFile)
{
    const std::string projectFile = SampleCopy("SaveAs");
    ASSERT_FALSE(projectFile.empty());
    const std::string other = m_folder.Write(std::string("Other") + kProjectFileEnding, "another project");
    const std::string original = TempFolder::Read(projectFile);
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    Choose(sevaFrame, kSaveProjectAs);
    HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
    ASSERT_NE(nullptr, chooser);
    EXPECT_EQ(std::string(kSampleName) + kProjectFileEnding,
              ProgramUnderTest::ControlText(chooser, IDC_CHOOSER_NAME));
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, m_folder.Path()));
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, "Other"));
    EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    const std::string question = AnswerBoxOver(program, {chooser}, IDNO);
    EXPECT_NE(std::string::npos, question.find(other)) << question;
    ASSERT_TRUE(IsWindow(chooser)) << "No goes back to the dialog";
    EXPECT_TRUE(DialogDriver::PressButton(chooser, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit));
    EXPECT_EQ("another project", TempFolder::Read(other));

    Choose(sevaFrame, kSaveProjectAs);
    chooser = NextDialog(program, IDC_CHOOSER_NAME);
    ASSERT_NE(nullptr, chooser);
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, m_folder.Path()));
    // A name typed on after the offered one: the whole of it is the new name.
    const std::string dottedName = std::string(kSampleName) + kProjectFileEnding + "copy";
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, dottedName));
    EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    const std::string dotted = m_folder.File(dottedName + kProjectFileEnding);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(dotted); }, kStartLimit))
        << "the project saved under the name given; open: "
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_NE(std::string::npos, WindowTitle(sevaFrame).find(dottedName)) << WindowTitle(sevaFrame);
    ExitCleanly(program, sevaFrame);
    EXPECT_EQ(0, WorkingFolders()) << "the session's working folders go at the exit";
    EXPECT_EQ(original, TempFolder::Read(projectFile)) << "the open project's own file stays";
    EXPECT_EQ("another project", TempFolder::Read(other));
    EXPECT_EQ(0, ReadSavedProject(dotted).exitCode);
}

// With the focus in a project's frame, Ctrl+S saves, Ctrl+O and Ctrl+N run File > Open and File > New
// (each asks to close the project first), as the application menu's entries do.
TEST_F(ProjectCloseProgramTest, TheFramesKeysRunTheFileCommands)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = SampleCopy("Keys");
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    POINT corner = {};
    ASSERT_TRUE(DragFirstPart(sevaFrame, projectFile, {10, 10}, corner));
    HWND view = OnlyScreenView(sevaFrame);
    ASSERT_NE(nullptr, view);
    const std::string before = TempFolder::Read(projectFile);
    RealClick(view, {2, 2});
    RealKey(view, 'S', true);
    EXPECT_TRUE(
        ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(projectFile) != before; }, kStartLimit))
        << "Ctrl+S saved; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    const WORD keys[] = {'O', 'N'};
    for (WORD key : keys)
    {
        SCOPED_TRACE(std::string("Ctrl+") + static_cast<char>(key));
        // The focus stays in the screen (a cancelled close gives it back there): a second click would
        // make a double click, which opens the screen's properties.
        RealKey(view, key, true);
        EXPECT_EQ(texts.MessageText(TXT_MSG_CLOSE_CURRENT_PROJECT),
                  AnswerBox(program, IDCANCEL, kDialogLimit));
        EXPECT_TRUE(ProgramUnderTest::Answers(sevaFrame)) << "Cancel keeps the project open";
    }
    RealKey(view, 'N', true);
    EXPECT_EQ(texts.MessageText(TXT_MSG_CLOSE_CURRENT_PROJECT), AnswerBox(program, IDOK, kDialogLimit));
    HWND dialog = NextDialog(program, kNewModel);
    ASSERT_NE(nullptr, dialog) << "Ctrl+N's new project dialog";
    ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ExitCleanly(program, NextMainWindow(program, sevaFrame));
}

// In the user settings' default project folder box Ctrl+A selects the whole text, as in every edit
// box of the program; OK refuses a folder that cannot be made (two paths run together) with its
// message and the focus on the box, and keeps one that can.
TEST_F(ProjectCloseProgramTest, CtrlASelectsAllAndTheDefaultFolderMustBeOneThatCanBeMade)
{
    constexpr WPARAM kUserSettings = 35019;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ProgramUnderTest program;
    HWND sevaFrame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
    Choose(sevaFrame, kUserSettings);
    HWND sheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) &&
                    RemoteControls::FindDescendant(window, IDC_USERGEN_DEFAULT_PATH) != nullptr)
                    sheet = window;
            return sheet != nullptr;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, sheet) << "the user settings";
    // The Edit page's workspace button has the folder box's id: the General page is the one with fonts.
    HWND general = RemoteControls::ShowPageWith(sheet, IDC_USERGEN_CHANGE_FONT);
    ASSERT_NE(nullptr, general);
    HWND folderBox = GetDlgItem(general, IDC_USERGEN_DEFAULT_PATH);
    const std::string runTogether = m_folder.Path() + "Projects\\" + m_folder.Path() + "Other";
    ASSERT_TRUE(DialogDriver::SetControlText(general, IDC_USERGEN_DEFAULT_PATH, runTogether));
    RealClick(folderBox, {4, 4});
    SendMessageA(folderBox, EM_SETSEL, 3, 3);
    RealKey(folderBox, 'A', true);
    const LRESULT selection = SendMessageA(folderBox, EM_GETSEL, 0, 0);
    EXPECT_EQ(0, LOWORD(selection));
    EXPECT_EQ(runTogether.size(), HIWORD(selection)) << "Ctrl+A selects the whole text";
    EXPECT_EQ(runTogether, ProgramUnderTest::ControlText(general, IDC_USERGEN_DEFAULT_PATH))
        << "and types nothing";

    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    std::string refused = texts.MessageText(TXT_MSG_DEFAULT_FOLDER_INVALID);
    refused.replace(refused.find("%s"), 2, runTogether);
    EXPECT_EQ(refused, AnswerBoxOver(program, {sheet}, IDOK));
    ASSERT_TRUE(IsWindow(sheet)) << "the sheet stays open";
    EXPECT_EQ(folderBox, ProgramUnderTest::FocusOf(sheet)) << "the focus on the folder";

    const std::string later = m_folder.Path() + "Later\\Projects";
    ASSERT_TRUE(DialogDriver::SetControlText(general, IDC_USERGEN_DEFAULT_PATH, later));
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, sevaFrame, IDNO);
    EXPECT_NE(std::string::npos, TempFolder::Read(m_settingsFile).find("DefaultPath=" + later + "\\"));
}

// The new project's dialog starts with a model chosen (the first, then the last one a project was
// made of); End on the closed box chooses the last model.
TEST_F(ProjectCloseProgramTest, TheNewProjectsModelBoxStartsWithAModelAndEndChoosesTheLast)
{
    std::string lastModel;
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        Choose(mainWindow, kNewProject);
        HWND dialog = NextDialog(program, kNewModel);
        ASSERT_NE(nullptr, dialog);
        HWND models = GetDlgItem(dialog, kNewModel);
        const LRESULT count = SendMessageA(models, CB_GETCOUNT, 0, 0);
        ASSERT_GT(count, 1);
        EXPECT_NE(CB_ERR, SendMessageA(models, CB_GETCURSEL, 0, 0)) << "a model is chosen";
        RealClick(models, {4, 4});
        RealKey(models, VK_ESCAPE);
        RealKey(models, VK_END);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(models, CB_GETCURSEL, 0, 0) == count - 1; }, kDialogLimit))
            << "End chose item " << SendMessageA(models, CB_GETCURSEL, 0, 0) << " of " << count;
        lastModel = ProgramUnderTest::ControlText(dialog, kNewModel);
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kNewName, kProjectName));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kNewFolder, m_folder.Path()));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        HWND frame = NextMainWindow(program, mainWindow);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame, IDNO);
    }
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    Choose(mainWindow, kNewProject);
    HWND dialog = NextDialog(program, kNewModel);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(lastModel, ProgramUnderTest::ControlText(dialog, kNewModel)) << "the model last made";
    ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ExitCleanly(program, program.WaitForSettledMainWindow(kStartLimit));
}

// The application menu's commands as the ribbon's customize dialog lists them (its category of the
// application button), each with the text of its number, in the menu's order; none is named with the
// progress windows' line, and Save As's two entries read apart (an ellipsis aside). Its Close entry, chosen with the keys in the open menu, asks the save
// question of a changed project, and Cancel keeps the project.
TEST_F(ProjectCloseProgramTest, TheApplicationMenuNamesItsCommandsAndItsCloseAsksFirst)
{
    constexpr int kCategoryBox = 16601;
    constexpr int kCommandList = 16641;
    constexpr UINT kProgressLine = 270;
    // New (its own command, then its two entries), Open (its own, then its three), Save, Save As (its
    // own, then its two), Print, Close, Options and Exit.
    const UINT menuTexts[] = {40280, 40284, 40283, 40285, 40287, 40288, 40289, 40290,
                              40291, 40293, 40294, 40295, 347,   40297, 40298};
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    std::vector<std::string> expected;
    for (UINT number : menuTexts)
    {
        // The list shows a text without its access key's mark.
        std::string text = texts.UiText(number);
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        EXPECT_NE(texts.UiText(kProgressLine), text) << "text " << number;
        expected.push_back(text);
    }
    // Save As's own entry and its entry below the copy label name different commands.
    std::string saveAs = texts.UiText(40291);
    saveAs.erase(std::remove(saveAs.begin(), saveAs.end(), '&'), saveAs.end());
    EXPECT_NE(saveAs.substr(0, saveAs.find("...")), texts.UiText(40293));
    expected.push_back("<Separator>");
    const std::string projectFile = SampleCopy("Menu");
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND ribbon = GetDlgItem(sevaFrame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);

    const LPARAM onTabRow = MAKELPARAM(300, 30);
    PostMessageA(ribbon, WM_RBUTTONDOWN, MK_RBUTTON, onTabRow);
    PostMessageA(ribbon, WM_RBUTTONUP, 0, onTabRow);
    HWND sheet = nullptr, page = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            sheet = program.FindDialog();
            page = sheet != nullptr ? FindWindowExA(sheet, nullptr, "#32770", nullptr) : nullptr;
            return page != nullptr && GetDlgItem(page, kCategoryBox) != nullptr;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, page) << "the customize dialog";
    ASSERT_TRUE(DialogDriver::ChooseListItem(page, kCategoryBox, texts.UiText(TXT_UI_APP_MENU)));
    RemoteControls::Notify(page, kCategoryBox, CBN_SELENDOK);
    std::vector<std::string> listed;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            listed = RemoteControls::ListBoxTexts(GetDlgItem(page, kCommandList));
            return listed == expected;
        },
        kDialogLimit);
    EXPECT_EQ(expected, listed);
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));

    POINT corner = {};
    ASSERT_TRUE(DragFirstPart(sevaFrame, projectFile, {10, 10}, corner));
    const std::string before = TempFolder::Read(projectFile);
    RealClick(ribbon, {12, 12});
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                            kDialogLimit))
        << "the application menu";
    const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
    // New, Open, Save, Save As, Print, Close: the separators are passed over.
    for (int step = 0; step < 6; ++step)
        RealKey(menu, VK_DOWN);
    RealKey(menu, VK_RETURN);
    EXPECT_EQ(texts.MessageText(TXT_MSG_SAVE_CHANGES), AnswerBox(program, IDCANCEL, kDialogLimit));
    EXPECT_TRUE(ProgramUnderTest::Answers(sevaFrame));
    EXPECT_EQ(sevaFrame, program.WaitForSettledMainWindow(kStartLimit)) << "Cancel keeps the project open";
    EXPECT_EQ(before, TempFolder::Read(projectFile));
    ExitCleanly(program, sevaFrame, IDNO);
    EXPECT_EQ(before, TempFolder::Read(projectFile));
}

namespace
{
constexpr WPARAM kCompareProjects = 25603;
constexpr int kCompareTreePaneId = 35151;

BOOL CALLBACK TakeCompareTree(HWND window, LPARAM found)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "SysTreeView32") != 0)
        return TRUE;
    for (HWND above = GetParent(window); above != nullptr; above = GetParent(above))
        if (GetDlgCtrlID(above) == kCompareTreePaneId)
        {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
    return TRUE;
}

// The nodes below a tree node of another process's tree: each one's label and state image.
std::vector<std::pair<std::string, int>> ChildNodes(HWND tree, HTREEITEM parent)
{
    std::vector<std::pair<std::string, int>> nodes;
    RemoteBlock block(tree);
    for (auto node = reinterpret_cast<HTREEITEM>(
             SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
         node != nullptr && block.IsReady();
         node = reinterpret_cast<HTREEITEM>(
             SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(node))))
    {
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = node;
        item.pszText = block.Text();
        item.cchTextMax = RemoteBlock::kTextSize;
        block.Write(item);
        SendMessageA(tree, TVM_GETITEMA, 0, block.Record());
        const auto state = static_cast<UINT>(
            SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_STATEIMAGEMASK));
        nodes.emplace_back(block.ReadText(), static_cast<int>(state >> 12));
    }
    return nodes;
}
} // namespace

// Compare Projects with another project of the same model, chosen by its folder and name, then with
// a renamed copy of it: no refusal, and the compare pane lists both projects' screens, the one whose
// part was dragged and saved in the other project marked apart from the screens that are the same.
TEST_F(ProjectCloseProgramTest, TwoProjectsOfOneModelCompareAndThePaneShowsTheirDifference)
{
    const std::string openProject = SampleCopy("CompareOpen");
    const std::string otherProject = SampleCopy("CompareOther");
    ASSERT_FALSE(openProject.empty());
    ASSERT_FALSE(otherProject.empty());
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, otherProject);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        POINT corner = {};
        ASSERT_TRUE(DragFirstPart(sevaFrame, otherProject, {20, 20}, corner));
        const std::string before = TempFolder::Read(otherProject);
        Choose(sevaFrame, kSaveProject);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(otherProject) != before; },
                                                kStartLimit));
        ExitCleanly(program, sevaFrame);
    }
    // The same project as a byte copy under another name: its files inside keep the name it was saved
    // under, as File > Open finds them.
    const std::string otherFolder = otherProject.substr(0, otherProject.rfind('\\') + 1);
    ASSERT_TRUE(CopyFileA(otherProject.c_str(), (otherFolder + "Renamed" + kProjectFileEnding).c_str(), TRUE));
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, openProject);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    for (const std::string& name : {std::string(kSampleName), std::string("Renamed")})
    {
        SCOPED_TRACE(name);
        Choose(sevaFrame, kCompareProjects);
        HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
        ASSERT_NE(nullptr, chooser) << "the project to compare with";
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, otherFolder));
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, name));
        EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND tree = nullptr;
        std::vector<std::pair<std::string, int>> base, popup;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                EnumChildWindows(sevaFrame, TakeCompareTree, reinterpret_cast<LPARAM>(&tree));
                const auto root =
                    tree != nullptr
                        ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))
                        : nullptr;
                const auto baseFolder =
                    root != nullptr ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                                               reinterpret_cast<LPARAM>(root)))
                                    : nullptr;
                const auto popupFolder =
                    baseFolder != nullptr
                        ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                                   reinterpret_cast<LPARAM>(baseFolder)))
                        : nullptr;
                if (popupFolder == nullptr)
                    return false;
                base = ChildNodes(tree, baseFolder);
                popup = ChildNodes(tree, popupFolder);
                return base.size() == 2 && popup.size() == 1 && program.FindDialog() == nullptr;
            },
            kDialogLimit);
        EXPECT_EQ(nullptr, program.FindDialog())
            << "no refusal: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (HWND box = program.FindDialog())
            MessageBoxAnswerer::AnswerWindow(box, IDOK);
        ASSERT_NE(nullptr, tree) << "the compare pane";
        ASSERT_EQ(2u, base.size()) << "both base screens";
        ASSERT_EQ(1u, popup.size()) << "the popup";
        EXPECT_EQ("1", base[0].first);
        EXPECT_EQ("2", base[1].first);
        EXPECT_NE(base[0].second, base[1].second) << "the dragged screen stands apart from the same one";
    }
    ExitCleanly(program, sevaFrame);
}

namespace
{
// The compare pane's nodes below its project node: the two screen folders and the node of the system
// settings files, once the pane shows them; empty when it does not within the limit.
std::vector<std::string> CompareRootNodes(HWND frame, DWORD limit)
{
    std::vector<std::string> labels;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            HWND tree = nullptr;
            EnumChildWindows(frame, TakeCompareTree, reinterpret_cast<LPARAM>(&tree));
            const auto root =
                tree != nullptr ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))
                                : nullptr;
            labels.clear();
            if (root != nullptr)
                for (const auto& node : ChildNodes(tree, root))
                    labels.push_back(node.first);
            return labels.size() == 3;
        },
        limit);
    return labels;
}
} // namespace

// The home tab's panels scrolled to their end by clicks on the ribbon's right scroll arrow, as a user
// reaches the transfer panel's Compare, which lies beyond a window of the screen's width.
class ComparePanelProgramTest : public ProjectCloseProgramTest
{
protected:
    static void ScrollPanelsToTheEnd(HWND ribbon)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        for (int click = 0; click < 4; ++click)
            RealClick(ribbon, {client.right - 7, 80});
    }

    // Compare clicked as a user clicks it and the entry of its menu at that place chosen with the keys;
    // false when the menu did not show.
    static bool ChooseFromCompare(const ProgramUnderTest& program, HWND ribbon, POINT onCompare, int entry)
    {
        RealClick(ribbon, onCompare);
        if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                         kDialogLimit))
            return false;
        const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
        for (int step = 0; step < entry; ++step)
            RealKey(menu, VK_DOWN);
        RealKey(menu, VK_RETURN);
        return true;
    }
};

// The ribbon's Compare clicked as a user clicks it and its Compare Projects chosen, the open project
// compared with a copy of itself under another name: the pane's third node is named for the system settings files it compares (not the
// scripts), in a Seva project and in a Rask one.
TEST_F(ComparePanelProgramTest, TheComparePanesNodeOfTheSystemSettingsIsNamedForThem)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::vector<std::string> expected = {texts.UiText(TXT_UI_TREE_BASE_SCREENS),
                                               texts.UiText(TXT_UI_TREE_POPUP_SCREENS),
                                               " " + texts.UiText(TXT_UI_COMPARE_SYSTEM_SETTINGS)};
    for (const SeriesProject& series : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Rask 40", ".RSK"}})
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), series.model, frame));
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
        const std::string copy = folder.File(std::string("Copy") + series.fileEnding);
        ASSERT_TRUE(CopyFileA(projectFile.c_str(), copy.c_str(), TRUE));
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        ScrollPanelsToTheEnd(ribbon);
        const POINT onCompare = PointWithTip(program, ribbon, texts.UiText(40450));
        ASSERT_NE(-1, onCompare.x) << "the ribbon's Compare: " << ShownTips(program);
        // Its menu's first entry, Compare Projects, chosen with the keys.
        ASSERT_TRUE(ChooseFromCompare(program, ribbon, onCompare, 1)) << "Compare's menu";
        HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
        ASSERT_NE(nullptr, chooser) << "the project to compare with: "
                                    << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, folder.Path()));
        EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, "Copy"));
        EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit));
        EXPECT_EQ(expected, CompareRootNodes(frame, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
}

// An older series' core compares no projects: its greyed Compare entries say why in their tip, in a Lobi
// project and in a Brax one.
TEST_F(ComparePanelProgramTest, AnOlderSeriesGreyedCompareSaysWhyInItsTip)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string tip = texts.UiText(40450) + "\n" + texts.UiText(TXT_UI_COMPARE_NOT_IN_SERIES);
    for (const char* model : {"Lobi 21", "Brax 14"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), model, frame));
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        ScrollPanelsToTheEnd(ribbon);
        EXPECT_NE(-1, PointWithTip(program, ribbon, tip).x) << "the tip of Compare: " << ShownTips(program);
        ExitCleanly(program, frame, IDNO);
    }
}

namespace
{
// Compare's menu: Compare Projects, then Compare with Panel, which compares the open project again with
// the files the last Compare Projects took.
constexpr int kCompareProjectsEntry = 1;
constexpr int kCompareAgainEntry = 2;
constexpr WPARAM kBitButtonTool = 25618;
// The pane's icons of a base screen the same in both projects and of one that differs.
constexpr int kSameBaseScreen = 2;
constexpr int kDifferingBaseScreen = 5;

// The compare pane's base screens once it lists one whose state image differs from `unlike` (-1: any
// state): each one's label and state image; empty when none shows within the limit.
std::vector<std::pair<std::string, int>> CompareBaseScreens(HWND frame, int unlike, DWORD limit)
{
    std::vector<std::pair<std::string, int>> screens;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            HWND tree = nullptr;
            EnumChildWindows(frame, TakeCompareTree, reinterpret_cast<LPARAM>(&tree));
            const auto root =
                tree != nullptr ? reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))
                                : nullptr;
            const auto base = root != nullptr ? reinterpret_cast<HTREEITEM>(SendMessageA(
                                                    tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)))
                                              : nullptr;
            screens = base != nullptr ? ChildNodes(tree, base) : std::vector<std::pair<std::string, int>>();
            return !screens.empty() && screens[0].second != unlike;
        },
        limit);
    return screens;
}
} // namespace

// Compare with Panel compares the open project again with the project Compare Projects took last: greyed
// before any comparison, so that its press shows nothing; after one, with the screen changed since, it
// asks to save the change, saves it on OK and the pane shows the screen as differing where it showed it
// equal.
TEST_F(ComparePanelProgramTest, CompareWithPanelComparesAgainWithTheProjectComparedLast)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
    ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
    ASSERT_TRUE(CopyFileA(projectFile.c_str(), folder.File(std::string("Copy") + kProjectFileEnding).c_str(), TRUE));
    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);
    ScrollPanelsToTheEnd(ribbon);
    const POINT onCompare = PointWithTip(program, ribbon, texts.UiText(40450));
    ASSERT_NE(-1, onCompare.x) << "the ribbon's Compare: " << ShownTips(program);

    ASSERT_TRUE(ChooseFromCompare(program, ribbon, onCompare, kCompareAgainEntry));
    EXPECT_EQ(nullptr, program.WaitForDialog(kSettleLimit)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(CompareBaseScreens(frame, -1, kSettleLimit).empty()) << "nothing compared yet";

    ASSERT_TRUE(ChooseFromCompare(program, ribbon, onCompare, kCompareProjectsEntry));
    HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
    ASSERT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, folder.Path()));
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, "Copy"));
    EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit));
    const std::vector<std::pair<std::string, int>> same = CompareBaseScreens(frame, -1, kDialogLimit);
    ASSERT_EQ(1u, same.size()) << "the one base screen, in both projects";
    EXPECT_EQ("1", same[0].first);
    EXPECT_EQ(kSameBaseScreen, same[0].second);

    DrawWithTool(frame, view, kBitButtonTool, {60, 60}, {120, 100});
    const std::string before = TempFolder::Read(projectFile);
    ASSERT_TRUE(ChooseFromCompare(program, ribbon, onCompare, kCompareAgainEntry));
    EXPECT_EQ(texts.MessageText(TXT_MSG_SAVE_CHANGES), AnswerBox(program, IDOK, kDialogLimit));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(projectFile) != before; }, kStartLimit))
        << "OK saves the change";
    const std::vector<std::pair<std::string, int>> changed = CompareBaseScreens(frame, same[0].second, kDialogLimit);
    ASSERT_EQ(1u, changed.size());
    EXPECT_EQ("1", changed[0].first);
    EXPECT_EQ(kDifferingBaseScreen, changed[0].second) << "the changed screen no longer shows as the same";
    ExitCleanly(program, frame);
}

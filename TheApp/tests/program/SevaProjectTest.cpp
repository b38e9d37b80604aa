// A Seva project made, saved and opened again in the installed program as a user does it.
#include "SevaProjectTest.h"

#include <commctrl.h>
#include <richedit.h>

#include "ArchivePacker.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"
#include "Contracts/StringResources/TextNumbers.h"

TEST_F(SevaProjectTest, ANewProjectIsSavedOnExitAndOpensAgainFromTheMenuAndTheRecentFileList)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    const std::string saved = TempFolder::Read(projectFile);
    {
        ProgramUnderTest program;
        HWND sevaFrame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, sevaFrame));
        EXPECT_NE(std::string::npos, WindowTitle(sevaFrame).find(kProjectName));
        EXPECT_EQ(nullptr, program.FindDialog()) << "no error box";
        ExpectSeriesLibrariesLoaded(program);
        ExitCleanly(program, sevaFrame);
        EXPECT_EQ(saved, TempFolder::Read(projectFile))
            << "an open and close leaves the project file as it was";
    }
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        Choose(mainWindow, kFirstRecentFile);
        HWND sevaFrame = NextMainWindow(program, mainWindow);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_NE(std::string::npos, WindowTitle(sevaFrame).find(kProjectName));
        ExitCleanly(program, sevaFrame);
    }
}

TEST_F(SevaProjectTest, TheSampleProjectOpensWithItsScreensAndItsSettingsReadBackEqual)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    TempFolder unpackedBefore;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpackedBefore.Path()));
    const auto before = TreeOf(unpackedBefore.Path());
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_NE(std::string::npos, WindowTitle(sevaFrame).find("Sample")) << WindowTitle(sevaFrame);
    EXPECT_EQ(nullptr, program.FindDialog())
        << "no error box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1 popup:3"));
    const std::vector<HWND> frames = ChildFrames(sevaFrame);
    EXPECT_EQ(2u, frames.size()) << "base screen 1 and the popup in their frames";
    // A double click on the open base screen's node brings its frame to the front (the popup's view
    // draws a title bar of its own over the screen, which no object is).
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    // The frame comes forward once the program has handled the double click, which under load may be
    // after the driver has ended.
    const auto baseScreenInFront = [&] {
        const std::vector<HWND> frames = ChildFrames(sevaFrame);
        return !frames.empty() && WindowTitle(frames.front()).find("1 Overview") != std::string::npos;
    };
    ProgramUnderTest::WaitUntil(baseScreenInFront, kDialogLimit);
    const std::vector<HWND> inFront = ChildFrames(sevaFrame);
    ASSERT_FALSE(inFront.empty());
    EXPECT_NE(std::string::npos, WindowTitle(inFront.front()).find("1 Overview")) << WindowTitle(inFront.front());
    EXPECT_EQ("", DifferencesFromTheLibrarysDrawing(inFront.front(), projectFile, "base:1"))
        << "the frame shows its screen as the screen-object library draws it";
    ExitCleanly(program, sevaFrame);
    TempFolder unpackedAfter;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpackedAfter.Path()));
    EXPECT_EQ(before, TreeOf(unpackedAfter.Path())) << "every file of the project reads back as it was saved";
}

namespace
{
BOOL CALLBACK CollectRichEdits(HWND window, LPARAM list)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "RichEdit20A")
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}
} // namespace

// The start leaves the rich-edit library to the first rich-edit control: the Seva frame's ribbon edit
// boxes are made of it and work as rich edits (a plain edit answers no text mode).
TEST_F(SevaProjectTest, TheRibbonsEditBoxesAreRichEditsOfTheLibraryLoadedForThem)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    std::vector<HWND> edits;
    EnumChildWindows(sevaFrame, CollectRichEdits, reinterpret_cast<LPARAM>(&edits));
    ASSERT_FALSE(edits.empty()) << "the ribbon's edit boxes";
    const std::vector<std::string> modules = LoadedModules(program.ProcessId());
    EXPECT_NE(modules.end(), std::find_if(modules.begin(), modules.end(), [](const std::string& module) {
                  return module.size() >= 12 && module.compare(module.size() - 12, 12, "RICHED20.DLL") == 0;
              }));
    for (HWND edit : edits)
        EXPECT_NE(0, SendMessageA(edit, EM_GETTEXTMODE, 0, 0)) << "a rich edit's window procedure";
    ExitCleanly(program, sevaFrame);
}

// The user sees the sample's screens in the project tree, sorted by number in their folders, and a
// double click on a closed screen's node opens it in a frame of its own.
TEST_F(SevaProjectTest, TheSamplesScreensShowInTheProjectTreeAndADoubleClickOpensOne)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_NE(std::string::npos, tree.find("base: [1 Overview] [2 Details]")) << tree;
    EXPECT_NE(std::string::npos, tree.find("popup: [3 Setpoint]")) << tree;
    const size_t before = ChildFrames(sevaFrame).size();
    ASSERT_TRUE(OpenScreensWithDriver("base:2"));
    const std::vector<HWND> frames = ChildFrames(sevaFrame);
    EXPECT_EQ(before + 1, frames.size()) << "the double click opened the screen";
    bool shown = false;
    for (HWND frame : frames)
        shown = shown || WindowTitle(frame).find("2 Details") != std::string::npos;
    EXPECT_TRUE(shown) << "a frame of screen 2";
    ExitCleanly(program, sevaFrame);
}

TEST_F(SevaProjectTest, ADamagedProjectIsReportedWithAMessageAndNoFileOfItChanges)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::string whole = TempFolder::Read(projectFile);

    const std::string truncated = m_folder.Write("Truncated.SVA", whole.substr(0, whole.size() / 2));
    ASSERT_NO_FATAL_FAILURE(ExpectReportedWithAMessage(truncated));
    EXPECT_EQ(whole.substr(0, whole.size() / 2), TempFolder::Read(truncated));

    // The same project with the file of base screen 1 all zeros.
    TempFolder unpacked;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpacked.Path()));
    auto files = TreeOf(unpacked.Path());
    auto screen = std::find_if(files.begin(), files.end(),
                               [](const auto& file) { return file.first == kFirstScreenFile; });
    ASSERT_NE(files.end(), screen) << "base screen 1's file";
    std::vector<std::string> paths;
    for (const auto& file : files)
    {
        const std::string bytes = &file == &*screen ? std::string(file.second.size(), '\0') : file.second;
        std::ofstream(unpacked.File(file.first), std::ios::binary | std::ios::trunc) << bytes;
        paths.push_back(unpacked.File(file.first));
    }
    const std::string zeroed = m_folder.Path() + "Zeroed.SVA";
    ASSERT_TRUE(ArchivePacker::Pack(paths, zeroed, unpacked.Path(), ArchivePacker::MissingFile::Fails));
    const std::string zeroedBytes = TempFolder::Read(zeroed);
    ASSERT_NO_FATAL_FAILURE(ExpectReportedWithAMessage(zeroed));
    EXPECT_EQ(zeroedBytes, TempFolder::Read(zeroed));
}

TEST_F(SevaProjectTest, ANewProjectWhoseFileCannotBeWrittenIsRefusedWithAMessageAndLeavesNothing)
{
    // A folder holds the project file's name, so the project file cannot be written.
    const std::string blocking = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    ASSERT_TRUE(CreateDirectoryA(blocking.c_str(), nullptr));
    const auto before = TreeOf(m_folder.Path());
    ProgramUnderTest program;
    HWND sevaFrame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, sevaFrame));
    Choose(sevaFrame, kSaveProject);
    EXPECT_NE(std::string::npos, AnswerBox(program, IDOK).find(blocking)) << "a message names the file";
    EXPECT_TRUE(ProgramUnderTest::Answers(sevaFrame));
    EXPECT_FALSE(Exists(blocking + ".partial")) << "nothing half-written";
    // The changes are not lost without a question.
    ExitCleanly(program, sevaFrame, IDNO);
    EXPECT_EQ(before, TreeOf(m_folder.Path())) << "the folder as it was, its lock file gone";
}

// File > New with what cannot be made: a model whose series' editor is not built (Mivo 19), an empty
// name and a folder that is not there. Each OK, clicked with the real mouse, is refused with its
// message; the dialog stays, with the focus on the field to change. Cancelled, it has written nothing.
TEST_F(SevaProjectTest, ANewProjectThatCannotBeMadeIsRefusedWithAMessageAndTheFocusOnItsField)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string missingFolder = m_folder.Path() + "Nowhere\\";
    const struct
    {
        const char* what;
        const char* model;
        std::string name;
        std::string folder;
        int field;
        UINT text;
    } cases[] = {
        {"a model whose core is not installed", "Mivo 19", kProjectName, m_folder.Path(), kNewModel,
         TXT_MSG_MODEL_NOT_BUILT},
        {"an empty name", kModel48, "", m_folder.Path(), kNewName, TXT_MSG_PROJECT_NAME_INVALID},
        {"a folder that is not there", kModel48, kProjectName, missingFolder, kNewFolder,
         TXT_MSG_PROJECT_FOLDER_MISSING},
    };
    // The chosen model's core is taken out of the installation for the test and put back after it.
    class HiddenCore
    {
    public:
        explicit HiddenCore(std::string path) : m_path(std::move(path))
        {
            m_hidden = MoveFileA(m_path.c_str(), (m_path + ".hidden").c_str()) != FALSE;
        }
        ~HiddenCore() { Restore(); }
        void Restore()
        {
            if (m_hidden)
                MoveFileA((m_path + ".hidden").c_str(), m_path.c_str());
            m_hidden = false;
        }
        bool IsHidden() const { return m_hidden; }

    private:
        std::string m_path;
        bool m_hidden = false;
    };
    HiddenCore mivoCore(Installation() + "PLUGINS\\MivoCore.dll");
    ASSERT_TRUE(mivoCore.IsHidden());
    const auto before = TreeOf(m_folder.Path());
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    const std::string noProjectTitle = WindowTitle(mainWindow);
    Choose(mainWindow, kNewProject);
    HWND dialog = NextDialog(program, kNewModel);
    ASSERT_NE(nullptr, dialog) << "the new-project dialog";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(DialogDriver::ChooseListItem(dialog, kNewModel, c.model));
        ASSERT_TRUE(DialogDriver::SetControlText(dialog, kNewName, c.name));
        ASSERT_TRUE(DialogDriver::SetControlText(dialog, kNewFolder, c.folder));
        std::string expected = texts.MessageText(c.text);
        ASSERT_FALSE(expected.empty());
        if (c.text == TXT_MSG_MODEL_NOT_BUILT)
        {
            const std::string model = DialogDriver::WindowText(GetDlgItem(dialog, kNewModel));
            ASSERT_EQ(0u, model.find(c.model)) << model;
            expected.replace(expected.find("%s"), 2, model);
        }
        RealClick(GetDlgItem(dialog, IDOK), {10, 10});
        const std::string shown = AnswerBoxOver(program, {dialog}, IDOK);
        EXPECT_NE(std::string::npos, shown.find(expected)) << shown;
        ASSERT_TRUE(IsWindow(dialog)) << "the dialog stays";
        HWND field = GetDlgItem(dialog, c.field);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ProgramUnderTest::FocusOf(dialog) == field; },
                                                kSettleLimit))
            << "the focus is on the field to change";
    }
    mivoCore.Restore();
    ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    HWND afterwards = program.WaitForSettledMainWindow(kDialogLimit);
    ASSERT_NE(nullptr, afterwards);
    EXPECT_EQ(noProjectTitle, WindowTitle(afterwards)) << "no project was opened";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, afterwards);
    EXPECT_EQ(before, TreeOf(m_folder.Path())) << "nothing was written";
    EXPECT_FALSE(Exists(missingFolder));
}

// The preview of a sample screen opens over the disabled main window; its save button asks for a file
// name in the system's dialog and writes a bitmap file there that opens as a picture of the screen's
// size; closing the preview gives the main window back.
TEST_F(SevaProjectTest, ThePreviewsSaveButtonWritesABitmapThatOpensAsAPicture)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    Choose(sevaFrame, kScreenPreview);
    // The window is complete once its save button is there and the main window is disabled.
    HWND preview = nullptr;
    HWND save = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            preview = FindWindowA(kPreviewWindowClass, nullptr);
            save = preview != nullptr ? GetDlgItem(GetDlgItem(preview, kPreviewViewId), kPreviewSaveButton)
                                      : nullptr;
            return save != nullptr && !IsWindowEnabled(sevaFrame);
        },
        kDialogLimit);
    ASSERT_NE(nullptr, preview) << "the preview window";
    EXPECT_EQ(program.ProcessId(), ProgramUnderTest::OwnerProcess(preview));
    // Its title names the screen shown (" 1 " and its name), not a system title of a number below the
    // first screen key (text 305).
    constexpr UINT kSystemScreenTitleText = 305;
    InstalledTexts texts;
    EXPECT_NE(std::string::npos, WindowTitle(preview).find(" 1 ")) << WindowTitle(preview);
    EXPECT_EQ(std::string::npos, WindowTitle(preview).find(texts.UiText(kSystemScreenTitleText))) << WindowTitle(preview);
    EXPECT_FALSE(IsWindowEnabled(sevaFrame)) << "the main window waits behind the preview";
    ASSERT_NE(nullptr, save) << "the save button";
    RECT viewArea = {};
    GetClientRect(GetDlgItem(preview, kPreviewViewId), &viewArea);

    const std::string picture = m_folder.File("Screen1.bmp");
    PostMessageA(save, BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            dialog = program.FindDialog();
            return dialog != nullptr && (GetDlgItem(dialog, kFileNameCombo) != nullptr ||
                                         GetDlgItem(dialog, kFileNameEdit) != nullptr);
        },
        kDialogLimit);
    ASSERT_NE(nullptr, dialog) << "the save dialog";
    const int field = GetDlgItem(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
    EXPECT_TRUE(DialogDriver::SetControlText(dialog, field, m_folder.File("Screen1")));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    EXPECT_TRUE(WaitUntilWritten(picture)) << picture;
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);

    HBITMAP opened = static_cast<HBITMAP>(
        LoadImageA(nullptr, picture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(nullptr, opened) << "the file opens as a picture";
    DIBSECTION section = {};
    GetObjectA(opened, sizeof section, &section);
    DeleteObject(opened);
    EXPECT_EQ(8, section.dsBmih.biBitCount) << "the third file type, chosen first";
    const int marginX = GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXICON);
    const int marginY = GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYICON);
    EXPECT_EQ(viewArea.right - marginX, section.dsBmih.biWidth) << "the screen's width";
    EXPECT_EQ(viewArea.bottom - marginY, std::abs(section.dsBmih.biHeight)) << "the screen's height";

    PostMessageA(preview, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(preview); }, kDialogLimit));
    EXPECT_TRUE(
        ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(sevaFrame) != FALSE; }, kDialogLimit));
    ExitCleanly(program, sevaFrame);
}

namespace
{
// A key pressed and released through the program's message loop, as the keyboard delivers it.
void PressKey(HWND window, UINT key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
    // A sent message is handled after the posted ones: the keys are through when it returns.
    SendMessageA(window, WM_NULL, 0, 0);
}

// What the window shows of its client area, pixel by pixel.
std::vector<COLORREF> Shown(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    std::vector<COLORREF> pixels;
    HDC screen = GetDC(nullptr);
    for (int y = 0; y < client.bottom; y += 2)
        for (int x = 0; x < client.right; x += 2)
            pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
    ReleaseDC(nullptr, screen);
    return pixels;
}
} // namespace

// In the sample's base screen 1: the rectangle tool armed from the tool box, a drag places one, a
// click selects it, a rubber band selects it with its neighbours, a drag moves them, a handle resizes
// it, arrow keys move it, Tab steps to the next object and Delete removes that; saved, the project's
// file of the screen holds the edits, and the program started again opens and draws the screen.
TEST_F(SevaProjectTest, TheSampleScreenIsEditedWithTheMouseAndTheKeysSavedAndOpensAgain)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    TempFolder unpackedBefore;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpackedBefore.Path()));
    const std::string screenBefore = TempFolder::Read(unpackedBefore.File(kFirstScreenFile));
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    const std::vector<HWND> frames = ChildFrames(sevaFrame);
    ASSERT_EQ(1u, frames.size());
    HWND view = GetDlgItem(frames.front(), kScreenViewId);
    ASSERT_NE(nullptr, view);
    ASSERT_EQ("", DifferencesFromTheLibrarysDrawing(frames.front(), projectFile, "base:1"));
    const std::vector<COLORREF> unedited = Shown(view);

    // The figures page of the tool box, then its rectangle.
    ASSERT_TRUE(ArmTool(sevaFrame, kFiguresPage, kRectangleRow)) << "the figures page is laid out";
    Drag(view, {40, 40}, {100, 80});
    Click(view, 70, 60);
    Drag(view, {30, 30}, {110, 90});
    Drag(view, {70, 60}, {80, 70});
    Drag(view, {110, 90}, {130, 100});
    PressKey(view, VK_RIGHT);
    PressKey(view, VK_DOWN);
    PressKey(view, VK_TAB);
    PressKey(view, VK_DELETE);
    InvalidateRect(view, nullptr, TRUE);
    UpdateWindow(view);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Shown(view) != unedited; }, kSettleLimit))
        << "the edits show";
    const std::string packedBefore = TempFolder::Read(projectFile);
    Choose(sevaFrame, kSaveProject);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(projectFile) != packedBefore; },
                                            kStartLimit))
        << "the project file is written; open window: "
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, sevaFrame);

    TempFolder unpacked;
    ASSERT_TRUE(ArchivePacker::Unpack(projectFile, unpacked.Path()));
    EXPECT_NE(screenBefore, TempFolder::Read(unpacked.File(kFirstScreenFile)))
        << "the screen's file holds the edits";
    ProgramUnderTest again;
    HWND reopenedFrame = OpenFromCommandLine(again, projectFile);
    ASSERT_NE(nullptr, reopenedFrame) << MessageBoxAnswerer::TextOfWindow(again.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    const std::vector<HWND> reopenedFrames = ChildFrames(reopenedFrame);
    ASSERT_EQ(1u, reopenedFrames.size());
    HWND reopenedView = GetDlgItem(reopenedFrames.front(), kScreenViewId);
    ASSERT_NE(nullptr, reopenedView);
    EXPECT_EQ("", DifferencesFromTheLibrarysDrawing(reopenedFrames.front(), projectFile, "base:1"))
        << "the edited screen shows as the library draws what was saved";
    ExitCleanly(again, reopenedFrame);
}

namespace
{
// The screen list pane's list control among the main frame's windows: the view inside the docking
// pane of that id.
constexpr int kScreenListPaneId = 35147;

BOOL CALLBACK TakeScreenList(HWND window, LPARAM found)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "SysListView32") != 0 || GetDlgCtrlID(GetParent(window)) != kScreenListPaneId)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND ScreenListOf(HWND frame)
{
    HWND found = nullptr;
    EnumChildWindows(frame, TakeScreenList, reinterpret_cast<LPARAM>(&found));
    return found;
}
} // namespace

// With the screen list turned on in the settings, the open sample project's two base screens and its
// popup are listed in it (the pane shares its dock with the other panes, behind their tabs).
TEST_F(SevaProjectTest, TheSampleProjectsScreensShowInTheScreenList)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "ThumbNail", "1", m_settingsFile.c_str()));
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND list = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            list = ScreenListOf(sevaFrame);
            return list != nullptr && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 3;
        },
        kStartLimit);
    ASSERT_NE(nullptr, list) << "the screen list pane's view";
    EXPECT_EQ(3, SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) << "two base screens and a popup";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, sevaFrame);
}

// The sample's open base screen shows its objects in the object list pane, one row each (the pane
// stands behind the others' tabs, and its table is filled all the same); a rubber band in the editing
// view selects the screen's objects and the list their rows, and a click beside them clears both.
TEST_F(SevaProjectTest, TheObjectListShowsTheOpenScreenAndFollowsTheViewsSelection)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    const std::vector<HWND> frames = ChildFrames(sevaFrame);
    ASSERT_EQ(1u, frames.size());
    HWND view = GetDlgItem(frames.front(), kScreenViewId);
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(sevaFrame); }, kStartLimit))
        << "the screen's view becomes the active one";
    HWND list = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            list = ObjectListOf(sevaFrame);
            return list != nullptr && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 1;
        },
        kStartLimit);
    ASSERT_NE(nullptr, list) << "the object list pane's table";
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    ASSERT_GT(rows, 1) << "the screen's objects";
    EXPECT_EQ(-1, SelectedRowOf(list));

    // A rubber band over the whole view; under load the child frame may still be taking its final size
    // when the view first has the focus, so the band is drawn again over the client area it has now.
    RECT client = {};
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            GetClientRect(view, &client);
            Drag(view, {1, 1}, {client.right - 2, client.bottom - 2});
            return SelectedRowOf(list) != -1;
        },
        kStartLimit))
        << "the objects the rubber band selected in the view are selected in the list (view "
        << client.right << " x " << client.bottom << ")";
    Click(view, 1, 1); // nothing there: the selection goes
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(list) == -1; }, kSettleLimit))
        << "selected: " << SelectedRowOf(list);
    EXPECT_EQ(rows, SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, sevaFrame);
}

// Online mode in the running program: the ribbon's start connects the sample to the data-acquisition
// stand-in, which the program loads from its own "PLUGINS" folder, and shows the online control bar. The
// sample names no start screen (0), so the screen monitor opens on the base screen of the lowest number,
// 1, with no message. The second choice stops online mode, frees the library and hides the bar; the
// program then ends as usual.
TEST_F(SevaProjectTest, TheSampleGoesOnlineAgainstTheStandInAndBack)
{
    constexpr WPARAM kFirstScreen = 32892;
    constexpr WPARAM kNextScreen = 32894;
    constexpr int kOnlineBarId = 1001;
    constexpr int kScreenBoxId = 32941;
    const std::string library = Installation() + "PLUGINS\\Harvel.dll";
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_FALSE(HoldsModule(LoadedModules(program.ProcessId()), library)) << "offline at the start";

    HWND monitor = StartOnline(program, sevaFrame, "1");
    ASSERT_NE(nullptr, monitor) << "the screen monitor";
    HWND bar = GetDlgItem(sevaFrame, kOnlineBarId);
    ASSERT_NE(nullptr, bar) << "the online bar";
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_TRUE(HoldsModule(LoadedModules(program.ProcessId()), library));
    EXPECT_NE(nullptr, program.WaitForSlot(SLOT_DATA_ACQUISITION, kDialogLimit));

    // The next screen moves the panel on, which the bar's screen box shows, with the monitor still open;
    // the first screen from the ribbon brings it back.
    HWND screenBox = GetDlgItem(bar, kScreenBoxId);
    EXPECT_EQ("1", WindowTitle(screenBox));
    Choose(sevaFrame, kNextScreen);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return WindowTitle(screenBox) == "2"; }, kDialogLimit))
        << WindowTitle(screenBox);
    EXPECT_TRUE(IsWindowVisible(monitor));
    Choose(sevaFrame, kFirstScreen);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return WindowTitle(screenBox) == "1"; }, kDialogLimit))
        << WindowTitle(screenBox);
    EXPECT_EQ("", MessageBoxAnswerer::TextOfWindow(program.FindDialog())) << "no message on the way";

    Choose(sevaFrame, kOnlineStartStop);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return !HoldsModule(LoadedModules(program.ProcessId()), library); }, kDialogLimit))
        << "the stop frees the library";
    EXPECT_FALSE(IsWindowVisible(bar)) << "the bar hides with the stop";
    EXPECT_FALSE(IsWindow(monitor)) << "no monitor window is left";
    ExitCleanly(program, sevaFrame);
}

namespace
{
// The structure diagram: the view menu's command, the controls of its view and a control's texts
// read out of the program's process.
constexpr WPARAM kStructureDiagram = 33028;
constexpr int kCallersTree = 4101;
constexpr int kCalleesTree = 4102;
constexpr int kCurrentScreen = 4103;

// The texts of a tree's top-level items.
std::vector<std::string> TreeTexts(HWND tree)
{
    std::vector<std::string> texts;
    RemoteBlock block(tree);
    if (!block.IsReady())
        return texts;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
         item != nullptr; item = reinterpret_cast<HTREEITEM>(
                              SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
    {
        TVITEMA request = {};
        request.mask = TVIF_TEXT;
        request.hItem = item;
        request.pszText = block.Text();
        request.cchTextMax = RemoteBlock::kTextSize;
        block.Write(request);
        SendMessageA(tree, TVM_GETITEMA, 0, block.Record());
        texts.push_back(block.ReadText());
    }
    return texts;
}
} // namespace

TEST_F(SevaProjectTest, TheStructureDiagramShowsWhichScreensLeadToTheStartScreenAndWhereItLeads)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(sevaFrame, kStructureDiagram);
    // The diagram's window among the screen windows: the one with the three controls.
    HWND current = nullptr;
    HWND diagram = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND frame : ChildFrames(sevaFrame))
                if (RemoteControls::FindDescendant(frame, kCallersTree) != nullptr &&
                    RemoteControls::FindDescendant(frame, kCalleesTree) != nullptr)
                    diagram = frame;
            current = diagram != nullptr ? RemoteControls::FindDescendant(diagram, kCurrentScreen) : nullptr;
            return current != nullptr && SendMessageA(current, LVM_GETITEMCOUNT, 0, 0) == 1;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, current) << "the diagram's current screen";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("1", RemoteControls::ListViewText(current, 0)) << "the start screen, base screen 1";
    HWND callers = RemoteControls::FindDescendant(diagram, kCallersTree);
    HWND callees = RemoteControls::FindDescendant(diagram, kCalleesTree);
    ASSERT_NE(nullptr, callers);
    ASSERT_NE(nullptr, callees);
    std::vector<std::string> leading = TreeTexts(callers);
    std::vector<std::string> ledTo = TreeTexts(callees);
    std::string all;
    for (const std::string& text : leading)
        all += "[" + text + "]";
    all += " -> 1 -> ";
    for (const std::string& text : ledTo)
        all += "[" + text + "]";
    // The second screen's go-to-screen button leads to the first, whose own button leads to itself.
    EXPECT_EQ(std::vector<std::string>{"2"}, leading) << all;
    EXPECT_EQ(std::vector<std::string>{"1"}, ledTo) << all;
    // Closed before the program ends, so that the next start does not open it again.
    PostMessageA(diagram, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(diagram); }, kDialogLimit));
    ExitCleanly(program, sevaFrame);
}

namespace
{
// The ribbon of the Seva frame, the customize page's controls and the sheet's, and the key under
// which the program keeps its quick-access toolbar between runs.
constexpr int kRibbonBarId = 59398;
constexpr int kCategoryBox = 16601;
constexpr int kCommandList = 16641;
constexpr int kAddButton = 17075;
constexpr int kRemoveButton = 16646;
constexpr int kResetButton = 16613;
constexpr int kQuickAccessList = 17077;
constexpr int kKeyboardButton = 17079;
constexpr int kKeyboardCommands = 30711;
constexpr int kKeyboardKeys = 30712;
constexpr int kKeyboardNewKey = 30714;
constexpr int kKeyboardAssign = 30715;
constexpr int kKeyboardRemove = 30716;
const char kAssignedKey[] = "Ctrl+Shift+F11";
const char kAllCommandsCategory[] = "Custom Commands 2";
const char kSeparatorEntry[] = "<Separator>";
const char kQuickAccessStateKey[] = "Software\\Korvane\\Vistrel-VQ2\\Settings\\RibbonBar-59398";

// Chooses a line of a list box with the mouse: the selection, then the list's notice.
void ChooseLine(HWND page, int listId, int line)
{
    SendMessageA(GetDlgItem(page, listId), LB_SETCURSEL, line, 0);
    RemoteControls::Notify(page, listId, LBN_SELCHANGE);
}

struct CustomizeDialog
{
    HWND sheet = nullptr;
    HWND page = nullptr;
};
} // namespace

class RibbonCustomizeTest : public SevaProjectTest
{
protected:
    RibbonCustomizeTest() { RegDeleteKeyA(HKEY_CURRENT_USER, kQuickAccessStateKey); }
    ~RibbonCustomizeTest() override { RegDeleteKeyA(HKEY_CURRENT_USER, kQuickAccessStateKey); }

    // A right click on the ribbon's tab row, as the user asks for the customize dialog; the sheet
    // and its page once the page's lists are filled.
    static CustomizeDialog OpenCustomize(ProgramUnderTest& program, HWND sevaFrame)
    {
        CustomizeDialog dialog;
        HWND ribbon = GetDlgItem(sevaFrame, kRibbonBarId);
        if (ribbon == nullptr)
            return dialog;
        const LPARAM onTabRow = MAKELPARAM(300, 30);
        PostMessageA(ribbon, WM_RBUTTONDOWN, MK_RBUTTON, onTabRow);
        PostMessageA(ribbon, WM_RBUTTONUP, 0, onTabRow);
        ProgramUnderTest::WaitUntil(
            [&]
            {
                dialog.sheet = program.FindDialog();
                dialog.page = dialog.sheet != nullptr
                                  ? FindWindowExA(dialog.sheet, nullptr, "#32770", nullptr)
                                  : nullptr;
                return dialog.page != nullptr && !RemoteControls::ListBoxTexts(GetDlgItem(dialog.page, kCommandList)).empty();
            },
            kDialogLimit);
        return dialog;
    }

    static std::vector<std::string> QuickAccess(const CustomizeDialog& dialog)
    {
        return RemoteControls::ListBoxTexts(GetDlgItem(dialog.page, kQuickAccessList));
    }

    // Waits until the quick-access list has the count of lines; its lines then.
    static std::vector<std::string> QuickAccessOnceItHas(const CustomizeDialog& dialog, size_t count)
    {
        ProgramUnderTest::WaitUntil([&] { return QuickAccess(dialog).size() == count; }, kDialogLimit);
        return QuickAccess(dialog);
    }

    // The page's keyboard button; the keyboard dialog once its command list is filled.
    static HWND OpenKeyboard(ProgramUnderTest& program, const CustomizeDialog& dialog)
    {
        if (!DialogDriver::PressButton(dialog.page, kKeyboardButton))
            return nullptr;
        HWND keyboard = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                keyboard = program.FindDialog();
                return keyboard != nullptr && keyboard != dialog.sheet &&
                       !RemoteControls::ListBoxTexts(GetDlgItem(keyboard, kKeyboardCommands)).empty();
            },
            kDialogLimit);
        return keyboard != dialog.sheet ? keyboard : nullptr;
    }

    // The line of the chosen command's key, or -1 (found by the list itself: a plain list box's
    // texts do not cross to another process whole).
    static int KeyLine(HWND keyboard, const char* key)
    {
        DWORD_PTR line = static_cast<DWORD_PTR>(LB_ERR);
        SendMessageTimeoutA(GetDlgItem(keyboard, kKeyboardKeys), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(key), SMTO_NORMAL, 5000, &line);
        return static_cast<int>(line);
    }

    static void CloseKeyboard(HWND keyboard)
    {
        ASSERT_TRUE(DialogDriver::PressButton(keyboard, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(keyboard); }, kDialogLimit));
    }

    static void CloseWith(ProgramUnderTest& program, const CustomizeDialog& dialog, int button)
    {
        ASSERT_TRUE(DialogDriver::PressButton(dialog.sheet, button));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog.sheet); }, kDialogLimit));
        (void)program;
    }
};

// The user opens the customize dialog from the ribbon, adds a command of the all-commands category
// to the quick-access toolbar, removes its first command and confirms: the dialog shows the change
// when it opens again and after a restart; the keyboard dialog opens from the page, and a key assigned
// there is kept across the restart and can be removed; reset brings the defaults back, and they too
// are kept.
TEST_F(RibbonCustomizeTest, QuickAccessCommandsAddedAndRemovedStayAfterARestartAndResetBringsTheDefaults)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    std::vector<std::string> defaults;
    std::vector<std::string> customized;
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        CustomizeDialog dialog = OpenCustomize(program, sevaFrame);
        ASSERT_NE(nullptr, dialog.page) << "the customize page";
        defaults = QuickAccess(dialog);
        ASSERT_GE(defaults.size(), 2u) << "the default quick-access commands";
        // New, Open, Save, Undo, Redo, the transfer data and online mode: undo and redo are hidden
        // commands of the installed quick-access command file.
        EXPECT_EQ(7u, defaults.size()) << "the seven default quick-access commands";

        ASSERT_TRUE(DialogDriver::ChooseListItem(dialog.page, kCategoryBox, kAllCommandsCategory));
        RemoteControls::Notify(dialog.page, kCategoryBox, CBN_SELENDOK);
        std::vector<std::string> offered;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                offered = RemoteControls::ListBoxTexts(GetDlgItem(dialog.page, kCommandList));
                return offered.size() > defaults.size() + 1;
            },
            kDialogLimit);
        int chosen = -1;
        for (size_t line = 0; line < offered.size() && chosen < 0; ++line)
            if (offered[line] != kSeparatorEntry && !offered[line].empty() &&
                std::find(defaults.begin(), defaults.end(), offered[line]) == defaults.end())
                chosen = static_cast<int>(line);
        ASSERT_GE(chosen, 0) << "a command not yet on the toolbar";
        ChooseLine(dialog.page, kCommandList, chosen);
        ASSERT_TRUE(DialogDriver::PressButton(dialog.page, kAddButton));
        std::vector<std::string> added = QuickAccessOnceItHas(dialog, defaults.size() + 1);
        ASSERT_EQ(defaults.size() + 1, added.size());
        EXPECT_EQ(offered[static_cast<size_t>(chosen)], added.back());

        ChooseLine(dialog.page, kQuickAccessList, 0);
        ASSERT_TRUE(DialogDriver::PressButton(dialog.page, kRemoveButton));
        customized = QuickAccessOnceItHas(dialog, defaults.size());
        ASSERT_EQ(defaults.size(), customized.size());
        EXPECT_EQ(std::vector<std::string>(added.begin() + 1, added.end()), customized);
        ASSERT_NO_FATAL_FAILURE(CloseWith(program, dialog, IDOK));

        dialog = OpenCustomize(program, sevaFrame);
        ASSERT_NE(nullptr, dialog.page);
        EXPECT_EQ(customized, QuickAccess(dialog)) << "the toolbar holds the change once the dialog closed";
        HWND keyboard = OpenKeyboard(program, dialog);
        ASSERT_NE(nullptr, keyboard) << "the keyboard dialog";
        // The user types a new key for the first command and assigns it.
        ChooseLine(keyboard, kKeyboardCommands, 0);
        SendMessageA(GetDlgItem(keyboard, kKeyboardNewKey), HKM_SETHOTKEY,
                     MAKEWORD(VK_F11, HOTKEYF_CONTROL | HOTKEYF_SHIFT), 0);
        RemoteControls::Notify(keyboard, kKeyboardNewKey, EN_CHANGE);
        ASSERT_TRUE(DialogDriver::PressButton(keyboard, kKeyboardAssign));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return KeyLine(keyboard, kAssignedKey) >= 0; }, kDialogLimit))
            << "the assigned key among the command's keys";
        ASSERT_NO_FATAL_FAILURE(CloseKeyboard(keyboard));
        ASSERT_NO_FATAL_FAILURE(CloseWith(program, dialog, IDCANCEL));
        ExitCleanly(program, sevaFrame);
    }
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame);
        CustomizeDialog dialog = OpenCustomize(program, sevaFrame);
        ASSERT_NE(nullptr, dialog.page);
        EXPECT_EQ(customized, QuickAccess(dialog)) << "kept across the restart";
        HWND keyboard = OpenKeyboard(program, dialog);
        ASSERT_NE(nullptr, keyboard);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return KeyLine(keyboard, kAssignedKey) >= 0; }, kDialogLimit))
            << "the assigned key kept across the restart";
        const int assigned = KeyLine(keyboard, kAssignedKey);
        ASSERT_GE(assigned, 0);
        ChooseLine(keyboard, kKeyboardKeys, assigned);
        ASSERT_TRUE(DialogDriver::PressButton(keyboard, kKeyboardRemove));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return KeyLine(keyboard, kAssignedKey) < 0; }, kDialogLimit))
            << "the removed key is gone";
        ASSERT_NO_FATAL_FAILURE(CloseKeyboard(keyboard));
        ASSERT_TRUE(DialogDriver::PressButton(dialog.page, kResetButton));
        ProgramUnderTest::WaitUntil([&] { return QuickAccess(dialog) == defaults; }, kDialogLimit);
        EXPECT_EQ(defaults, QuickAccess(dialog));
        ASSERT_NO_FATAL_FAILURE(CloseWith(program, dialog, IDOK));
        ExitCleanly(program, sevaFrame);
    }
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame);
        CustomizeDialog dialog = OpenCustomize(program, sevaFrame);
        ASSERT_NE(nullptr, dialog.page);
        EXPECT_EQ(defaults, QuickAccess(dialog)) << "the reset is kept too";
        ASSERT_NO_FATAL_FAILURE(CloseWith(program, dialog, IDCANCEL));
        ExitCleanly(program, sevaFrame);
    }
}

// The transfer as the engineer meets it in the installed program: Build Transfer Data's download to the
// panel stand-in shows its progress window, which paints itself and stays under the boxes it brings, and
// ends with the panel's result; "Write to a memory card" builds the card's folder from the installation's
// runtime files; Save Transfer Data's card archive leaves no working folder; Open Transfer Data
// afterwards leaves the frame as File > Open does; the target panel's address given over Ethernet is
// offered again after a new start.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/QenDownloadIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/ResourceLibrary/SevaWebServerUnitIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

#include <algorithm>

namespace
{
constexpr WPARAM kBuildTransferData = 25801;
// Select Project's drop-down item Open Transfer Data.
constexpr WPARAM kOpenTransferData = 25803;
// Save Project As's drop-down item Save Transfer Data.
constexpr WPARAM kSaveTransferData = 32968;
// The frame's status bar.
constexpr int kStatusBarId = 0xE801;

// The files below a folder, at any depth.
int FilesBelow(const std::string& folder)
{
    int count = 0;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        count +=
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FilesBelow(folder + name + "\\") : 1;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// A folder with everything below it.
void RemoveFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                RemoveFolder(folder + name + "\\");
            else
                DeleteFileA((folder + name).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// A string of the installation's resource library.
std::string ResourceText(UINT number)
{
    std::string text;
    HMODULE library =
        LoadLibraryExA((ProgramUnderTest::InstallationFolder() + "PLUGINS\\LexiroEn.dll").c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE);
    char buffer[256] = "";
    if (library != nullptr && LoadStringA(library, number, buffer, sizeof buffer) > 0)
        text = buffer;
    if (library != nullptr)
        FreeLibrary(library);
    return text;
}
} // namespace

class TransferProgramTest : public SevaProjectTest
{
protected:
    // The program's shown top-level window with a control of that id; null when none.
    static HWND ShownWindowWith(ProgramUnderTest& program, int controlId)
    {
        for (HWND window : program.TopLevelWindows())
            if (IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr)
                return window;
        return nullptr;
    }

    // Whether the first window lies above the second among the desktop's windows.
    static bool Above(HWND upper, HWND lower)
    {
        for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT))
        {
            if (window == upper)
                return true;
            if (window == lower)
                return false;
        }
        return false;
    }

    // The next message box answered Yes where it asks, else OK: its text, empty when none came.
    static std::string AnswerEveryBox(ProgramUnderTest& program, DWORD limit)
    {
        HWND box = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                return (box = program.FindDialog()) != nullptr &&
                       GetDlgItem(box, IDC_PROGRESS_BAR) == nullptr &&
                       !MessageBoxAnswerer::TextOfWindow(box).empty();
            },
            limit);
        if (box == nullptr)
            return std::string();
        const std::string text = MessageBoxAnswerer::TextOfWindow(box);
        EXPECT_TRUE(MessageBoxAnswerer::AnswerWindow(box, GetDlgItem(box, IDYES) != nullptr ? IDYES : IDOK))
            << text;
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        return text;
    }

    // Build Transfer Data's download dialog; null when it did not come.
    static HWND OpenDownloadDialog(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kBuildTransferData);
        return NextDialog(program, IDC_DL_DOWNLOAD);
    }

    // A card folder is one name of letters and digits below the drive's root.
    static std::string CardFolder() { return "C:\\VQCARD" + std::to_string(GetCurrentProcessId()) + "\\"; }

    // Build Transfer Data with "Write to a memory card" into the card folder (of the form CardFolder
    // gives), chosen in the drive and folder dialog, every box of the transfer answered: their texts.
    static std::vector<std::string> WriteToMemoryCard(ProgramUnderTest& program, HWND frame,
                                                      const std::string& path)
    {
        std::vector<std::string> messages;
        HWND download = OpenDownloadDialog(program, frame);
        EXPECT_NE(nullptr, download) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (download == nullptr || !DialogDriver::PressButton(download, IDC_DL_CONNECTION))
            return messages;
        HWND connection = NextDialog(program, IDC_CONNECTION_WITH_CARD);
        EXPECT_NE(nullptr, connection);
        if (connection == nullptr ||
            !RemoteControls::Tick(GetDlgItem(connection, IDC_CONNECTION_WITH_CARD), kDialogLimit) ||
            !DialogDriver::PressButton(connection, IDOK) ||
            !ProgramUnderTest::WaitUntil([&] { return !IsWindow(connection); }, kDialogLimit) ||
            !DialogDriver::PressButton(download, IDC_DL_DOWNLOAD))
            return messages;
        HWND folderDialog = NextDialog(program, IDC_DRIVE_FOLDER);
        EXPECT_NE(nullptr, folderDialog) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        const std::string name = path.substr(3, path.size() - 4);
        if (folderDialog == nullptr || !DialogDriver::ChooseListItem(folderDialog, IDC_DRIVE_COMBO, "C:\\") ||
            !DialogDriver::SetControlText(folderDialog, IDC_DRIVE_FOLDER, name) ||
            !DialogDriver::PressButton(folderDialog, IDOK))
            return messages;
        // The folder dialog and the download dialog close before the transfer's boxes come: answered
        // while closing, either would vanish under its answer.
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return !IsWindow(folderDialog) && !IsWindow(download); }, kStartLimit));
        for (std::string text = AnswerEveryBox(program, kStartLimit); !text.empty();
             text = AnswerEveryBox(program, kSettleLimit))
            messages.push_back(text);
        return messages;
    }

    // Select Project > Open Transfer Data: the chooser of the project to open; null when it did not come.
    static HWND OpenTransferData(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kOpenTransferData);
        return NextDialog(program, kOpenPath);
    }

    // The tip that shows while the real mouse rests on the status bar's mode pane, its first one: the
    // pane's text, as the bar's tips give it.
    static std::string ModePaneTip(const ProgramUnderTest& program, HWND frame)
    {
        HWND bar = GetDlgItem(frame, kStatusBarId);
        if (bar == nullptr)
            return std::string();
        RECT client;
        GetClientRect(bar, &client);
        return TipAt(program, bar, {12, (client.top + client.bottom) / 2});
    }
};

// "Communicate with the panel": the progress window shows while the panel stand-in takes the project,
// the panel's result ("Transfer Finished") comes above it while it has painted itself, and once the
// result is confirmed no window is left and the panel's folder holds the project's files.
TEST_F(TransferProgramTest, ADownloadToThePanelShowsItsProgressAndItsResult)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND download = OpenDownloadDialog(program, frame);
    ASSERT_NE(nullptr, download) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(DialogDriver::PressButton(download, IDC_DL_DOWNLOAD));

    HWND result = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return (result = ShownWindowWith(program, IDC_COMM_PORT)) != nullptr; }, kStartLimit))
        << "no result; shown: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(ResourceText(IDS_QEN_CAPTION_TRANSFER_RESULT), WindowTitle(result));
    HWND progress = ShownWindowWith(program, IDC_PROGRESS_BAR);
    ASSERT_NE(nullptr, progress) << "the progress window stays while the result shows";
    EXPECT_TRUE(Above(result, progress)) << "the result lies above its progress window";
    RECT unpainted = {};
    EXPECT_FALSE(GetUpdateRect(progress, &unpainted, FALSE))
        << "the progress window waits to be painted: " << unpainted.left << "," << unpainted.top << " "
        << unpainted.right << "," << unpainted.bottom;
    ASSERT_TRUE(DialogDriver::PressButton(result, IDOK));
    EXPECT_TRUE(
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(progress) && !IsWindow(result); }, kDialogLimit));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_GT(FilesBelow(Installation() + "PANEL\\"), 1) << "the panel's files";
    ExitCleanly(program, frame);
}

// "Write to a memory card" (chosen with the download dialog's Connection button): the card's folder,
// chosen in the drive and folder dialog, receives the transfer data with the installation's runtime
// files, and the program says that the transfer data are complete.
TEST_F(TransferProgramTest, AMemoryCardTransferWritesTheCardsFolder)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string path = CardFolder();
    const std::vector<std::string> messages = WriteToMemoryCard(program, frame, path);
    ASSERT_FALSE(messages.empty());
    InstalledTexts texts;
    EXPECT_EQ(texts.MessageText(TXT_MSG_TRANSFER_COMPLETE), messages.back());
    // The series writes the package form: the project with the runtime files in one file.
    EXPECT_TRUE(Exists(path + "VQDATA\\" + kProjectName + ".ZVQ"))
        << FilesBelow(path) << " files in " << path;
    EXPECT_EQ(nullptr, ShownWindowWith(program, IDC_PROGRESS_BAR)) << "no progress window is left";
    ExitCleanly(program, frame);
    RemoveFolder(path);
}

// Save Transfer Data's download to the memory card: the archive is written into the card's folder,
// and neither the build nor the exit leaves a working folder in the installation's temporary folder.
TEST_F(TransferProgramTest, SaveTransferDataToTheMemoryCardLeavesNoWorkingFolder)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(frame, kSaveTransferData);
    HWND download = NextDialog(program, IDC_DL_DOWNLOAD);
    ASSERT_NE(nullptr, download) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(DialogDriver::PressButton(download, IDC_DL_DOWNLOAD));
    HWND chooser = NextDialog(program, IDC_CHOOSER_FOLDER);
    ASSERT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string card = m_folder.Path() + "card\\";
    ASSERT_TRUE(CreateDirectoryA(card.c_str(), nullptr));
    EXPECT_TRUE(DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, card));
    EXPECT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    // Every box answered up to the closing one (the packing takes a while on a loaded machine).
    const std::string complete = InstalledTexts().MessageText(TXT_MSG_TRANSFER_COMPLETE);
    std::string last;
    do
        last = AnswerEveryBox(program, kStartLimit);
    while (!last.empty() && last != complete);
    EXPECT_EQ(complete, last);
    EXPECT_EQ(1, FilesBelow(card)) << "the archive";
    ExitCleanly(program, frame);
    EXPECT_EQ(std::vector<std::string>{}, WorkingFolders()) << "no working folder is left";
}

// Select Project > Open Transfer Data after the project's transfer data went to a memory card: it says
// first that transfer data does not open and asks whether the open project may be closed, and Cancel
// keeps it; the card's package holds no project, so choosing it is told with its path and leaves the program on its
// frame without a project; the project file chosen then opens as File > Open leaves it, with the
// project's name in the frame's title and "Offline" in the status bar's mode pane.
TEST_F(TransferProgramTest, OpenTransferDataAfterACardTransferShowsTheProjectsFrameAsFileOpenDoes)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string card = CardFolder();
    ASSERT_FALSE(WriteToMemoryCard(program, frame, card).empty());
    const std::string package = card + "VQDATA\\" + kProjectName + ".ZVQ";
    ASSERT_TRUE(Exists(package));

    InstalledTexts texts;
    // The open project is closed only once the user agreed, as File > Open asks: Cancel keeps it.
    Choose(frame, kOpenTransferData);
    EXPECT_EQ(texts.MessageText(TXT_MSG_TRANSFER_DATA_NOT_OPENED), AnswerBox(program, IDCANCEL, kDialogLimit));
    EXPECT_EQ(frame, program.WaitForSettledMainWindow(kDialogLimit)) << "the project stays open";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(frame, kOpenTransferData);
    EXPECT_EQ(texts.MessageText(TXT_MSG_TRANSFER_DATA_NOT_OPENED), AnswerBox(program, IDOK, kDialogLimit));
    HWND chooser = NextDialog(program, kOpenPath);
    ASSERT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(DialogDriver::SetControlText(chooser, kOpenPath, package));
    ASSERT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    std::string refused = texts.MessageText(TXT_MSG_PROJECT_OPEN_FAILED);
    refused.replace(refused.find("%s"), 2, package);
    // The chooser may still show while it handles its OK: the box is the window that comes over it.
    EXPECT_EQ(refused, AnswerBoxOver(program, {chooser}, IDOK));
    HWND empty = NextMainWindow(program, frame);
    ASSERT_NE(nullptr, empty) << "the frame without a project";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    chooser = OpenTransferData(program, empty);
    ASSERT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(DialogDriver::SetControlText(chooser, kOpenPath, projectFile));
    ASSERT_TRUE(DialogDriver::PressButton(chooser, IDOK));
    HWND reopened = NextMainWindow(program, empty);
    ASSERT_NE(nullptr, reopened) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_NE(std::string::npos, WindowTitle(reopened).find(kProjectName)) << WindowTitle(reopened);
    EXPECT_EQ("[" + texts.UiText(TXT_UI_MODE_OFFLINE) + "]", ModePaneTip(program, reopened));
    ExitCleanly(program, reopened);
    RemoveFolder(card);
}

// Build Transfer Data > Connection... > Ethernet, then Download > Target Addresses > Add: the panel's
// address typed, OK, and the transfer answered to its end; the exit asks to save the project, Yes.
// After a new start the same steps show that address in the target list.
TEST_F(TransferProgramTest, TheTargetPanelsAddressIsOfferedAgainAfterANewStart)
{
    constexpr char kTyped[] = "192.168.0.77";
    for (const SeriesProject& row : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + row.fileEnding);
        std::vector<std::string> confirmed;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), row.model, frame));
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            HWND download = OpenDownloadDialog(program, frame);
            ASSERT_NE(nullptr, download) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(DialogDriver::PressButton(download, IDC_DL_CONNECTION));
            HWND connection = NextDialog(program, IDC_CONNECTION_PORT);
            ASSERT_NE(nullptr, connection) << "the connection dialog";
            ASSERT_TRUE(DialogDriver::ChooseListItem(connection, IDC_CONNECTION_PORT, "Ethernet"));
            ASSERT_TRUE(DialogDriver::PressButton(connection, IDOK));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(connection); }, kDialogLimit));
            ASSERT_TRUE(DialogDriver::PressButton(download, IDC_DL_DOWNLOAD));
            HWND targets = NextDialog(program, IDC_WSU_ADD);
            ASSERT_NE(nullptr, targets) << "the target addresses: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(DialogDriver::PressButton(targets, IDC_WSU_ADD));
            HWND unit = NextDialog(program, IDC_UNIT_GATEWAY);
            ASSERT_NE(nullptr, unit) << "the unit's addresses";
            EXPECT_TRUE(DialogDriver::SetControlText(unit, IDC_TARGET_IP_ADDRESS, kTyped));
            EXPECT_TRUE(DialogDriver::SetControlText(unit, IDC_TARGET_PORT, "8000"));
            EXPECT_TRUE(DialogDriver::SetControlText(unit, IDC_UNIT_SUBNET_MASK, "255.255.255.0"));
            EXPECT_TRUE(DialogDriver::SetControlText(unit, IDC_UNIT_GATEWAY, "192.168.0.1"));
            ASSERT_TRUE(DialogDriver::PressButton(unit, IDOK));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(unit); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            HWND list = GetDlgItem(targets, IDC_WSU_LIST);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) > 0; }, kDialogLimit));
            std::vector<std::string> listed;
            for (int listedRow = 0; listedRow < RemoteControls::ListViewRows(list); ++listedRow)
                listed.push_back(RemoteControls::ListViewText(list, listedRow));
            ASSERT_NE(listed.end(), std::find(listed.begin(), listed.end(), kTyped));
            confirmed = listed;
            ASSERT_TRUE(DialogDriver::PressButton(targets, IDOK));
            // The transfer's windows answered until none comes: the result, then any box.
            for (int step = 0; step < 10; ++step)
            {
                HWND result = nullptr;
                HWND box = nullptr;
                if (!ProgramUnderTest::WaitUntil(
                        [&]
                        {
                            result = ShownWindowWith(program, IDC_COMM_PORT);
                            box = program.FindDialog();
                            return result != nullptr ||
                                   (box != nullptr && GetDlgItem(box, IDC_PROGRESS_BAR) == nullptr);
                        },
                        kSettleLimit))
                    break;
                // a box may close by itself while it is answered: the next round looks again
                if (result != nullptr)
                    DialogDriver::PressButton(result, IDOK);
                else
                    MessageBoxAnswerer::AnswerWindow(box, GetDlgItem(box, IDYES) != nullptr ? IDYES : IDOK);
                Settle(frame);
            }
            // the address given is a change of the project: the exit asks to save it
            ExitCleanly(program, frame, IDYES);
        }
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND download = OpenDownloadDialog(program, frame);
        ASSERT_NE(nullptr, download) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(DialogDriver::PressButton(download, IDC_DL_DOWNLOAD));
        HWND targets = NextDialog(program, IDC_WSU_ADD);
        ASSERT_NE(nullptr, targets) << "the target addresses after a new start";
        HWND list = GetDlgItem(targets, IDC_WSU_LIST);
        std::vector<std::string> shown;
        for (int listedRow = 0; listedRow < RemoteControls::ListViewRows(list); ++listedRow)
            shown.push_back(RemoteControls::ListViewText(list, listedRow));
        EXPECT_EQ(confirmed, shown) << "the targets given before the new start";
        ASSERT_TRUE(DialogDriver::PressButton(targets, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(targets); }, kDialogLimit));
        ASSERT_TRUE(DialogDriver::PressButton(download, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(download); }, kDialogLimit));
        ExitCleanly(program, frame);
    }
}

// Select Project > Open Transfer Data chosen on the ribbon as a user chooses it: before the project is
// closed, the question says that transfer data does not open (the chooser that follows opens projects
// alone); Cancel keeps the project open and unchanged. In a Seva and an older series.
TEST_F(TransferProgramTest, OpenTransferDataSaysBeforeTheCloseThatTransferDataDoesNotOpen)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    for (const SeriesProject& series : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), series.model, frame));
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
        const std::string saved = TempFolder::Read(projectFile);
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        // The transfer panel lies beyond the window's width: the panels scrolled to their end.
        RECT client;
        GetClientRect(ribbon, &client);
        for (int click = 0; click < 4; ++click)
            RealClick(ribbon, {client.right - 7, 80});
        const POINT onSelectProject = PointWithTip(program, ribbon, texts.UiText(TXT_UI_CMD_SELECT_PROJECT));
        ASSERT_NE(-1, onSelectProject.x) << "the ribbon's Select Project: " << ShownTips(program);
        RealClick(ribbon, onSelectProject);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                                kDialogLimit))
            << "Select Project's menu";
        // Its first entry, Open Transfer Data.
        const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
        RealKey(menu, VK_DOWN);
        RealKey(menu, VK_RETURN);
        EXPECT_EQ(texts.MessageText(TXT_MSG_TRANSFER_DATA_NOT_OPENED), AnswerBox(program, IDCANCEL, kDialogLimit));
        EXPECT_EQ(frame, program.WaitForSettledMainWindow(kDialogLimit)) << "the project stays open";
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
        EXPECT_EQ(saved, TempFolder::Read(projectFile));
    }
}

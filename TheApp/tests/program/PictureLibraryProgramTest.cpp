// The picture library of a Seva 54 project in the installed program as an engineer uses it: a bitmap
// imported through the picture library browser shows its size and kind, is ticked for the memory card
// and shown by a picture display, the project saved twice; the program started again on the project
// lists the picture with the same size and tick, and the display shows it; deleting the picture it
// shows is refused with the browser's word. The project details name
// the picture container and give the times of the saved project's last two saves.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "InstalledTexts.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace PictureLibraryProgramTests
{
// The ribbon's picture library command: the picture library browser; the project settings command.
constexpr WPARAM kPictureLibrary = 25410;
constexpr WPARAM kProjectSettings = 25307;
constexpr char kPictureName[] = "Logo";
// The picture display's tool, and where it is drawn on the screen.
constexpr WPARAM kPictureDisplayTool = 25629;
constexpr POINT kDisplayFrom = {40, 40};
constexpr POINT kDisplayTo = {140, 120};
constexpr POINT kDisplayInside = {50, 50}; // within the 32 x 32 picture it takes the size of
// A control of the View page that the General page before it, whose ids overlap the View page's, lacks.
constexpr int kViewPageOnly = IDC_PICVIEW_UP;

// A 32 x 32 bitmap file of 24 bits a pixel, its left half red.
std::string BitmapFile()
{
    const uint32_t side = 32;
    const uint32_t rowBytes = side * 3;
    const uint32_t pixelBytes = rowBytes * side;
    std::string bytes = "BM";
    const auto put = [&](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(side, 4);
    put(side, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            put(x < side / 2 ? 0x0000FF : 0xFFFFFF, 3); // blue, green, red
    return bytes;
}
} // namespace PictureLibraryProgramTests

class PictureLibraryProgramTest : public SevaProjectTest
{
protected:
    static HWND OpenBrowser(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, PictureLibraryProgramTests::kPictureLibrary);
        return NextDialog(program, IDC_PICBROWSER_PICTURES);
    }

    // The row of the picture list showing the name; -1 when none does within the limit.
    static int RowOf(HWND browser, const std::string& name)
    {
        HWND list = GetDlgItem(browser, IDC_PICBROWSER_PICTURES);
        int found = -1;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                const int rows = RemoteControls::ListViewRows(list);
                for (int row = 0; row < rows && found < 0; ++row)
                    if (RemoteControls::ListViewText(list, row) == name)
                        found = row;
                return found >= 0;
            },
            kDialogLimit);
        return found;
    }

    // The information the browser shows of the picture in the row once it is selected.
    static std::string InformationOf(HWND browser, int row)
    {
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(browser, IDC_PICBROWSER_PICTURES), row));
        std::string information;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                information = ProgramUnderTest::ControlText(browser, IDC_PICBROWSER_NAME_TEXT) + " | " +
                              ProgramUnderTest::ControlText(browser, IDC_PICBROWSER_TYPE_TEXT) + " | " +
                              ProgramUnderTest::ControlText(browser, IDC_PICBROWSER_SIZE_TEXT) + " | " +
                              ProgramUnderTest::ControlText(browser, IDC_PICBROWSER_DIMENSIONS_TEXT);
                return ProgramUnderTest::ControlText(browser, IDC_PICBROWSER_NAME_TEXT) ==
                       PictureLibraryProgramTests::kPictureName;
            },
            kDialogLimit);
        return information;
    }

    static void CloseBrowser(HWND browser)
    {
        EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_PICBROWSER_CLOSE));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }

    // A new Seva 54 project with the picture imported through the browser; its main window.
    HWND NewProjectWithPicture(ProgramUnderTest& program, const TempFolder& folder)
    {
        using namespace PictureLibraryProgramTests;
        const std::string bitmap = folder.File(std::string(kPictureName) + ".bmp");
        folder.Write(std::string(kPictureName) + ".bmp", BitmapFile());
        HWND mainWindow = Start(program);
        HWND frame =
            mainWindow != nullptr ? NewProject(program, mainWindow, folder.Path(), "Seva 54") : nullptr;
        HWND browser = frame != nullptr ? OpenBrowser(program, frame) : nullptr;
        if (browser == nullptr)
            return nullptr;
        PostMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_PICBROWSER_IMPORT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(browser, IDC_PICBROWSER_IMPORT)));
        EXPECT_TRUE(AnswerFileDialog(program, browser, bitmap)) << "the picture file dialog";
        EXPECT_GE(RowOf(browser, kPictureName), 0) << "the imported picture";
        CloseBrowser(browser);
        return frame;
    }

    // The project settings sheet's Project Details page: its size line, and its "Previous save" and
    // "Last saved" times. With a description the page's first description takes it and the sheet ends
    // with OK (a change to save), else it is cancelled.
    struct Details
    {
        std::string sizes;
        std::string previousSave;
        std::string lastSave;
    };
    static Details ProjectDetails(ProgramUnderTest& program, HWND frame, const std::string& description = "")
    {
        Details details;
        Choose(frame, PictureLibraryProgramTests::kProjectSettings);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_FDET_FILE_NAME) : nullptr;
        if (page == nullptr)
            return details;
        details.sizes = ProgramUnderTest::ControlText(page, IDC_FDET_SIZE);
        details.previousSave = ProgramUnderTest::ControlText(page, IDC_FDET_TIME_2);
        details.lastSave = ProgramUnderTest::ControlText(page, IDC_FDET_TIME_3);
        if (!description.empty())
        {
            EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_FDET_TEXT_1, description));
        }
        EXPECT_TRUE(DialogDriver::PressButton(sheet, description.empty() ? IDCANCEL : IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return details;
    }

    // The size of the open project's file of that name in the program's working folder; 0 when none
    // holds it.
    static uint32_t WorkingFileSize(const std::string& name)
    {
        for (const std::string& folder : WorkingFolders())
        {
            const std::string path = Installation() + "Temp\\" + folder + "\\" + name;
            if (Exists(path))
                return static_cast<uint32_t>(TempFolder::Read(path).size());
        }
        return 0;
    }

    // The end of the size line for a picture container of that many bytes: the label's text after the
    // project size, with the container's size rounded up to whole 128 KB blocks.
    static std::string ContainerLineEnd(uint32_t bytes)
    {
        constexpr uint64_t kBlock = 131072;
        const std::string label = InstalledTexts().UiText(TXT_UI_FDET_SIZES);
        const size_t first = label.find("%s");
        const size_t second = label.find("%s", first + 2);
        if (second == std::string::npos)
            return label;
        std::string digits = std::to_string((bytes + kBlock - 1) / kBlock * kBlock);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<size_t>(at), ",");
        return label.substr(first + 2, second - first - 2) + digits + label.substr(second + 2);
    }

    static bool EndsWith(const std::string& text, const std::string& end)
    {
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    // The row's tick for the memory card as a user gives it: a click on the row, then the space bar.
    static void TickForCard(HWND browser, int row)
    {
        HWND list = GetDlgItem(browser, IDC_PICBROWSER_PICTURES);
        RemoteControls::ClickListViewRow(list, row);
        PostMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
        PostMessageA(list, WM_KEYUP, VK_SPACE, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return TickedForCard(browser, row); }, kDialogLimit))
            << "the tick";
    }
    static bool TickedForCard(HWND browser, int row)
    {
        const LRESULT state = SendMessageA(GetDlgItem(browser, IDC_PICBROWSER_PICTURES), LVM_GETITEMSTATE,
                                           static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK);
        return row >= 0 && (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    }

    // The placed picture display's View page: Choose, the imported picture selected in the browser and
    // Select, OK; the list's first slot as the page showed it then.
    std::string ChooseForPictureDisplay(ProgramUnderTest& program, HWND view)
    {
        using namespace PictureLibraryProgramTests;
        HWND sheet = SheetOpenedAt(program, view, kDisplayInside);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, kViewPageOnly) : nullptr;
        if (page == nullptr)
        {
            ADD_FAILURE() << "the picture display's View page";
            return std::string();
        }
        const std::vector<HWND> open = program.TopLevelWindows();
        EXPECT_TRUE(RemoteControls::ClickEnabled(page, IDC_PICVIEW_CHOOSE, kDialogLimit)) << "Choose";
        HWND browser = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end() &&
                        GetDlgItem(window, IDC_PICBROWSER_PICTURES) != nullptr)
                        browser = window;
                return browser != nullptr;
            },
            kDialogLimit);
        if (browser == nullptr)
        {
            ADD_FAILURE() << "the browser of the View page";
            return std::string();
        }
        const int row = RowOf(browser, kPictureName);
        EXPECT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(browser, IDC_PICBROWSER_PICTURES), row));
        if (!RemoteControls::ClickEnabled(browser, IDC_PICBROWSER_SELECT, kDialogLimit))
        {
            ADD_FAILURE() << "the browser's Select stays greyed";
            DialogDriver::PressButton(browser, IDCANCEL);
        }
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(browser); }, kDialogLimit));
        const std::string first = FirstLine(page);
        // the General page's word address, which OK asks for
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_PICDISP_ADDRESS);
        EXPECT_TRUE(general != nullptr && DialogDriver::SetControlText(general, IDC_PICDISP_ADDRESS, "D00150"));
        EXPECT_TRUE(RemoteControls::ClickEnabled(sheet, IDOK, kDialogLimit));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return first;
    }
    std::string FirstSlotOfPictureDisplay(ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, PictureLibraryProgramTests::kDisplayInside);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, PictureLibraryProgramTests::kViewPageOnly) : nullptr;
        if (page == nullptr)
            return "no View page";
        const std::string first = FirstLine(page);
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
        return first;
    }
    static std::string FirstLine(HWND page)
    {
        const std::vector<std::string> lines = RemoteControls::ListBoxTexts(GetDlgItem(page, IDC_PICVIEW_LIST));
        return lines.empty() ? std::string("no slot") : lines.front();
    }

    // The browser's tool bar button of the command clicked with the real mouse once it is enabled;
    // false when the bar has no such button or it stays greyed.
    static bool ClickToolBarButton(HWND browser, UINT command)
    {
        HWND bar = FindWindowExA(browser, nullptr, TOOLBARCLASSNAMEA, nullptr);
        const LRESULT index = bar != nullptr ? SendMessageA(bar, TB_COMMANDTOINDEX, command, 0) : -1;
        RemoteBlock block(bar);
        if (index < 0 || !block.IsReady() ||
            !ProgramUnderTest::WaitUntil([&] { return SendMessageA(bar, TB_ISBUTTONENABLED, command, 0) != 0; },
                                         kDialogLimit))
            return false;
        SendMessageA(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), block.Record());
        const RECT button = block.Read<RECT>();
        RealClick(bar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        return true;
    }

    // The picture of the row deleted as a user deletes it: the row clicked, the tool bar's Delete, Yes
    // to the question; the box that follows, answered, or empty when none came.
    static std::string DeleteAndAnswer(ProgramUnderTest& program, HWND browser, int row)
    {
        RemoteControls::ClickListViewRow(GetDlgItem(browser, IDC_PICBROWSER_PICTURES), row);
        Settle(browser);
        std::vector<HWND> open = program.TopLevelWindows();
        if (!ClickToolBarButton(browser, ID_PICBROWSER_DELETE))
            return "no Delete button";
        HWND question = NewWindowWith(program, open, IDC_CONFIRM_YES);
        if (question == nullptr || !DialogDriver::PressButton(question, IDC_CONFIRM_YES))
            return "no question";
        open.push_back(question);
        return AnswerBoxOver(program, open, IDOK);
    }

    // Ctrl+S, and the project file there once the program answers again.
    void Save(ProgramUnderTest& program, HWND frame, const std::string& projectFile)
    {
        Choose(frame, kSaveProject);
        SendMessageA(frame, WM_NULL, 0, 0);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

// A picture imported into a Seva 54 project, ticked for the panel's memory card and shown by a picture
// display placed on a screen: the tick is there when the browser is opened again, and after two saves
// and a restart the browser lists the picture with the same size and its tick, and the picture
// display's View page names it.
TEST_F(PictureLibraryProgramTest, AnImportedPictureIsKeptWithItsCardTickAndThePictureDisplayShowingItThroughSavesAndARestart)
{
    using namespace PictureLibraryProgramTests;
    TempFolder folder;
    const std::string bitmap = folder.File(std::string(kPictureName) + ".bmp");
    folder.Write(std::string(kPictureName) + ".bmp", BitmapFile());
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::string shown;
    std::string firstSlot;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
        Save(program, frame, projectFile);
        HWND browser = OpenBrowser(program, frame);
        ASSERT_NE(nullptr, browser) << "the picture library browser";
        PostMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_PICBROWSER_IMPORT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(browser, IDC_PICBROWSER_IMPORT)));
        ASSERT_TRUE(AnswerFileDialog(program, browser, bitmap)) << "the picture file dialog";
        const int row = RowOf(browser, kPictureName);
        ASSERT_GE(row, 0) << "the imported picture; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        shown = InformationOf(browser, row);
        EXPECT_NE(std::string::npos, shown.find("32 x 32")) << shown;
        EXPECT_EQ(std::string::npos, shown.find(" 0 B")) << shown;
        ASSERT_NO_FATAL_FAILURE(TickForCard(browser, row));
        CloseBrowser(browser);
        browser = OpenBrowser(program, frame);
        ASSERT_NE(nullptr, browser) << "the browser again";
        EXPECT_TRUE(TickedForCard(browser, RowOf(browser, kPictureName))) << "the tick once the browser was closed";
        CloseBrowser(browser);

        Choose(frame, kPictureDisplayTool);
        Settle(view);
        Drag(view, kDisplayFrom, kDisplayTo);
        Settle(view);
        firstSlot = ChooseForPictureDisplay(program, view);
        EXPECT_NE(std::string::npos, firstSlot.find(kPictureName)) << firstSlot;
        // The second save writes the picture data again, with the imported picture.
        Save(program, frame, projectFile);
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    HWND browser = OpenBrowser(program, frame);
    ASSERT_NE(nullptr, browser) << "the picture library browser again";
    const int row = RowOf(browser, kPictureName);
    ASSERT_GE(row, 0) << "the imported picture after the restart";
    EXPECT_EQ(shown, InformationOf(browser, row));
    EXPECT_TRUE(TickedForCard(browser, row)) << "the tick after the restart";
    // The picture the display shows cannot be deleted: the browser says so and keeps it.
    std::string inUse = InstalledTexts().MessageText(TXT_MSG_IN_USE_AND_KEPT);
    inUse.replace(inUse.find("%s"), 2, std::string(kPictureName) + ".bmp");
    EXPECT_EQ(inUse, DeleteAndAnswer(program, browser, row));
    EXPECT_EQ(row, RowOf(browser, kPictureName)) << "the picture in use is kept";
    CloseBrowser(browser);
    EXPECT_EQ(firstSlot, FirstSlotOfPictureDisplay(program, view)) << "the picture display's picture";
    ExitCleanly(program, frame);
}

// A project with a picture saved three times, a second or more apart: its details name the picture
// container beside the project size and give the size of the open project's container (the picture
// manager's picture data, which holds the imported picture) in the panel's 128 KB blocks, and show the
// second save as the previous save and the third as the last; the program started again on the saved
// project shows the same.
TEST_F(PictureLibraryProgramTest, TheProjectDetailsNameThePictureContainerAndShowTheLastTwoSaves)
{
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    const std::string container = std::string(kProjectName) + ".pcz";
    Details saved;
    {
        ProgramUnderTest program;
        HWND frame = NewProjectWithPicture(program, folder);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        std::vector<std::string> lastSaves;
        for (int save = 1; save <= 3; ++save)
        {
            if (save > 1)
                ProjectDetails(program, frame, "Line 5, save " + std::to_string(save));
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "save " << save;
            lastSaves.push_back(ProjectDetails(program, frame).lastSave);
            Sleep(1100);
        }
        saved = ProjectDetails(program, frame);
        EXPECT_NE(lastSaves[0], lastSaves[1]);
        EXPECT_EQ(lastSaves[1], saved.previousSave) << "the second save";
        EXPECT_EQ(lastSaves[2], saved.lastSave) << "the third save";
        ASSERT_GT(WorkingFileSize(container), 0u) << "the saved picture data";
        EXPECT_TRUE(EndsWith(saved.sizes, ContainerLineEnd(WorkingFileSize(container)))) << saved.sizes;
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    const Details reopened = ProjectDetails(program, frame);
    EXPECT_EQ(saved.previousSave, reopened.previousSave);
    EXPECT_EQ(saved.lastSave, reopened.lastSave);
    ASSERT_GT(WorkingFileSize(container), 0u) << "the picture data of the reopened project";
    EXPECT_TRUE(EndsWith(reopened.sizes, ContainerLineEnd(WorkingFileSize(container)))) << reopened.sizes;
    ExitCleanly(program, frame);
}

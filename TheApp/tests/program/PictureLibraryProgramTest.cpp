// The picture library of a Seva 54 project in the installed program as an engineer uses it: a bitmap
// imported through the picture library browser shows its size and kind, the project saved twice; the
// program started again on the project lists the picture with the same size.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "RemoteControls.h"

namespace PictureLibraryProgramTests
{
// The ribbon's picture library command: the picture library browser.
constexpr WPARAM kPictureLibrary = 25410;
constexpr char kPictureName[] = "Logo";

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

    // Ctrl+S, and the project file there once the program answers again.
    void Save(ProgramUnderTest& program, HWND frame, const std::string& projectFile)
    {
        Choose(frame, kSaveProject);
        SendMessageA(frame, WM_NULL, 0, 0);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

TEST_F(PictureLibraryProgramTest, AnImportedPictureIsKeptThroughLaterSavesAndARestart)
{
    using namespace PictureLibraryProgramTests;
    TempFolder folder;
    const std::string bitmap = folder.File(std::string(kPictureName) + ".bmp");
    folder.Write(std::string(kPictureName) + ".bmp", BitmapFile());
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::string shown;
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        HWND frame = NewProject(program, mainWindow, folder.Path(), "Seva 54");
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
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
        CloseBrowser(browser);
        // The second save writes the picture data again, with the imported picture.
        Save(program, frame, projectFile);
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    HWND browser = OpenBrowser(program, frame);
    ASSERT_NE(nullptr, browser) << "the picture library browser again";
    const int row = RowOf(browser, kPictureName);
    ASSERT_GE(row, 0) << "the imported picture after the restart";
    EXPECT_EQ(shown, InformationOf(browser, row));
    CloseBrowser(browser);
    ExitCleanly(program, frame);
}

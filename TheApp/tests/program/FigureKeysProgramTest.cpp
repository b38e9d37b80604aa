// A rectangle drawn from the ribbon on a new screen, moved with the arrow keys while the status bar's
// Snap to Grid is on and after it is turned off, then duplicated from the ribbon: the saved screen holds
// it where the keys put it and its copy beside it. A text placed from the ribbon opens its dialog in the
// middle of the screen, its text box captioned for a typed text and its colour buttons in colour; a
// picture placed from the ribbon opens the picture library.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace FigureKeysProgramTests
{
constexpr WPARAM kRectangleTool = 27004;
constexpr WPARAM kSnapToGrid = 35126;
constexpr WPARAM kDuplicate = 25405;
constexpr WPARAM kTextTool = 25617;
constexpr WPARAM kPictureTool = 25616;
// The grid's pitch of a new project, which is also its unit.
constexpr int kPitch = 20;
} // namespace FigureKeysProgramTests

class FigureKeysProgramTest : public SevaProjectTest
{
protected:
    static void PressKey(HWND window, UINT key)
    {
        PostMessageA(window, WM_KEYDOWN, key, 1);
        PostMessageA(window, WM_KEYUP, key, 0xC0000001);
        SendMessageA(window, WM_NULL, 0, 0);
    }

    // The colour a button shows in its middle.
    static COLORREF MiddleOf(HWND button)
    {
        RECT rect;
        GetWindowRect(button, &rect);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    static void ExpectTheTextDialogAsAUserExpects(ProgramUnderTest& program, HWND frame, HWND view)
    {
        InstalledTexts texts;
        ASSERT_TRUE(texts.IsLoaded());
        Choose(frame, FigureKeysProgramTests::kTextTool);
        Settle(view);
        PostMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
        HWND dialog = NextDialog(program, IDC_TXFIG_TEXT);
        ASSERT_NE(nullptr, dialog) << "the text dialog";
        EXPECT_EQ(texts.UiText(TXT_UI_TEXT_FIGURE_TEXT_CAPTION),
                  DialogDriver::WindowText(GetDlgItem(dialog, IDC_TXFIG_TEXT_LABEL)));
        RECT box;
        GetWindowRect(dialog, &box);
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_NEAR((work.left + work.right) / 2, (box.left + box.right) / 2, 2) << "centred across";
        EXPECT_NEAR((work.top + work.bottom) / 2, (box.top + box.bottom) / 2, 2) << "centred down";
        Settle(dialog);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        // A new text has a text colour and no background ("none" shows as the button's face).
        EXPECT_NE(face, MiddleOf(GetDlgItem(dialog, IDC_TXFIG_COLOUR1))) << "the text colour shows";
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
        Settle(view);
    }
};

TEST_F(FigureKeysProgramTest,
       ArrowKeysStepByThePitchOnlyWhileSnappingDuplicateOffsetsTheCopyAndTheTextDialogIsLabelled)
{
    using namespace FigureKeysProgramTests;
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), kModel48, frame, view));

    Choose(frame, kRectangleTool);
    Settle(view);
    Drag(view, {100, 100}, {160, 140});
    PressKey(view, VK_RIGHT); // snapping is on in a new project: one pitch
    Choose(frame, kSnapToGrid);
    Settle(view);
    PressKey(view, VK_DOWN); // now one dot
    Choose(frame, kDuplicate);
    Settle(view);
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    // Cancelled, the text is not placed.
    ASSERT_NO_FATAL_FAILURE(ExpectTheTextDialogAsAUserExpects(program, frame, view));
    // A click with the picture tool opens the picture library to choose from; cancelled, no picture
    // is placed.
    Choose(frame, kPictureTool);
    Settle(view);
    PostMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
    PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
    HWND pictures = NextDialog(program, IDC_PICBROWSER_PICTURES);
    ASSERT_NE(nullptr, pictures) << "the picture library";
    PostMessageA(pictures, WM_COMMAND, IDCANCEL, 0); // Escape: the library has no Cancel button
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(pictures); }, kDialogLimit));
    Settle(view);

    Choose(frame, kSaveProject);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
    const SavedProject read = ReadSavedProject(projectFile);
    ASSERT_EQ(0, read.exitCode) << read.output;
    const std::vector<std::string> objects = ObjectsRead(read, "base 1");
    ASSERT_EQ(2u, objects.size()) << read.output;
    char moved[64];
    snprintf(moved, sizeof moved, "9 (%d,%d)-(%d,%d)", 100 + kPitch, 101, 160 + kPitch, 141);
    EXPECT_EQ(moved, objects[0]) << "a pitch right while snapping, a dot down after";
    char copy[64];
    snprintf(copy, sizeof copy, "9 (%d,%d)-(%d,%d)", 100 + 2 * kPitch, 101 + kPitch, 160 + 2 * kPitch,
             141 + kPitch);
    EXPECT_EQ(copy, objects[1]) << "the copy a grid unit (the pitch of a new project) right of and below it";
}

// A screen button, a message display, a numeric and a character input placed from the ribbon, each given a
// value on its sheet (the screen button's timed operation with its time, the message display's fixed
// placement, the inputs' face), OK, saved: after a restart their sheets show the same values, in a project of
// each series' build.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "RemoteControls.h"

namespace PartSettingsReopenProgramTests
{
constexpr WPARAM kScreenButtonTool = 25620;
constexpr WPARAM kMessageDisplayTool = 25630;
constexpr WPARAM kNumericInputTool = 32852;
constexpr WPARAM kCharacterInputTool = 32853;
constexpr char kTime[] = "15";
constexpr char kFace[] = "Courier New";
constexpr int kExtraButton = 100;

struct Part
{
    WPARAM tool;
    POINT from, to;
    int pageControl; // a control that only the page of the value has
    int addressEdit; // the General page's address, which OK asks for; 0 for none
};

const Part kScreenButton = {kScreenButtonTool, {40, 70}, {140, 115}, IDC_OPTIONS_FIRST_GROUP, 0};
const Part kMessageDisplay = {kMessageDisplayTool, {240, 70}, {340, 115}, IDC_DISPLAY_HORIZONTAL, 0};
const Part kNumericInput = {
    kNumericInputTool, {40, 170}, {140, 215}, IDC_INFMT_SECOND_COLOUR, IDC_NUMIN_ADDRESS};
const Part kCharacterInput = {
    kCharacterInputTool, {240, 170}, {340, 215}, IDC_INFMT_SECOND_COLOUR, IDC_CHRIN_ADDRESS};
const Part kInputs[] = {kNumericInput, kCharacterInput};
} // namespace PartSettingsReopenProgramTests

class PartSettingsReopenProgramTest : public SevaProjectTest
{
protected:
    using Part = PartSettingsReopenProgramTests::Part;

    static POINT Inside(const Part& part)
    {
        return {(part.from.x + part.to.x) / 2, (part.from.y + part.to.y) / 2};
    }

    // The sheet closed with the button; a question OK asks (the character input's missing keypad screen)
    // is answered No.
    static void Close(ProgramUnderTest& program, HWND sheet, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND box = program.FindDialog();
                if (box != nullptr && box != sheet && IsWindow(sheet))
                    MessageBoxAnswerer::AnswerWindow(box, IDNO);
                return !IsWindow(sheet);
            },
            kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }


    static bool IsChecked(HWND page, int control)
    {
        return SendMessageA(GetDlgItem(page, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A check box ticked as a click ticks it, and its page told.
    static void Tick(HWND page, int control)
    {
        SendMessageA(GetDlgItem(page, control), BM_SETCHECK, BST_CHECKED, 0);
        RemoteControls::Notify(page, control, BN_CLICKED);
    }

    // The sheet of the part on the page of the value, the step done there, the sheet closed; a missing
    // sheet or page stops only that part.
    template <typename Step>
    static void OnPage(ProgramUnderTest& program, HWND view, const Part& part, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(part));
        ASSERT_NE(nullptr, sheet) << part.tool;
        HWND page = RemoteControls::ShowPageWith(sheet, part.pageControl);
        if (page == nullptr)
        {
            // the options come with the sheet's extra button
            EXPECT_TRUE(DialogDriver::PressButton(sheet, PartSettingsReopenProgramTests::kExtraButton));
            ProgramUnderTest::WaitUntil(
                [&] { return (page = RemoteControls::ShowPageWith(sheet, part.pageControl)) != nullptr; },
                kDialogLimit);
        }
        ASSERT_NE(nullptr, page) << part.tool;
        step(page);
        Close(program, sheet, closeWith);
    }
};

TEST_F(PartSettingsReopenProgramTest,
       TheTimedOperationFixedPlacementAndFaceSetOnTheSheetsShowAgainAfterARestart)
{
    using namespace PartSettingsReopenProgramTests;
    const struct
    {
        const char* model;
        const char* fileEnding;
    } models[] = {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}, {"Brax 13", ".BRX"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND mainWindow = Start(program);
            ASSERT_NE(nullptr, mainWindow);
            HWND frame = NewProject(program, mainWindow, folder.Path(), series.model);
            ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(NewBaseScreen(program, frame));
            HWND view = OnlyScreenView(frame);
            ASSERT_NE(nullptr, view);
            for (const Part& part : {kScreenButton, kMessageDisplay, kNumericInput, kCharacterInput})
            {
                Choose(frame, part.tool);
                Settle(view);
                Drag(view, part.from, part.to);
                Settle(view);
            }
            OnPage(program, view, kScreenButton, IDOK,
                   [](HWND page)
                   {
                       Tick(page, IDC_OPTIONS_TIMED);
                       HWND time = GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE);
                       ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(time) != FALSE; },
                                                               kDialogLimit))
                           << "the time is enabled with the timed operation";
                       EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, kTime));
                   });
            OnPage(program, view, kMessageDisplay, IDOK,
                   [](HWND page)
                   {
                       ASSERT_FALSE(IsChecked(page, IDC_DISPLAY_PLACEMENT))
                           << "a new message display's placement";
                       Tick(page, IDC_DISPLAY_PLACEMENT);
                   });
            for (const Part& input : kInputs)
                OnPage(program, view, input, IDOK,
                       [&input](HWND page)
                       {
                           HWND faces = GetDlgItem(page, IDC_INFMT_FACE);
                           const LRESULT face =
                               SendMessageA(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(kFace));
                           ASSERT_GE(face, 0) << "the face list offers " << kFace;
                           SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(face), 0);
                           RemoteControls::Notify(page, IDC_INFMT_FACE, CBN_SELCHANGE);
                           HWND general = RemoteControls::ShowPageWith(GetParent(page), input.addressEdit);
                           ASSERT_NE(nullptr, general) << "the input's address";
                           EXPECT_TRUE(DialogDriver::SetControlText(general, input.addressEdit, "D00100"));
                       });
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }

        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        HWND view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
        OnPage(program, view, kScreenButton, IDCANCEL,
               [](HWND page)
               {
                   EXPECT_TRUE(IsChecked(page, IDC_OPTIONS_TIMED)) << "the timed operation";
                   EXPECT_EQ(kTime, DialogDriver::WindowText(GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE)));
               });
        OnPage(program, view, kMessageDisplay, IDCANCEL,
               [](HWND page)
               { EXPECT_TRUE(IsChecked(page, IDC_DISPLAY_PLACEMENT)) << "the fixed placement"; });
        for (const Part& input : kInputs)
            OnPage(program, view, input, IDCANCEL,
                   [](HWND page)
                   { EXPECT_EQ(kFace, DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_FACE))); });
        ExitCleanly(program, frame);
    }
}

// A face whose first font is sized in points, chosen on the inputs' Format page with their standard
// font, OK, saved: after a restart the page shows that face again, in a project of each series' build.
TEST_F(PartSettingsReopenProgramTest, AFaceOfFontsSizedInPointsSetOnTheInputsShowsAgainAfterARestart)
{
    using namespace PartSettingsReopenProgramTests;
    constexpr char kPointFace[] = "Times New Roman";
    const struct
    {
        const char* model;
        const char* fileEnding;
    } models[] = {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}, {"Brax 13", ".BRX"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND mainWindow = Start(program);
            ASSERT_NE(nullptr, mainWindow);
            HWND frame = NewProject(program, mainWindow, folder.Path(), series.model);
            ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ASSERT_TRUE(NewBaseScreen(program, frame));
            HWND view = OnlyScreenView(frame);
            ASSERT_NE(nullptr, view);
            for (const Part& input : kInputs)
            {
                Choose(frame, input.tool);
                Settle(view);
                Drag(view, input.from, input.to);
                Settle(view);
            }
            for (const Part& input : kInputs)
                OnPage(program, view, input, IDOK,
                       [&input, &kPointFace](HWND page)
                       {
                           HWND faces = GetDlgItem(page, IDC_INFMT_FACE);
                           const LRESULT face =
                               SendMessageA(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(kPointFace));
                           ASSERT_GE(face, 0) << "the face list offers " << kPointFace;
                           EXPECT_TRUE(IsWindowEnabled(faces)) << "the face is offered with the standard font";
                           SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(face), 0);
                           RemoteControls::Notify(page, IDC_INFMT_FACE, CBN_SELCHANGE);
                           HWND general = RemoteControls::ShowPageWith(GetParent(page), input.addressEdit);
                           ASSERT_NE(nullptr, general) << "the input's address";
                           EXPECT_TRUE(DialogDriver::SetControlText(general, input.addressEdit, "D00100"));
                       });
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }

        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        HWND view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
        for (const Part& input : kInputs)
            OnPage(program, view, input, IDCANCEL,
                   [&input, &kPointFace](HWND page)
                   {
                       EXPECT_EQ(kPointFace, DialogDriver::WindowText(GetDlgItem(page, IDC_INFMT_FACE)))
                           << input.tool;
                   });
        ExitCleanly(program, frame);
    }
}

// The sheets offer no field that no series' screen file keeps: the numeric and the character input's
// General pages have no keypad standard-position box, the message switch's Display page no fixed
// placement, in a project of each series' build.
TEST_F(PartSettingsReopenProgramTest, TheSheetsOfferNoFieldThatNoScreenFileKeeps)
{
    using namespace PartSettingsReopenProgramTests;
    constexpr WPARAM kMessageSwitchTool = 25631;
    const Part numericInput = {kNumericInputTool, {40, 170}, {140, 215}, IDC_NUMIN_KEYPAD_X, 0};
    const Part messageSwitch = {kMessageSwitchTool, {240, 70}, {340, 115}, IDC_DISPLAY_HORIZONTAL, 0};
    const Part characterInput = {kCharacterInputTool, {240, 170}, {340, 215}, IDC_CHRIN_KEYPAD_X, 0};
    const auto offered = [](HWND page, int control)
    { return (GetWindowLongA(GetDlgItem(page, control), GWL_STYLE) & WS_VISIBLE) != 0; };
    for (const char* model : {"Seva 54", "Rask 40", "Lobi 21", "Brax 13"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        HWND frame = NewProject(program, mainWindow, folder.Path(), model);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(NewBaseScreen(program, frame));
        HWND view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
        for (const Part& part : {numericInput, messageSwitch, characterInput})
        {
            Choose(frame, part.tool);
            Settle(view);
            Drag(view, part.from, part.to);
            Settle(view);
        }
        OnPage(program, view, numericInput, IDCANCEL,
               [&offered](HWND page)
               {
                   EXPECT_TRUE(offered(page, IDC_NUMIN_KEYPAD_X)) << "the keypad's corner";
                   EXPECT_FALSE(offered(page, IDC_NUMIN_STANDARD_POSITION)) << "the standard-position box";
               });
        OnPage(program, view, messageSwitch, IDCANCEL,
               [&offered](HWND page)
               {
                   EXPECT_TRUE(offered(page, IDC_DISPLAY_HORIZONTAL)) << "the alignment";
                   EXPECT_FALSE(offered(page, IDC_DISPLAY_PLACEMENT)) << "the fixed placement";
               });
        OnPage(program, view, characterInput, IDCANCEL,
               [&offered](HWND page)
               {
                   EXPECT_TRUE(offered(page, IDC_CHRIN_KEYPAD_X)) << "the keypad's corner";
                   EXPECT_FALSE(offered(page, IDC_CHRIN_AUTO_POSITION)) << "the standard-position box";
               });
        ExitCleanly(program, frame, IDNO);
    }
}

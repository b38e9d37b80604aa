// Values set on a part's sheet that OK or a save lost, each tried where it was met and in one other
// series: a screen button's input operation comes back after a restart; the numeric input's Format
// page offers no own address, which its screen file record cannot keep.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "RemoteControls.h"

namespace PartSheetValuesProgramTests
{
constexpr WPARAM kScreenButtonTool = 25620;
constexpr WPARAM kNumericInputTool = 32852;
constexpr int kExtraButton = 100;

struct Part
{
    WPARAM tool;
    POINT from, to;
    int pageControl; // a control that only the page of the value has
};

const Part kScreenButton = {kScreenButtonTool, {240, 70}, {340, 115}, IDC_OPTIONS_INPUT};
const Part kNumericInput = {kNumericInputTool, {40, 170}, {140, 215}, IDC_INFMT_SECOND_COLOUR};

struct SeriesProject
{
    const char* model;
    const char* fileEnding;
};
} // namespace PartSheetValuesProgramTests

class PartSheetValuesProgramTest : public SevaProjectTest
{
protected:
    using Part = PartSheetValuesProgramTests::Part;

    static void Place(HWND frame, HWND view, const Part& part)
    {
        Choose(frame, part.tool);
        Settle(view);
        Drag(view, part.from, part.to);
        Settle(view);
    }

    // The part's sheet on the page of the value (in the detail view where the simple one lacks it), the
    // step done there and the sheet closed with the button; a question OK asks is answered No.
    template <typename Step>
    static void OnPage(ProgramUnderTest& program, HWND view, const Part& part, int closeWith, Step step)
    {
        const POINT inside = {(part.from.x + part.to.x) / 2, (part.from.y + part.to.y) / 2};
        HWND sheet = SheetOpenedAt(program, view, inside);
        ASSERT_NE(nullptr, sheet) << part.tool;
        HWND page = RemoteControls::ShowPageWith(sheet, part.pageControl);
        if (page == nullptr)
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, PartSheetValuesProgramTests::kExtraButton));
            ProgramUnderTest::WaitUntil(
                [&] { return (page = RemoteControls::ShowPageWith(sheet, part.pageControl)) != nullptr; },
                kDialogLimit);
        }
        ASSERT_NE(nullptr, page) << part.tool;
        step(page);
        EXPECT_TRUE(DialogDriver::PressButton(sheet, closeWith));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND box = program.FindDialog();
                if (box != nullptr && box != sheet && IsWindow(sheet))
                    MessageBoxAnswerer::AnswerWindow(box, IDNO);
                return !IsWindow(sheet);
            },
            kDialogLimit))
            << closeWith << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    static bool IsChecked(HWND page, int control)
    {
        return SendMessageA(GetDlgItem(page, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    static bool Offered(HWND page, int control)
    {
        return (GetWindowLongA(GetDlgItem(page, control), GWL_STYLE) & WS_VISIBLE) != 0;
    }
};

// The screen button's input operation ticked on its Options page, OK, saved: after a restart the box is
// ticked again.
TEST_F(PartSheetValuesProgramTest, TheScreenButtonsInputOperationShowsAgainAfterARestart)
{
    using namespace PartSheetValuesProgramTests;
    const SeriesProject models[] = {{"Cimo 16", ".CMO"}, {"Seva 54", ".SVA"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
            Place(frame, view, kScreenButton);
            OnPage(program, view, kScreenButton, IDOK,
                   [](HWND page)
                   {
                       ASSERT_FALSE(IsChecked(page, IDC_OPTIONS_INPUT)) << "a new button's input operation";
                       ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_OPTIONS_INPUT), kDialogLimit));
                   });
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }

        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
        OnPage(program, view, kScreenButton, IDCANCEL,
               [](HWND page) { EXPECT_TRUE(IsChecked(page, IDC_OPTIONS_INPUT)) << "the input operation"; });
        ExitCleanly(program, frame);
    }
}

// The numeric input's Format page in the detail view shows its extra flag and no own address, which the
// numeric input's screen file record has no word for; the character input's page still offers its own.
TEST_F(PartSheetValuesProgramTest, TheNumericInputsFormatPageOffersNoOwnAddress)
{
    using namespace PartSheetValuesProgramTests;
    for (const char* model : {"Lobi 21", "Seva 54"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
        Place(frame, view, kNumericInput);
        OnPage(program, view, kNumericInput, IDCANCEL,
               [](HWND page)
               {
                   HWND sheet = GetParent(page);
                   EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
                   EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Offered(page, IDC_INFMT_EXTRA_FLAG); },
                                                           kDialogLimit))
                       << "the detail view's extra flag";
                   for (int control : {IDC_INFMT_OWN_ADDRESS_USED, IDC_INFMT_OWN_ADDRESS, IDC_INFMT_OWN_ADDRESS_BROWSE})
                       EXPECT_FALSE(Offered(page, control)) << control;
               });
        ExitCleanly(program, frame, IDNO);
    }
}

// The display parts' sheets in the installed program. A video display's third and fourth sources, chosen
// on its General page, show again after OK and after a save and a restart (Seva 54, the one panel with the
// part: a save of the other models' projects leaves it out). The picture display's View page of the
// older series offers no frame check in the detail view: their screen files set its bit on every save,
// so an unticked check came back ticked.
#include "SevaProjectTest.h"

#include <memory>

#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "RemoteControls.h"

namespace DisplaySheetValuesProgramTests
{
constexpr int kExtraButton = 100;
constexpr WPARAM kVideoDisplayTool = 32829;
constexpr WPARAM kPictureDisplayTool = 25629;
constexpr POINT kFrom = {20, 20};
constexpr POINT kTo = {200, 90};
constexpr int kSources[4] = {IDC_VIDEOGEN_SOURCE_1, IDC_VIDEOGEN_SOURCE_2, IDC_VIDEOGEN_SOURCE_3,
                             IDC_VIDEOGEN_SOURCE_4};
} // namespace DisplaySheetValuesProgramTests

class DisplaySheetValuesProgramTest : public SevaProjectTest
{
protected:
    static POINT Inside() { return Between(DisplaySheetValuesProgramTests::kFrom, DisplaySheetValuesProgramTests::kTo); }

    // The source (1 to 4) the video display's General page shows ticked, its sheet left with Cancel; 0
    // when none is, -1 when the sheet or the page does not show.
    static int ShownSource(ProgramUnderTest& program, HWND view)
    {
        using namespace DisplaySheetValuesProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Inside());
        if (sheet == nullptr)
            return -1;
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_VIDEOGEN_SOURCE_1);
        int shown = general != nullptr ? 0 : -1;
        for (int i = 0; i < 4 && general != nullptr; ++i)
            if (SendMessageA(GetDlgItem(general, kSources[i]), BM_GETCHECK, 0, 0) == BST_CHECKED)
                shown = i + 1;
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // The source ticked on the video display's General page, OK.
    static void ChooseSource(ProgramUnderTest& program, HWND view, int source)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside());
        ASSERT_NE(nullptr, sheet) << "the video display's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_VIDEOGEN_SOURCE_1);
        ASSERT_NE(nullptr, general);
        ASSERT_TRUE(RemoteControls::Tick(
            GetDlgItem(general, DisplaySheetValuesProgramTests::kSources[source - 1]), kDialogLimit));
        CloseSheet(program, sheet, IDOK);
    }

};

TEST_F(DisplaySheetValuesProgramTest, AVideoDisplaysThirdAndFourthSourcesShowAgainAfterARestart)
{
    using namespace DisplaySheetValuesProgramTests;
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + ".SVA");
    std::unique_ptr<ProgramUnderTest> program = std::make_unique<ProgramUnderTest>();
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(*program, folder.Path(), "Seva 54", frame, view));
    DrawWithTool(frame, view, kVideoDisplayTool, kFrom, kTo);
    for (int source : {3, 4})
    {
        SCOPED_TRACE(source);
        ASSERT_NO_FATAL_FAILURE(ChooseSource(*program, view, source));
        EXPECT_EQ(source, ShownSource(*program, view)) << "after OK";
        EXPECT_TRUE(SaveUntilWritten(*program, frame, projectFile)) << "the project file is written";
        ExitCleanly(*program, frame);
        program.reset();
        program = std::make_unique<ProgramUnderTest>();
        ASSERT_NO_FATAL_FAILURE(ReopenedScreen(*program, projectFile, frame, view));
        EXPECT_EQ(source, ShownSource(*program, view)) << "after a restart";
    }
    ExitCleanly(*program, frame);
}

TEST_F(DisplaySheetValuesProgramTest, TheOlderSeriesPictureDisplayOffersNoFrameCheckInTheDetailView)
{
    using namespace DisplaySheetValuesProgramTests;
    for (const char* model : {"Lobi 21", "Mivo 19"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
        DrawWithTool(frame, view, kPictureDisplayTool, kFrom, kTo);
        HWND sheet = SheetOpenedAt(program, view, Inside());
        ASSERT_NE(nullptr, sheet) << "the picture display's sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_PICVIEW_VIEW_FLAG);
        ASSERT_NE(nullptr, page) << "the View page";
        HWND check = GetDlgItem(page, IDC_PICVIEW_VIEW_FLAG);
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
        Settle(page);
        // the page shows its detail view's controls when it is shown again
        RemoteControls::ShowPageWith(sheet, IDC_PICDISP_ADDRESS);
        RemoteControls::ShowPageWith(sheet, IDC_PICVIEW_VIEW_FLAG);
        EXPECT_FALSE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(check) != FALSE; }, kDialogLimit))
            << "the frame check";
        CloseSheet(program, sheet, IDCANCEL);
        ExitCleanly(program, frame, IDNO);
    }
}

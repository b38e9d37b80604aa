// The pie chart's General page lists the data types the series' screen files keep: Seva's keep the real
// type beside the four whole-number ones, Rask's the four alone, so a real type chosen there would come
// back as another after a save.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "RemoteControls.h"

namespace PieChartDataTypesProgramTests
{
constexpr WPARAM kPieChartTool = 25636;
constexpr POINT kFrom = {20, 20};
constexpr POINT kTo = {120, 120};
} // namespace PieChartDataTypesProgramTests

class PieChartDataTypesProgramTest : public SevaProjectTest
{
};

TEST_F(PieChartDataTypesProgramTest, TheGeneralPageListsOnlyTheDataTypesTheSeriesFilesKeep)
{
    using namespace PieChartDataTypesProgramTests;
    const struct
    {
        const char* model;
        LRESULT types;
    } models[] = {{"Seva 54", 5}, {"Rask 40", 4}};
    for (const auto& m : models)
    {
        SCOPED_TRACE(m.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), m.model, frame, view));
        DrawWithTool(frame, view, kPieChartTool, kFrom, kTo);
        HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
        ASSERT_NE(nullptr, sheet) << "the pie chart's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_PIEGEN_DATA_TYPE);
        ASSERT_NE(nullptr, general) << "the General page";
        EXPECT_EQ(m.types, SendMessageA(GetDlgItem(general, IDC_PIEGEN_DATA_TYPE), CB_GETCOUNT, 0, 0));
        CloseSheet(program, sheet, IDCANCEL);
        ExitCleanly(program, frame, IDNO);
    }
}

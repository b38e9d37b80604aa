// A button's label in a panel font sized in points, its size set on the registered-text page: the font
// and the size come back after OK and after a save and a restart (the size came back as 8 after the
// restart), in two Seva models, the one series whose fonts have point sizes.
#include "ButtonSheetValuesProgramTest.h"

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"

namespace ButtonLabelPointSizeProgramTests
{
// A font of the list sized in points, and a size other than the page's first 8.
constexpr char kPointSizedFont[] = "Times New Roman 16";
constexpr char kPointSize[] = "36";
} // namespace ButtonLabelPointSizeProgramTests

TEST_F(ButtonSheetValuesProgramTest, AButtonLabelsPointSizeShowsAgainAfterARestart)
{
    using namespace ButtonLabelPointSizeProgramTests;
    const auto shown = [](HWND page, int control)
    { return (GetWindowLongA(GetDlgItem(page, control), GWL_STYLE) & WS_VISIBLE) != 0; };
    for (const SeriesProject& series : {SeriesProject{"Seva 52", ".SVA"}, SeriesProject{"Seva 54", ".SVA"}})
    {
        SCOPED_TRACE(series.model);
        KeptAfterARestart(
            series, ButtonSheetValuesProgramTests::kBitButtonTool, IDC_REGTEXT_FONT,
            [&](ProgramUnderTest&, HWND page)
            {
                ASSERT_NO_FATAL_FAILURE(AddressTyped(page, IDC_REGTEXT_FONT));
                const LRESULT listed = SendDlgItemMessageA(page, IDC_REGTEXT_FONT, CB_FINDSTRINGEXACT,
                                                           static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(kPointSizedFont));
                ASSERT_NE(CB_ERR, listed) << "the font list offers " << kPointSizedFont;
                SendDlgItemMessageA(page, IDC_REGTEXT_FONT, CB_SETCURSEL, static_cast<WPARAM>(listed), 0);
                RemoteControls::Notify(page, IDC_REGTEXT_FONT, CBN_SELCHANGE);
                ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return shown(page, IDC_REGTEXT_POINT_SIZE); },
                                                        kDialogLimit))
                    << "the point size is offered for the font";
                EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_REGTEXT_POINT_SIZE, kPointSize));
            },
            [&](HWND page, const char* when)
            {
                EXPECT_EQ(kPointSizedFont, Text(page, IDC_REGTEXT_FONT)) << when;
                EXPECT_TRUE(shown(page, IDC_REGTEXT_POINT_SIZE)) << when;
                EXPECT_EQ(kPointSize, Text(page, IDC_REGTEXT_POINT_SIZE)) << when;
            });
    }
}

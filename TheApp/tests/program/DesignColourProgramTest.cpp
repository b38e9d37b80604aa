// A pilot lamp's View page in the installed program: in its own design, whose shapes take the part's
// colours, the colour buttons are offered and a colour chosen there comes back after a save and a new
// start; in the library's "cell" design, whose shapes take none, the design chooser's choice leaves
// them disabled, as a value no file keeps is not offered. In a colour model of the newer and of two older
// series, and in the monochrome Rask, Cimo and Brax models, whose palettes hold black and white.
#include "ColourButtonDriver.h"

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaPartDesignDialogIds.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "RemoteControls.h"

namespace DesignColourProgramTests
{
// The tool box's lamps page and its lamp tool; the lamp's rectangle on the screen.
constexpr int kLampsPage = 3;
constexpr int kLampRow = 0;
constexpr POINT kDragFrom = {20, 20};
constexpr POINT kDragTo = {100, 80};
constexpr POINT kLampMiddle = {60, 50};
// The potentiometer's tool and its rectangle on the screen.
constexpr WPARAM kPotentiometerTool = 32777;
constexpr POINT kPotentiometerFrom = {200, 120};
constexpr POINT kPotentiometerTo = {290, 210};
constexpr POINT kPotentiometerInside = {245, 165};
// The lamp's General page's bit mode and its address, which OK asks for.
constexpr int kLampBitMode = 2253;
constexpr int kLampBitAddress = 2254;
// The Trigger page's condition address, which OK asks for too.
constexpr int kTriggerAddress = 1005;
// A model, its project file's ending and the palette cell chosen for the OFF colour: a colour model's
// colour 009, a monochrome model's black swatch; neither is the design's own OFF colour.
struct ModelCase
{
    const char* model;
    const char* fileEnding;
    int paletteCell;
    uint32_t shown; // the cell's colour on the button
};
const ModelCase kModels[] = {{"Seva 52", ".SVA", IDC_PALETTE_FIRST_CELL + 9, 0xFF0000},
                             {"Lobi 21", ".LBO", IDC_PALETTE_FIRST_CELL + 9, 0xFF0000},
                             {"Rask 40", ".RSK", IDC_SWATCH_SWATCH_FIRST, 0x000000},
                             {"Cimo 15", ".CMO", IDC_SWATCH_SWATCH_FIRST, 0x000000},
                             {"Cimo 16", ".CMO", IDC_PALETTE_FIRST_CELL + 9, 0xFF0000},
                             {"Brax 13", ".BRX", IDC_SWATCH_SWATCH_FIRST, 0x000000}};
// The lamp library's first category's third design, whose shapes take no colour of the part.
constexpr int kCellDesignRow = 2;
constexpr int kColourButtons[] = {IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_PATTERN,
                                  IDC_VIEW_ON_COLOUR1,  IDC_VIEW_ON_COLOUR2,  IDC_VIEW_ON_PATTERN};
} // namespace DesignColourProgramTests

class DesignColourProgramTest : public ColourButtonDriver
{
protected:
    // Which of the colour and pattern buttons are enabled, one character each.
    static std::string Offered(HWND page)
    {
        std::string offered;
        for (int id : DesignColourProgramTests::kColourButtons)
            offered += IsWindowEnabled(GetDlgItem(page, id)) ? "1" : "0";
        return offered;
    }

    // The colour most of a button's pixels show.
    static uint32_t ShownColour(HWND button) { return MostShown(ShownPixels(button)); }

    // The part's sheet opened by a double click, shown on its View page; null when it does not show.
    static HWND ViewPageAt(ProgramUnderTest& program, HWND view, POINT point)
    {
        HWND sheet = SheetOpenedAt(program, view, point);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_VIEW_PREVIEW) : nullptr;
    }

    static HWND LampViewPage(ProgramUnderTest& program, HWND view)
    {
        return ViewPageAt(program, view, DesignColourProgramTests::kLampMiddle);
    }

    // The OFF colour 1 button, once it shows the design's own colour, given the model's palette cell;
    // false when it showed the cell's colour already, the palette did not show or the button did not
    // take the colour.
    static bool ChooseOffColour(ProgramUnderTest& program, HWND page,
                                const DesignColourProgramTests::ModelCase& model)
    {
        HWND button = GetDlgItem(page, IDC_VIEW_OFF_COLOUR1);
        if (!ProgramUnderTest::WaitUntil([&] { return ShownColour(button) != model.shown; }, kDialogLimit))
            return false;
        return ClickPaletteCell(program, page, model.paletteCell) && ShowsOffColour(page, model.shown);
    }

    // The OFF colour 1 button shows the colour, once painted.
    static bool ShowsOffColour(HWND page, uint32_t colour)
    {
        return ProgramUnderTest::WaitUntil(
            [&] { return ShownColour(GetDlgItem(page, IDC_VIEW_OFF_COLOUR1)) == colour; }, kDialogLimit);
    }

    // The OFF colour 1 button's palette, the cell clicked; false when it did not close.
    static bool ClickPaletteCell(ProgramUnderTest& program, HWND page, int cell)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(GetDlgItem(page, IDC_VIEW_OFF_COLOUR1), BM_CLICK, 0, 0);
        HWND palette = NewWindowWith(program, open, cell);
        if (palette == nullptr)
            return false;
        PostMessageA(GetDlgItem(palette, cell), BM_CLICK, 0, 0);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit);
    }

    // The design chooser opened from the page, the design of the row chosen with OK; false when the
    // chooser did not show or close.
    static bool ChooseDesign(ProgramUnderTest& program, HWND page, int row)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(GetDlgItem(page, IDC_VIEW_CHOOSE), BM_CLICK, 0, 0);
        HWND chooser = NewWindowWith(program, open, IDC_PARTDESIGN_LIST);
        if (chooser == nullptr)
            return false;
        HWND list = GetDlgItem(chooser, IDC_PARTDESIGN_LIST);
        if (!ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) > row; }, kDialogLimit) ||
            !RemoteControls::SelectListViewRow(list, row))
            return false;

        if (!DialogDriver::PressButton(chooser, IDOK) ||
            !ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit))
            return false;
        // answered once the page has taken the chosen design
        SendMessageA(page, WM_NULL, 0, 0);
        return true;
    }

    // A pilot lamp dragged out from the tool box, its own design's colours all offered, the OFF colour
    // chosen, the bit and trigger addresses OK asks for given; OK.
    void PlaceALampInItsOffColour(OpenScreen& screen, const DesignColourProgramTests::ModelCase& series)
    {
        using namespace DesignColourProgramTests;
        ASSERT_TRUE(ArmTool(screen.frame, kLampsPage, kLampRow));
        Drag(screen.view, kDragFrom, kDragTo);
        Settle(screen.view);
        HWND page = LampViewPage(screen.program, screen.view);
        ASSERT_NE(nullptr, page) << "the lamp's View page";
        EXPECT_EQ("111111", Offered(page)) << "the lamp's own design";
        ASSERT_TRUE(ChooseOffColour(screen.program, page, series))
            << "the palette's colour shows on the button";
        HWND general = RemoteControls::ShowPageWith(GetParent(page), kLampBitAddress);
        ASSERT_NE(nullptr, general) << "the lamp's address";
        SendMessageA(GetDlgItem(general, kLampBitMode), BM_CLICK, 0, 0);
        EXPECT_TRUE(DialogDriver::SetControlText(general, kLampBitAddress, "X0140"));
        HWND trigger = RemoteControls::ShowPageWith(GetParent(page), kTriggerAddress);
        ASSERT_NE(nullptr, trigger) << "the lamp's trigger condition";
        EXPECT_TRUE(DialogDriver::SetControlText(trigger, kTriggerAddress, "X0141"));
        CloseSheet(screen.program, GetParent(page), IDOK);
    }
};

// The lamp's own design offers every colour button and keeps the OFF colour chosen there through OK, a
// save and a new start; the cell design chosen in the design chooser offers none.
TEST_F(DesignColourProgramTest, OnlyADesignWhoseShapesTakeTheColoursOffersThemAndItsColourIsKept)
{
    using namespace DesignColourProgramTests;
    SetSaveAndReopenRows(
        kModels,
        [&](OpenScreen& screen, const ModelCase& series)
        {
            ASSERT_NO_FATAL_FAILURE(PlaceALampInItsOffColour(screen, series));
            HWND page = LampViewPage(screen.program, screen.view);
            ASSERT_NE(nullptr, page) << "the lamp's View page after OK";
            EXPECT_TRUE(ShowsOffColour(page, series.shown)) << "after OK";
            ASSERT_TRUE(ChooseDesign(screen.program, page, kCellDesignRow)) << "the design chooser";
            EXPECT_EQ("000000", Offered(page)) << "the cell design";
            CloseSheet(screen.program, GetParent(page), IDCANCEL);
        },
        [&](OpenScreen& screen, const ModelCase& series)
        {
            HWND page = LampViewPage(screen.program, screen.view);
            ASSERT_NE(nullptr, page) << "the lamp's View page after a restart";
            EXPECT_EQ("111111", Offered(page)) << "after a restart";
            EXPECT_TRUE(ShowsOffColour(page, series.shown)) << "after a restart";
            CloseSheet(screen.program, GetParent(page), IDCANCEL);
        });
}

// A potentiometer keeps its OFF colours in its design's list layer, whose shapes take them: its View
// page offers them, and the colour chosen there comes back after OK and after a save and a new start.
TEST_F(DesignColourProgramTest, APotentiometersOffColourIsOfferedAndKeptAfterARestart)
{
    using namespace DesignColourProgramTests;
    SetSaveAndReopenRows(
        std::vector<ModelCase>{kModels[0], kModels[1]},
        [&](OpenScreen& screen, const ModelCase& series)
        {
            DrawWithTool(screen.frame, screen.view, kPotentiometerTool, kPotentiometerFrom, kPotentiometerTo);
            HWND page = ViewPageAt(screen.program, screen.view, kPotentiometerInside);
            ASSERT_NE(nullptr, page) << "the potentiometer's View page";
            EXPECT_EQ("111", Offered(page).substr(0, 3)) << "the OFF colours";
            ASSERT_TRUE(ChooseOffColour(screen.program, page, series))
                << "the palette's colour shows on the button";
            HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_POT_ADDRESS);
            ASSERT_NE(nullptr, general) << "the potentiometer's address";
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_POT_ADDRESS, "D00202"));
            CloseSheet(screen.program, GetParent(page), IDOK);
            page = ViewPageAt(screen.program, screen.view, kPotentiometerInside);
            ASSERT_NE(nullptr, page) << "the View page after OK";
            EXPECT_TRUE(ShowsOffColour(page, series.shown)) << "after OK";
            CloseSheet(screen.program, GetParent(page), IDCANCEL);
        },
        [&](OpenScreen& screen, const ModelCase& series)
        {
            HWND page = ViewPageAt(screen.program, screen.view, kPotentiometerInside);
            ASSERT_NE(nullptr, page) << "the View page after a restart";
            EXPECT_TRUE(ShowsOffColour(page, series.shown)) << "after a restart";
            CloseSheet(screen.program, GetParent(page), IDCANCEL);
        });
}

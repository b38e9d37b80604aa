// A multi-state lamp's state colour set on its State page: Value0's colour 1 chosen in the state
// dialog's palette, OK, saved; after an exit and a new start the page shows the same colour, in a
// project of each series where it was lost.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "RemoteControls.h"

namespace LampStateColourProgramTests
{
constexpr WPARAM kMultiLampTool = 32947;
// placed with a click, at its kind's size from the point
constexpr POINT kPlace = {40, 70};
constexpr POINT kInside = {55, 85};
// the grid's Value0 row (below the default state's) and its colour 1 column
constexpr int kValue0Row = 1;
constexpr int kColour1Column = 3;
// the palette's colour 009, neither a new state's colour nor its design's default
constexpr int kChosenColour = 9;

} // namespace LampStateColourProgramTests

class LampStateColourProgramTest : public SetAndReopenTest
{
protected:
    static std::string ShownColour1(HWND page)
    {
        using namespace LampStateColourProgramTests;
        return RemoteControls::ListViewText(GetDlgItem(page, IDC_MLSTATE_LIST), kValue0Row, kColour1Column);
    }

    // Value0's row edited in the state dialog: its colour 1 button opens the palette, the colour's cell
    // is clicked, the dialog left with OK. False when a dialog does not show or close.
    static bool ChooseValue0Colour1(ProgramUnderTest& program, HWND page)
    {
        using namespace LampStateColourProgramTests;
        RemoteControls::ClickListViewRow(GetDlgItem(page, IDC_MLSTATE_LIST), kValue0Row);
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MLSTATE_EDIT, BN_CLICKED), 0);
        HWND state = NewWindowWith(program, open, IDC_STATEDLG_COLOUR1);
        if (state == nullptr)
            return false;
        const std::vector<HWND> withState = program.TopLevelWindows();
        PostMessageA(GetDlgItem(state, IDC_STATEDLG_COLOUR1), BM_CLICK, 0, 0);
        HWND palette = NewWindowWith(program, withState, IDC_PALETTE_FIRST_CELL + kChosenColour);
        if (palette == nullptr)
            return false;
        PostMessageA(GetDlgItem(palette, IDC_PALETTE_FIRST_CELL + kChosenColour), BM_CLICK, 0, 0);
        if (!ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit))
            return false;
        return DialogDriver::PressButton(state, IDOK) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(state); }, kDialogLimit);
    }

    // The lamp's sheet on its State page, the step done there, the sheet closed with the button; a
    // question OK asks is answered No.
    template <typename Step>
    static void OnStatePage(ProgramUnderTest& program, HWND view, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, LampStateColourProgramTests::kInside);
        ASSERT_NE(nullptr, sheet) << "the lamp's sheet";
        // the Text page has a label of the State list's id
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_MLSTATE_LIST, WC_LISTVIEWA);
        ASSERT_NE(nullptr, page) << "the State page";
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    // Value0's colour 1 chosen on the State page (kept in `chosen`), and the address OK asks for.
    static void ChooseColourAndAddress(ProgramUnderTest& program, HWND page, std::string& chosen)
    {
        const std::string before = ShownColour1(page);
        ASSERT_TRUE(ChooseValue0Colour1(program, page)) << "the state and palette dialogs";
        chosen = ShownColour1(page);
        EXPECT_NE(before, chosen) << "the chosen colour differs from a new state's";
        HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_MLAMP_ADDRESS);
        ASSERT_NE(nullptr, general) << "the lamp's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_MLAMP_ADDRESS, "D00100"));
    }
};

// Value0's colour 1 chosen, OK: the page shows it after OK and, once saved, after a restart.
TEST_F(LampStateColourProgramTest, AStatesColourChosenOnTheStatePageShowsAgainAfterARestart)
{
    using namespace LampStateColourProgramTests;
    std::string chosen;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Mivo 19", ".MVO"}},
        [&](OpenScreen& screen)
        {
            Choose(screen.frame, kMultiLampTool);
            Settle(screen.view);
            Click(screen.view, kPlace.x, kPlace.y);
            Settle(screen.view);
            OnStatePage(screen.program, screen.view, IDOK,
                        [&](HWND page) { ChooseColourAndAddress(screen.program, page, chosen); });
            OnStatePage(screen.program, screen.view, IDCANCEL,
                        [&](HWND page) { EXPECT_EQ(chosen, ShownColour1(page)) << "after OK"; });
        },
        [&](OpenScreen& screen)
        {
            OnStatePage(screen.program, screen.view, IDCANCEL,
                        [&](HWND page) { EXPECT_EQ(chosen, ShownColour1(page)) << "after a restart"; });
        });
}

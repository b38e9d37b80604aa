// Values of a new project that a save and a new start lost, each tried where it was met and in one
// other series: the host interface driver page's protocol option and the grid setup's form, pitch and
// colour.
#include "ColourButtonDriver.h"

#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "RemoteControls.h"

#include <utility>
#include <vector>

namespace KeptThroughARestartProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr WPARAM kGridSettings = 35127;

// What the grid setup shows.
struct GridShown
{
    bool lines = false;
    std::string pitchX, pitchY;
    uint32_t colour = 0;
    bool operator==(const GridShown& other) const
    {
        return lines == other.lines && pitchX == other.pitchX && pitchY == other.pitchY && colour == other.colour;
    }
};

inline std::ostream& operator<<(std::ostream& out, const GridShown& grid)
{
    return out << (grid.lines ? "lines " : "dots ") << grid.pitchX << " x " << grid.pitchY << " colour "
               << std::hex << grid.colour << std::dec;
}
} // namespace KeptThroughARestartProgramTests

class KeptThroughARestartProgramTest : public ColourButtonDriver
{
protected:
    static void Cancel(HWND dialog)
    {
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // The project settings sheet on its host interface driver page; null when either did not come.
    static HWND HostDriverPage(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        Choose(frame, KeptThroughARestartProgramTests::kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        HWND page = nullptr;
        if (sheet != nullptr)
            ProgramUnderTest::WaitUntil(
                [&] { return (page = RemoteControls::ShowPageWith(sheet, IDC_HIF_OPTION)) != nullptr; }, kDialogLimit);
        return page;
    }

    static bool OptionShownTicked(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        HWND page = HostDriverPage(program, frame, sheet);
        EXPECT_NE(nullptr, page) << "the host interface driver page";
        const bool ticked = page != nullptr && Offered(page, IDC_HIF_OPTION) && Checked(page, IDC_HIF_OPTION);
        if (sheet != nullptr)
            Cancel(sheet);
        return ticked;
    }

    // The colour button's click opens the system's colour dialog: red typed into its red, green and blue
    // boxes, OK.
    static void ChooseRedInTheSystemsDialog(ProgramUnderTest& program, HWND owner, int button)
    {
        constexpr int kRed = 706, kGreen = 707, kBlue = 708;
        const std::vector<HWND> open = program.TopLevelWindows();
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(owner, button));
        HWND colours = NewWindowWith(program, open, kRed);
        ASSERT_NE(nullptr, colours) << "the colour dialog";
        for (const auto& box : {std::pair<int, const char*>{kRed, "255"}, {kGreen, "0"}, {kBlue, "0"}})
        {
            EXPECT_TRUE(DialogDriver::SetControlText(colours, box.first, box.second));
            RemoteControls::Notify(colours, box.first, EN_UPDATE);
        }
        Settle(colours);
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, colours));
    }

    static HWND GridSetup(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, KeptThroughARestartProgramTests::kGridSettings);
        return NextDialog(program, IDC_GRID_PITCH_X);
    }

    static KeptThroughARestartProgramTests::GridShown ShownGrid(HWND dialog)
    {
        KeptThroughARestartProgramTests::GridShown shown;
        shown.lines = Checked(dialog, IDC_GRID_FORM_LINES);
        shown.pitchX = ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_X);
        shown.pitchY = ProgramUnderTest::ControlText(dialog, IDC_GRID_PITCH_Y);
        shown.colour = PaintedColour(GetDlgItem(dialog, IDC_GRID_COLOUR));
        return shown;
    }

    static KeptThroughARestartProgramTests::GridShown GridShownAndCancelled(ProgramUnderTest& program, HWND frame)
    {
        HWND dialog = GridSetup(program, frame);
        if (dialog == nullptr)
        {
            ADD_FAILURE() << "the grid setup";
            return {};
        }
        const auto shown = ShownGrid(dialog);
        Cancel(dialog);
        return shown;
    }
};

// Ticked, kept by OK; after the save and a restart the page showed the host type's default (off) at
// its first opening.
TEST_F(KeptThroughARestartProgramTest, TheHostDriverPagesProtocolOptionIsKept)
{
    SetSaveAndReopen(
        {{"Lobi 21", ".LBO"}, {"Brax 14", ".BRX"}},
        [&](OpenScreen& screen)
        {
            HWND sheet = nullptr;
            HWND page = HostDriverPage(screen.program, screen.frame, sheet);
            ASSERT_NE(nullptr, page) << "the host interface driver page";
            ASSERT_TRUE(Offered(page, IDC_HIF_OPTION)) << "the host type has the option";
            ASSERT_FALSE(Checked(page, IDC_HIF_OPTION)) << "off by the host type's default";
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(page, IDC_HIF_OPTION));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(page, IDC_HIF_OPTION); }, kDialogLimit));
            ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, sheet));
            EXPECT_TRUE(OptionShownTicked(screen.program, screen.frame)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_TRUE(OptionShownTicked(screen.program, screen.frame)) << "after a restart"; });
}

// Lines, a pitch of 16 by 24 and another colour, kept by OK; after the save and a restart they came
// back as the grid-frame manager's dots, 20 by 20, in cyan.
TEST_F(KeptThroughARestartProgramTest, TheGridSetupsFormPitchAndColourAreKept)
{
    using namespace KeptThroughARestartProgramTests;
    GridShown set;
    SetSaveAndReopen(
        {{"Lobi 21", ".LBO"}, {"Seva 54", ".SVA"}},
        [&](OpenScreen& screen)
        {
            HWND dialog = GridSetup(screen.program, screen.frame);
            ASSERT_NE(nullptr, dialog) << "the grid setup";
            const GridShown before = ShownGrid(dialog);
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_GRID_FORM_LINES));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(dialog, IDC_GRID_FORM_LINES); }, kDialogLimit));
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_GRID_PITCH_X, "16"));
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_GRID_PITCH_Y, "24"));
            ASSERT_NO_FATAL_FAILURE(ChooseRedInTheSystemsDialog(screen.program, dialog, IDC_GRID_COLOUR));
            set = ShownGrid(dialog);
            EXPECT_EQ(0xFF0000u, set.colour) << "the button shows the chosen colour";
            EXPECT_FALSE(before == set) << before;
            ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, dialog));
            EXPECT_EQ(set, GridShownAndCancelled(screen.program, screen.frame)) << "after OK";
            EXPECT_EQ((GridShown{true, "16", "24", set.colour}), set);
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(set, GridShownAndCancelled(screen.program, screen.frame)) << "after a restart"; });
}

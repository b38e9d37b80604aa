// A character input's View page in the installed program: colours chosen in its design, then "No
// design" ticked: the greyed colour buttons show what the part keeps without a design, the same after
// OK and after a save and a new start.
#include "ColourButtonDriver.h"

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "RemoteControls.h"

namespace CharacterInputViewProgramTests
{
constexpr WPARAM kCharacterInputTool = 32853;
constexpr POINT kFrom = {220, 20};
constexpr POINT kTo = {340, 80};
// The midpoint of the drag, (220 + 340) / 2 = 280 and (20 + 80) / 2 = 50, so it has to move with
// kFrom and kTo for the sheet to open on the part just drawn.
constexpr POINT kInside = {280, 50};

struct Chosen
{
    int button;
    // An offset from the palette's first cell, not an RGB value: 10 picks the control
    // IDC_PALETTE_FIRST_CELL + 10.
    int colour;
};
// The order matters: Shown and Faces return one entry per row in this order, and the test compares
// entries 0 and 1 as the two design colours.
const Chosen kChosen[] = {{IDC_VIEW_OFF_COLOUR1, 10}, {IDC_VIEW_OFF_COLOUR2, 11}, {IDC_VIEW_PLATE, 15}};
} // namespace CharacterInputViewProgramTests

class CharacterInputViewProgramTest : public ColourButtonDriver
{
protected:
    // The colour most of a button's pixels show.
    static uint32_t ShownColour(HWND button) { return MostShown(ShownPixels(button)); }

    // Null when the sheet does not open or has no such page. On success the sheet stays open, and
    // the caller closes it through the page's parent.
    static HWND ViewPage(ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, CharacterInputViewProgramTests::kInside);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_VIEW_PREVIEW) : nullptr;
    }

    static void ClickMiddle(HWND control)
    {
        RECT area;
        GetClientRect(control, &area);
        RealClick(control, {area.right / 2, area.bottom / 2});
    }

    // The button clicked and, in the palette it opens, the colour's cell; false when it did not close.
    static bool ChooseColour(ProgramUnderTest& program, HWND page, int button, int colour)
    {
        const int cell = IDC_PALETTE_FIRST_CELL + colour;
        // Taken before the click, so that the palette can be told from the windows already open.
        const std::vector<HWND> open = program.TopLevelWindows();
        ClickMiddle(GetDlgItem(page, button));
        HWND palette = NewWindowWith(program, open, cell);
        if (palette == nullptr || !IsWindowEnabled(GetDlgItem(palette, cell)))
            return false;
        ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(palette) != FALSE; }, kDialogLimit);
        ClickMiddle(GetDlgItem(palette, cell));
        // The palette closing by itself is the sign that the cell took the click.
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit);
    }

    // The colours the three buttons show, once painted.
    static std::vector<uint32_t> Shown(HWND page)
    {
        Settle(page);
        std::vector<uint32_t> shown;
        for (const auto& chosen : CharacterInputViewProgramTests::kChosen)
            shown.push_back(ShownColour(GetDlgItem(page, chosen.button)));
        return shown;
    }

    // What the three greyed buttons show: no fill, their colour's number on their face.
    static std::vector<std::vector<uint32_t>> Faces(HWND page)
    {
        Settle(page);
        std::vector<std::vector<uint32_t>> faces;
        // All the pixels are kept, not just the most frequent colour: without a fill, that colour
        // would not tell one number on a face from another.
        for (const auto& chosen : CharacterInputViewProgramTests::kChosen)
            faces.push_back(ShownPixels(GetDlgItem(page, chosen.button)).rgb);
        return faces;
    }

    // Opens the sheet afresh and leaves it with Cancel, so the check itself changes nothing in the
    // project. The faces must have one entry per row of kChosen, in that order, and must match
    // pixel for pixel.
    static void ExpectNoDesignShowing(ProgramUnderTest& program, HWND view,
                                      const std::vector<std::vector<uint32_t>>& faces, const char* when)
    {
        HWND page = ViewPage(program, view);
        ASSERT_NE(nullptr, page) << "the View page " << when;
        EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(page, IDC_VIEW_KIND_NONE), BM_GETCHECK, 0, 0)) << when;
        const std::vector<std::vector<uint32_t>> shown = Faces(page);
        for (size_t i = 0; i < faces.size(); ++i)
            EXPECT_TRUE(shown[i] == faces[i])
                << "button " << CharacterInputViewProgramTests::kChosen[i].button
                << " shows what it showed when No design was ticked, " << when;
        CloseSheet(program, GetParent(page), IDCANCEL);
    }
};

TEST_F(CharacterInputViewProgramTest, NoDesignShowsWhatThePartKeeps)
{
    using namespace CharacterInputViewProgramTests;
    // Declared outside both steps because the first fills it and the second, after the restart,
    // compares against it.
    std::vector<std::vector<uint32_t>> faces;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Seva 52", ".SVA"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kCharacterInputTool, kFrom, kTo);
            // Drawing the part may bring up a question; it is answered No where there is such a
            // button, otherwise OK.
            if (HWND question = screen.program.FindDialog())
                DialogDriver::PressButton(question, GetDlgItem(question, IDNO) != nullptr ? IDNO : IDOK);
            HWND page = ViewPage(screen.program, screen.view);
            ASSERT_NE(nullptr, page) << "the character input's View page";
            // the default design takes the two colours, not the plate
            for (const Chosen& chosen : kChosen)
                if (IsWindowEnabled(GetDlgItem(page, chosen.button)))
                {
                    ASSERT_TRUE(ChooseColour(screen.program, page, chosen.button, chosen.colour))
                        << "colour " << chosen.colour;
                }
            const std::vector<uint32_t> colours = Shown(page);
            // Entries 0 and 1 were given colours 10 and 11, so equal values would mean that the
            // choices do not show. The plate is left out, as its button may have been skipped.
            EXPECT_NE(colours[0], colours[1]) << "two colours chosen";
            HWND none = GetDlgItem(page, IDC_VIEW_KIND_NONE);
            ASSERT_TRUE(IsWindowVisible(none) && IsWindowEnabled(none)) << "No design offered";
            RECT box;
            GetClientRect(none, &box);
            // Clicked near the left edge at half height, where such a button normally draws its
            // mark: a box 20 high is clicked at (5, 10).
            RealClick(none, {5, box.bottom / 2});
            ASSERT_EQ(BST_CHECKED, SendMessageA(none, BM_GETCHECK, 0, 0));
            // The reference for both later checks, read while the View page is still in front and
            // before OK can alter anything.
            faces = Faces(page);
            HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_CHRIN_ADDRESS);
            ASSERT_NE(nullptr, general) << "the address OK asks for";
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_CHRIN_ADDRESS, "D00100"));
            CloseSheet(screen.program, GetParent(page), IDOK);
            // Checked before the save as well, so a value lost on OK can be told from one lost in
            // the project file.
            ExpectNoDesignShowing(screen.program, screen.view, faces, "after OK");
        },
        [&](OpenScreen& screen)
        { ExpectNoDesignShowing(screen.program, screen.view, faces, "after a restart"); });
}

// A selector switch's positions given their addresses and texts in the notch dialog of the installed
// program, in a new project of the newer formats and of the older list. A position writes a bit: the
// dialog says so for a whole word and refuses an input (which is only read) as an address that cannot be
// used, takes an output and a word's bit, and after OK, a save, an exit and a new start the switch's
// sheet shows each position's address and text again, and the Options page's input operation ticked.
// The second position is edited on the row a click on the list selected.
#include "NotchDialogDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace SelectorSwitchPositionProgramTests
{
constexpr WPARAM kSelectorSwitchTool = 25623;
constexpr POINT kFrom = {60, 60};
constexpr POINT kTo = {160, 120};
constexpr POINT kInside = {110, 90};

// A position as the notch dialog gets it: the address typed and the label text.
struct Position
{
    const char* address;
    const char* text;
};
const Position kPositions[] = {{"Y0100", "LOW"}, {"D00230.05", "HIGH"}};

// A position as the switch's notch list shows it: the address column and the label column.
struct ShownPosition
{
    std::string address;
    std::string text;
    bool operator==(const ShownPosition& other) const { return address == other.address && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const ShownPosition& shown)
{
    return out << shown.address << " '" << shown.text << "'";
}

} // namespace SelectorSwitchPositionProgramTests

class SelectorSwitchPositionProgramTest : public NotchDialogDriver
{
protected:
    using Position = SelectorSwitchPositionProgramTests::Position;
    using ShownPosition = SelectorSwitchPositionProgramTests::ShownPosition;

    // The position's text and address set in the open notch dialog, OK; false when the dialog did not
    // take them.
    static bool TakePosition(ProgramUnderTest& program, HWND dialog, const Position& position)
    {
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_STATEDLG_EDIT_TEXT, position.text));
        EXPECT_EQ("", OkWithAddress(program, dialog, position.address)) << position.address;
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    static HWND GeneralPage(HWND sheet) { return RemoteControls::ShowPageWith(sheet, IDC_SELSW_NOTCHES); }

    // The Options page, which the sheet's detail view shows where the simple one lacks it.
    static HWND OptionsPage(HWND sheet)
    {
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_OPTIONS_INPUT);
        if (page != nullptr)
            return page;
        constexpr int kExtraButton = 100;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton));
        ProgramUnderTest::WaitUntil(
            [&] { return (page = RemoteControls::ShowPageWith(sheet, IDC_OPTIONS_INPUT)) != nullptr; }, kDialogLimit);
        return page;
    }
    static bool InputOperationTicked(HWND page)
    {
        return SendMessageA(GetDlgItem(page, IDC_OPTIONS_INPUT), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A click on the row's text as a user gives it; the row is then the list's selected row.
    static void ClickRow(HWND list, int row)
    {
        RemoteControls::ClickListViewRow(list, row);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(list) == row; }, kDialogLimit))
            << "a click on row " << row << " selects it, not row " << SelectedRowOf(list);
    }

    // What the switch's sheet shows of its positions, the sheet left with Cancel.
    static std::vector<ShownPosition> ShownPositions(ProgramUnderTest& program, HWND view)
    {
        std::vector<ShownPosition> shown;
        HWND sheet = SheetOpenedAt(program, view, SelectorSwitchPositionProgramTests::kInside);
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "the selector switch's sheet";
            return shown;
        }
        if (HWND general = GeneralPage(sheet))
        {
            HWND list = GetDlgItem(general, IDC_SELSW_NOTCHES);
            for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
                shown.push_back({RemoteControls::ListViewText(list, row, 1), RemoteControls::ListViewText(list, row, 2)});
        }
        Close(program, sheet, IDCANCEL);
        return shown;
    }

    static void Close(ProgramUnderTest& program, HWND sheet, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // A selector switch drawn, its two positions set in the notch dialog (a word and an input refused on
    // the way), its input operation ticked; OK.
    void SetPositionsAndInputOperation(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace SelectorSwitchPositionProgramTests;
        Choose(frame, kSelectorSwitchTool);
        Settle(view);
        Drag(view, kFrom, kTo);
        Settle(view);
        HWND sheet = SheetOpenedAt(program, view, kInside);
        ASSERT_NE(nullptr, sheet) << "the selector switch's sheet";
        HWND general = GeneralPage(sheet);
        ASSERT_NE(nullptr, general) << "its General page";
        HWND list = GetDlgItem(general, IDC_SELSW_NOTCHES);
        for (int row = 0; row < 2; ++row)
        {
            if (row == 1)
            {
                // the edit moved the selection on; a click takes it back, and another to the row
                ClickRow(list, 0);
                ClickRow(list, 1);
            }
            HWND dialog = OpenNotchDialog(program, general, row);
            ASSERT_NE(nullptr, dialog) << "the notch dialog of row " << row;
            if (row == 0)
            {
                EXPECT_EQ(m_texts.MessageText(TXT_MSG_BROWSER_BIT_REQUIRED),
                          OkWithAddress(program, dialog, "D00230"))
                    << "a whole word";
                EXPECT_EQ(m_texts.MessageText(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED),
                          OkWithAddress(program, dialog, "X0100"))
                    << "an input, which is only read";
            }
            ASSERT_TRUE(TakePosition(program, dialog, kPositions[row])) << kPositions[row].address;
        }
        HWND options = OptionsPage(sheet);
        ASSERT_NE(nullptr, options) << "its Options page";
        ASSERT_FALSE(InputOperationTicked(options)) << "a new switch's input operation";
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_OPTIONS_INPUT), kDialogLimit));
        Close(program, sheet, IDOK);
    }

    InstalledTexts m_texts;
};

TEST_F(SelectorSwitchPositionProgramTest, APositionsAddressAndTextSetInTheNotchDialogShowAgainAfterARestart)
{
    using namespace SelectorSwitchPositionProgramTests;
    std::vector<ShownPosition> afterOk;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            ASSERT_NO_FATAL_FAILURE(SetPositionsAndInputOperation(screen.program, screen.frame, screen.view));
            afterOk = ShownPositions(screen.program, screen.view);
            ASSERT_EQ(2u, afterOk.size());
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(kPositions[row].text, afterOk[row].text);
            EXPECT_EQ("Y 0100", afterOk[0].address);
            EXPECT_EQ("D 00230.05", afterOk[1].address);
        },
        [&](OpenScreen& screen)
        {
            EXPECT_EQ(afterOk, ShownPositions(screen.program, screen.view));
            HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
            ASSERT_NE(nullptr, sheet) << "the selector switch's sheet";
            HWND options = OptionsPage(sheet);
            ASSERT_NE(nullptr, options) << "its Options page";
            EXPECT_TRUE(InputOperationTicked(options)) << "the input operation";
            Close(screen.program, sheet, IDCANCEL);
        });
}

// A position given a colour in the notch dialog: the notch list names the colour by its number in the
// colour table, as the colour buttons do, not by its colour value.
TEST_F(SelectorSwitchPositionProgramTest, ANotchsColourShowsInTheListByItsColourNumber)
{
    using namespace SelectorSwitchPositionProgramTests;
    OnNewScreen({"Seva 54", "Cimo 16"},
                [&](OpenScreen& screen)
                {
                    Choose(screen.frame, kSelectorSwitchTool);
                    Settle(screen.view);
                    Drag(screen.view, kFrom, kTo);
                    Settle(screen.view);
                    HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
                    ASSERT_NE(nullptr, sheet) << "the selector switch's sheet";
                    HWND general = GeneralPage(sheet);
                    ASSERT_NE(nullptr, general) << "its General page";
                    HWND dialog = OpenNotchDialog(screen.program, general, 0);
                    ASSERT_NE(nullptr, dialog) << "the notch dialog";
                    HWND button = GetDlgItem(dialog, IDC_STATEDLG_COLOUR3);
                    ASSERT_TRUE(IsWindowEnabled(button));
                    ASSERT_NO_FATAL_FAILURE(ColourButtonDriver::ChooseOtherColour(screen.program, dialog, button));
                    ASSERT_TRUE(TakePosition(screen.program, dialog, kPositions[0]));
                    Settle(general);
                    const std::string shown =
                        RemoteControls::ListViewText(GetDlgItem(general, IDC_SELSW_NOTCHES), 0, 3);
                    EXPECT_EQ(3u, shown.size()) << shown;
                    EXPECT_EQ("012", shown) << "the full palette's colour 12";
                    Close(screen.program, sheet, IDCANCEL);
                });
}

// Values set in the figures' dialogs that OK or a save lost, each tried where it was met and in one
// other series: a text's horizontal alignment chosen with the option box ticked came back centred when
// the dialog opened again; the option box of a rectangle and of a line came back unticked after a save
// and a restart; a text's position and fixed size boxes took two of their three digits.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaFigureDialogIds.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace FigureSheetValuesProgramTests
{
constexpr WPARAM kTextTool = 25617;
constexpr WPARAM kRectangleTool = 27004;
constexpr WPARAM kLineTool = 27001;
constexpr POINT kTextAt = {300, 300};
constexpr POINT kInsideText = {kTextAt.x + 4, kTextAt.y + 4};
constexpr POINT kRectangleFrom = {60, 60}, kRectangleTo = {160, 120};
// a click on the rectangle's top edge picks it; the line lies along its row
constexpr POINT kOnRectangleEdge = {110, 60};
constexpr POINT kLineFrom = {60, 200}, kLineTo = {200, 200};
constexpr POINT kOnLine = {130, 200};
} // namespace FigureSheetValuesProgramTests

class FigureSheetValuesProgramTest : public SetAndReopenTest
{
protected:
    // The option box of the figure's dialog (opened by a double click at the point), read and the dialog
    // left with Cancel.
    static bool OptionShown(ProgramUnderTest& program, HWND view, POINT at, int option)
    {
        HWND dialog = SheetOpenedAt(program, view, at);
        if (dialog == nullptr || GetDlgItem(dialog, option) == nullptr)
        {
            ADD_FAILURE() << "the figure's dialog with its option box " << option;
            return false;
        }
        const bool ticked = Checked(dialog, option);
        CloseSheet(program, dialog, IDCANCEL);
        return ticked;
    }

    // The text dialog's horizontal alignment, the dialog left with Cancel.
    static std::string AlignmentShown(ProgramUnderTest& program, HWND view)
    {
        HWND dialog = SheetOpenedAt(program, view, FigureSheetValuesProgramTests::kInsideText);
        if (dialog == nullptr || GetDlgItem(dialog, IDC_TXFIG_HALIGN) == nullptr)
        {
            ADD_FAILURE() << "the text dialog";
            return std::string();
        }
        const std::string shown = DialogDriver::WindowText(GetDlgItem(dialog, IDC_TXFIG_HALIGN));
        CloseSheet(program, dialog, IDCANCEL);
        return shown;
    }
};

// The option box ticked with a click fixes the alignment at top and centre; Right chosen after it is
// what the dialog shows again after OK and after a restart.
TEST_F(FigureSheetValuesProgramTest, ATextsAlignmentChosenWithTheOptionTickedIsKept)
{
    using namespace FigureSheetValuesProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string right = texts.UiText(TXT_UI_REGTEXT_ALIGN_RIGHT);
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Choose(screen.frame, kTextTool);
            Settle(screen.view);
            PostMessageA(screen.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kTextAt.x, kTextAt.y));
            PostMessageA(screen.view, WM_LBUTTONUP, 0, MAKELPARAM(kTextAt.x, kTextAt.y));
            HWND dialog = NextDialog(screen.program, IDC_TXFIG_TEXT);
            ASSERT_NE(nullptr, dialog) << "the text dialog";
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_TXFIG_TEXT, "Tank level"));
            RemoteControls::Notify(dialog, IDC_TXFIG_TEXT, EN_CHANGE); // as typing tells the dialog
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_TXFIG_OPTION));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(dialog, IDC_TXFIG_OPTION); }, kDialogLimit))
                << "the option box takes the click";
            HWND horizontal = GetDlgItem(dialog, IDC_TXFIG_HALIGN);
            ASSERT_TRUE(IsWindowEnabled(horizontal));
            ASSERT_TRUE(DialogDriver::ChooseListItem(dialog, IDC_TXFIG_HALIGN, right));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_TXFIG_VALIGN))) << "the vertical one is fixed";
            ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, dialog));
            Settle(screen.view);
            EXPECT_EQ(right, AlignmentShown(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(right, AlignmentShown(screen.program, screen.view)) << "after a restart"; });
}

// The dialogs kept the tick in a word of their own, which no screen file stores.
TEST_F(FigureSheetValuesProgramTest, TheOptionBoxOfARectangleAndOfALineIsKeptByARestart)
{
    using namespace FigureSheetValuesProgramTests;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kRectangleTool, kRectangleFrom, kRectangleTo);
            DrawWithTool(screen.frame, screen.view, kLineTool, kLineFrom, kLineTo);
            const struct
            {
                POINT at;
                int option;
                const char* figure;
            } figures[] = {{kOnRectangleEdge, IDC_RECT_OPTION, "rectangle"}, {kOnLine, IDC_LINE_OPTION, "line"}};
            for (const auto& figure : figures)
            {
                SCOPED_TRACE(figure.figure);
                HWND dialog = SheetOpenedAt(screen.program, screen.view, figure.at);
                ASSERT_NE(nullptr, dialog);
                ASSERT_FALSE(Checked(dialog, figure.option)) << "a new figure's option";
                ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, figure.option));
                ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Checked(dialog, figure.option); }, kDialogLimit));
                ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, dialog));
                Settle(screen.view);
                EXPECT_TRUE(OptionShown(screen.program, screen.view, figure.at, figure.option)) << "after OK";
            }
        },
        [&](OpenScreen& screen)
        {
            EXPECT_TRUE(OptionShown(screen.program, screen.view, kOnRectangleEdge, IDC_RECT_OPTION))
                << "the rectangle after a restart";
            EXPECT_TRUE(OptionShown(screen.program, screen.view, kOnLine, IDC_LINE_OPTION)) << "the line after a restart";
        });
}

// The text's option box is its vertical writing, and says so; its position and fixed size boxes take the
// three digits a user types (they took two, the third found no room), and show them again after OK.
TEST_F(FigureSheetValuesProgramTest, ATextsPositionAndSizeTakeThreeTypedDigits)
{
    using namespace FigureSheetValuesProgramTests;
    const int boxes[] = {IDC_TXFIG_X, IDC_TXFIG_Y, IDC_TXFIG_WIDTH, IDC_TXFIG_HEIGHT};
    OnNewScreen(
        {"Seva 54", "Lobi 21"},
        [&](OpenScreen& screen)
        {
            Choose(screen.frame, kTextTool);
            Settle(screen.view);
            PostMessageA(screen.view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kTextAt.x, kTextAt.y));
            PostMessageA(screen.view, WM_LBUTTONUP, 0, MAKELPARAM(kTextAt.x, kTextAt.y));
            HWND dialog = NextDialog(screen.program, IDC_TXFIG_TEXT);
            ASSERT_NE(nullptr, dialog) << "the text dialog";
            const std::string option = DialogDriver::WindowText(GetDlgItem(dialog, IDC_TXFIG_OPTION));
            EXPECT_NE(std::string::npos, option.find("ertical writing")) << option;
            EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_TXFIG_TEXT, "Tank level"));
            RemoteControls::Notify(dialog, IDC_TXFIG_TEXT, EN_CHANGE);
            Tick(dialog, IDC_TXFIG_FIXED_SIZE); // a new text's size is fixed already
            for (int box : boxes)
            {
                HWND edit = GetDlgItem(dialog, box);
                ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(edit) != FALSE; }, kDialogLimit))
                    << box;
                SendMessageA(edit, EM_SETSEL, 0, -1);
                for (char typed : {'1', '2', '3'})
                    PostMessageA(edit, WM_CHAR, static_cast<WPARAM>(typed), 1);
                ProgramUnderTest::WaitUntil([&] { return DialogDriver::WindowText(edit) == "123"; }, kDialogLimit);
                EXPECT_EQ("123", DialogDriver::WindowText(edit)) << "typed into " << box;
            }
            ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(screen.program, dialog));
            Settle(screen.view);
            dialog = SheetOpenedAt(screen.program, screen.view, {130, 130});
            ASSERT_NE(nullptr, dialog) << "the text dialog at its new place";
            for (int box : boxes)
                EXPECT_EQ("123", DialogDriver::WindowText(GetDlgItem(dialog, box))) << "after OK, " << box;
            CloseSheet(screen.program, dialog, IDCANCEL);
        });
}

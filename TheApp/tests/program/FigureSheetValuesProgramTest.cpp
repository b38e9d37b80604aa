// Values set in the figures' dialogs that OK or a save lost, each tried where it was met and in one
// other series: a text's horizontal alignment chosen with the option box ticked came back centred when
// the dialog opened again; the option box of a rectangle and of a line came back unticked after a save
// and a restart.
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

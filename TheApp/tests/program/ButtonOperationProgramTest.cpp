// A bit button and a word button placed from the ribbon, each given on its sheet's General page the
// second of the two alternating operations that one stored block holds, OK, saved: after a restart
// their sheets show that operation again, in a project of each series' build.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "RemoteControls.h"

class ButtonOperationProgramTest : public SetAndReopenTest
{
protected:
    struct Button
    {
        WPARAM tool;
        const char* title;
        POINT from, to;
        int operationList;
        int addressEdit;
        const char* address;
        int lampEdit;
    };

    static POINT Inside(const Button& button)
    {
        return {(button.from.x + button.to.x) / 2, (button.from.y + button.to.y) / 2};
    }

    // The button dragged out, its operation chosen by the list's place and its addresses given; OK.
    static void PlaceWithOperation(ProgramUnderTest& program, HWND frame, HWND view, const Button& button,
                                   int operation)
    {
        Choose(frame, button.tool);
        Settle(view);
        Drag(view, button.from, button.to);
        Settle(view);
        if (HWND placed = program.FindDialog())
            DialogDriver::PressButton(placed, IDCANCEL);
        HWND sheet = SheetOpenedAt(program, view, Inside(button));
        ASSERT_NE(nullptr, sheet) << button.title;
        EXPECT_EQ(button.title, WindowTitle(sheet));
        HWND page = RemoteControls::ShowPageWith(sheet, button.operationList);
        ASSERT_NE(nullptr, page) << button.title;
        SendMessageA(GetDlgItem(page, button.operationList), CB_SETCURSEL, operation, 0);
        RemoteControls::Notify(page, button.operationList, CBN_SELCHANGE);
        EXPECT_TRUE(DialogDriver::SetControlText(page, button.addressEdit, button.address));
        if (IsWindowEnabled(GetDlgItem(page, button.lampEdit)))
            DialogDriver::SetControlText(page, button.lampEdit, "X0502");
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << button.title << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The button's sheet shows the operation at that place of its list; left with Cancel.
    static void ExpectOperation(ProgramUnderTest& program, HWND view, const Button& button, int operation)
    {
        HWND sheet = SheetOpenedAt(program, view, Inside(button));
        ASSERT_NE(nullptr, sheet) << button.title;
        HWND page = RemoteControls::ShowPageWith(sheet, button.operationList);
        ASSERT_NE(nullptr, page) << button.title;
        EXPECT_EQ(operation, SendMessageA(GetDlgItem(page, button.operationList), CB_GETCURSEL, 0, 0))
            << button.title;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << button.title;
    }
};

TEST_F(ButtonOperationProgramTest, TheSecondAlternatingOperationChosenOnTheSheetShowsAgainAfterARestart)
{
    // The fourth entry of each list: the bit button's operation 3 and the word button's momentary write.
    constexpr int kSecondAlternating = 3;
    const Button buttons[] = {
        {25618, "Properties - Bit button", {40, 70}, {140, 115}, IDC_BITBTN_ACTION, IDC_BITBTN_ADDRESS, "Y0501",
         IDC_BITBTN_LAMP_ADDRESS},
        {25619, "Properties - Word button", {240, 70}, {340, 115}, IDC_WORD_OPERATION, IDC_WORD_DESTINATION,
         "D00500", IDC_WORD_LAMP_EDIT},
    };
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}, {"Brax 13", ".BRX"}},
        [&](OpenScreen& screen)
        {
            for (const Button& button : buttons)
                ASSERT_NO_FATAL_FAILURE(PlaceWithOperation(screen.program, screen.frame, screen.view, button,
                                                           kSecondAlternating));
        },
        [&](OpenScreen& screen)
        {
            for (const Button& button : buttons)
                ASSERT_NO_FATAL_FAILURE(
                    ExpectOperation(screen.program, screen.view, button, kSecondAlternating));
        });
}

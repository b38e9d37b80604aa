// The fixture of the button rows set on a sheet: a button placed from its tool, one page of its sheet
// set and closed, and the values checked after OK and after a save and a restart.
#pragma once
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "RemoteControls.h"

namespace ButtonSheetValuesProgramTests
{
constexpr WPARAM kBitButtonTool = 25618;
constexpr WPARAM kWordButtonTool = 25619;
constexpr WPARAM kKeyButtonTool = 32827;
constexpr int kExtraButton = 100;
constexpr POINT kFrom = {40, 70};
constexpr POINT kTo = {140, 115};
} // namespace ButtonSheetValuesProgramTests

class ButtonSheetValuesProgramTest : public SetAndReopenTest
{
protected:
    // The part drawn from its tool; a window its placement opens (a key choice) is left with Cancel.
    static void Place(ProgramUnderTest& program, HWND frame, HWND view, WPARAM tool)
    {
        using namespace ButtonSheetValuesProgramTests;
        DrawWithTool(frame, view, tool, kFrom, kTo);
        if (HWND placed = program.FindDialog())
        {
            DialogDriver::PressButton(placed, IDCANCEL);
            ProgramUnderTest::WaitUntil([&] { return !IsWindow(placed); }, kDialogLimit);
        }
    }

    // The part's sheet on the page of the control, in the detail view when the simple one has no such
    // page or the control is disabled there; the step done there and the sheet closed with the button.
    template <typename Step>
    static void OnPage(ProgramUnderTest& program, HWND view, int control, int closeWith, Step step)
    {
        using namespace ButtonSheetValuesProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
        ASSERT_NE(nullptr, sheet);
        HWND page = RemoteControls::ShowPageWith(sheet, control);
        const bool detailOnly = page == nullptr; // the Trigger page, which the detail view alone shows
        if (detailOnly)
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
            Settle(sheet);
            page = RemoteControls::ShowPageWith(sheet, control);
        }
        ASSERT_NE(nullptr, page) << control;
        if (!detailOnly && !IsWindowEnabled(GetDlgItem(page, control)))
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
            ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(page, control)) != FALSE; },
                                        kDialogLimit);
        }
        step(program, page);
        CloseSheet(program, sheet, closeWith);
    }

    // A bit button's address typed on its General page (OK keeps the sheet open without one), and the
    // page of the control shown again.
    static void AddressTyped(HWND page, int control)
    {
        HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_BITBTN_ADDRESS);
        ASSERT_NE(nullptr, general);
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BITBTN_ADDRESS, "Y0501"));
        ASSERT_EQ(page, RemoteControls::ShowPageWith(GetParent(page), control));
    }

    static std::string Text(HWND page, int control) { return DialogDriver::WindowText(GetDlgItem(page, control)); }
    static bool IsChecked(HWND page, int control)
    {
        return SendMessageA(GetDlgItem(page, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // The series' project made, the button placed and set on its sheet, OK, saved and the program ended;
    // then started again with the project, the sheet opened and checked, and left with Cancel.
    template <typename Set, typename Check>
    void KeptAfterARestart(const SeriesProject& series, WPARAM tool, int control, Set set, Check check)
    {
        SetSaveAndReopen(
            {series},
            [&](OpenScreen& screen)
            {
                Place(screen.program, screen.frame, screen.view, tool);
                OnPage(screen.program, screen.view, control, IDOK, set);
                OnPage(screen.program, screen.view, control, IDCANCEL,
                       [&](ProgramUnderTest&, HWND page) { check(page, "after OK"); });
            },
            [&](OpenScreen& screen)
            {
                OnPage(screen.program, screen.view, control, IDCANCEL,
                       [&](ProgramUnderTest&, HWND page) { check(page, "after a restart"); });
            });
    }
};

// A selector switch's notch dialog driven as a user does: opened by the General page's Edit for the
// notch list's selected row, an address typed and OK pressed.
#pragma once

#include "ColourButtonDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaLampPageIds.h"

struct NotchDialogDriver : ColourButtonDriver
{
    // The notch dialog that the General page's Edit opens for the list's row, which the page has
    // selected: the first at the opening, the next after each edit.
    static HWND OpenNotchDialog(ProgramUnderTest& program, HWND general, int row)
    {
        EXPECT_EQ(row, SelectedRowOf(GetDlgItem(general, IDC_SELSW_NOTCHES)));
        const std::vector<HWND> open = program.TopLevelWindows();
        EXPECT_TRUE(DialogDriver::PressButton(general, IDC_SELSW_EDIT));
        HWND dialog = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, IDC_NOTCHDLG_ADDRESS) != nullptr &&
                        std::find(open.begin(), open.end(), window) == open.end())
                        dialog = window;
                return dialog != nullptr;
            },
            kDialogLimit);
        return dialog;
    }

    // The address typed in the notch dialog and OK pressed: the text of the refusal it shows, answered,
    // with the dialog left open; empty when the dialog closed on the OK.
    static std::string OkWithAddress(ProgramUnderTest& program, HWND dialog, const std::string& address)
    {
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_NOTCHDLG_ADDRESS, address));
        const std::vector<HWND> open = program.TopLevelWindows();
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        HWND box = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end())
                        box = window;
                return !IsWindow(dialog) || box != nullptr;
            },
            kDialogLimit);
        if (box == nullptr)
            return "";
        const std::string refusal = MessageBoxAnswerer::TextOfWindow(box);
        MessageBoxAnswerer::AnswerWindow(box, IDOK);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit));
        return refusal;
    }
};

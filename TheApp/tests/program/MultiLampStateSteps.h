// A multi-state lamp's states added on its State page as a user adds them: the count's spin stepped
// up, and a state given a look in its state dialog from the design chooser.
#pragma once
#include "SevaProjectTest.h"

#include <vector>

#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaPartDesignDialogIds.h"
#include "RemoteControls.h"

struct MultiLampStateSteps : SevaProjectTest
{
    // A click on the upper half of the count's spin, as the mouse gives it.
    static void StepCountUp(HWND page)
    {
        HWND spin = GetDlgItem(page, IDC_MLSTATE_COUNT_SPIN);
        RECT area = {};
        GetClientRect(spin, &area);
        const LPARAM upper = MAKELPARAM(area.right / 2, area.bottom / 4);
        PostMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
        PostMessageA(spin, WM_LBUTTONUP, 0, upper);
    }

    // The state of the row edited in the state dialog: a look chosen in the design chooser, the design
    // of the chooser's row given or, without one, the design it opens on; both dialogs left with OK.
    // False when a dialog does not show or close.
    static bool GiveStateALook(ProgramUnderTest& program, HWND page, int row, int designRow = -1)
    {
        RemoteControls::ClickListViewRow(GetDlgItem(page, IDC_MLSTATE_LIST), row);
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MLSTATE_EDIT, BN_CLICKED), 0);
        HWND state = NewWindowWith(program, open, IDC_STATEDLG_LOOK);
        if (state == nullptr)
            return false;
        const std::vector<HWND> withState = program.TopLevelWindows();
        PostMessageA(state, WM_COMMAND, MAKEWPARAM(IDC_STATEDLG_LOOK, BN_CLICKED), 0);
        HWND chooser = NewWindowWith(program, withState, IDOK);
        if (chooser == nullptr || (designRow >= 0 && !ChooseDesignRow(chooser, designRow)) ||
            !DialogDriver::PressButton(chooser, IDOK) ||
            !ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit))
            return false;
        return DialogDriver::PressButton(state, IDOK) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(state); }, kDialogLimit);
    }

    static bool ChooseDesignRow(HWND chooser, int row)
    {
        HWND list = GetDlgItem(chooser, IDC_PARTDESIGN_LIST);
        return ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) > row; },
                                           kDialogLimit) &&
               RemoteControls::SelectListViewRow(list, row);
    }
};

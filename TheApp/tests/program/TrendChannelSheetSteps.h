// A trend channel's device log sheet opened from the trend channel settings as an engineer opens it:
// the channel's row chosen, then Edit once it is enabled.
#pragma once
#include "DialogDriver.h"
#include "InstalledProgramTest.h"
#include "ProgramUnderTest.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "RemoteControls.h"

struct TrendChannelSheetSteps : InstalledProgramTest
{
    // The sheet of the channel in the row; null when the window has no such row or no sheet came.
    static HWND OpenChannelSheet(ProgramUnderTest& program, HWND channels, int row)
    {
        HWND list = channels != nullptr ? GetDlgItem(channels, IDC_TREND_LIST) : nullptr;
        if (list == nullptr || RemoteControls::ListViewRows(list) <= row ||
            !RemoteControls::SelectListViewRow(list, row) ||
            !ProgramUnderTest::WaitUntil(
                [&] { return IsWindowEnabled(GetDlgItem(channels, IDC_TREND_EDIT)) != 0; }, kDialogLimit))
            return nullptr;
        DialogDriver::PressButton(channels, IDC_TREND_EDIT);
        HWND sheet = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                sheet = program.FindDialog();
                return sheet != nullptr && sheet != channels &&
                       FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr) != nullptr;
            },
            kDialogLimit);
        return sheet != channels ? sheet : nullptr;
    }
};

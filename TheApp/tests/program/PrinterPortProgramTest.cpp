// SERIAL2 kept for the printer, as an engineer sets it on the communication interface page of the
// installed program: its baud rate box shows the port's rate among the rates it offers, another rate
// chosen there is kept by OK, and shown again after a save and a restart.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace PrinterPortProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kPrinter = 8;
constexpr int kChosenRate = 19200;
} // namespace PrinterPortProgramTests

class PrinterPortProgramTest : public SetAndReopenTest
{
protected:
    // The communication interface page with SERIAL2 chosen in its port list; null when it is missing.
    static HWND Serial2Shown(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        Choose(frame, PrinterPortProgramTests::kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST, WC_LISTVIEWA) : nullptr;
        if (page == nullptr)
            return nullptr;
        HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
        const std::string name = InstalledTexts().UiText(TXT_UI_COMM_PORT_SERIAL2);
        for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
            if (RemoteControls::ListViewText(ports, row) == name)
            {
                RemoteControls::ClickListViewRow(ports, row);
                if (ProgramUnderTest::WaitUntil(
                        [&] { return SendMessageA(ports, LVM_GETSELECTIONMARK, 0, 0) == row; }, kDialogLimit))
                    return page;
            }
        return nullptr;
    }

    // Whether the page shows SERIAL2 as the printer's port within the limit: the page fills the port's
    // lists once it has had the click on its row.
    static bool ShowsPrinter(HWND page)
    {
        return ProgramUnderTest::WaitUntil(
            [&] { return RemoteControls::ComboData(page, IDC_CIF_USE) == PrinterPortProgramTests::kPrinter; },
            kDialogLimit);
    }

    // The rate SERIAL2 shows, the sheet then left with Cancel; -1 when its box shows none.
    static int ShownRate(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        HWND page = Serial2Shown(program, frame, sheet);
        const int shown = page != nullptr && ShowsPrinter(page) ? RemoteControls::ComboData(page, IDC_CIF_BAUD_RATE) : -2;
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }
};

TEST_F(PrinterPortProgramTest, TheBaudRateOfSerial2ForThePrinterIsShownAndKept)
{
    using namespace PrinterPortProgramTests;
    SetSaveAndReopen(
        {{"Lobi 21", ".LBO"}, {"Rask 40", ".RSK"}},
        [&](OpenScreen& screen)
        {
            HWND sheet = nullptr;
            HWND page = Serial2Shown(screen.program, screen.frame, sheet);
            ASSERT_NE(nullptr, page) << "SERIAL2 on the communication interface page";
            if (!ShowsPrinter(page))
            {
                ASSERT_TRUE(RemoteControls::ChooseComboData(page, IDC_CIF_USE, kPrinter, kDialogLimit)) << "SERIAL2 takes the printer";
            }
            HWND rates = GetDlgItem(page, IDC_CIF_BAUD_RATE);
            ASSERT_TRUE(IsWindowVisible(rates) && IsWindowEnabled(rates)) << "the baud rate box";
            EXPECT_EQ(8, SendMessageA(rates, CB_GETCOUNT, 0, 0)) << "the rates offered";
            EXPECT_EQ(9600, RemoteControls::ComboData(page, IDC_CIF_BAUD_RATE)) << "the printer's rate";
            ASSERT_TRUE(RemoteControls::ChooseComboData(page, IDC_CIF_BAUD_RATE, kChosenRate, kDialogLimit));
            ASSERT_TRUE(RemoteControls::ClickEnabled(sheet, IDOK, kDialogLimit));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
            EXPECT_EQ(kChosenRate, ShownRate(screen.program, screen.frame)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(kChosenRate, ShownRate(screen.program, screen.frame)) << "after the restart"; });
}

// A port's serial settings and the host link's values, as an engineer sets them in the installed
// program: on the communication interface page a serial port given even parity and the other flow
// control, on the host interface driver page the three link values, OK; the project saved, the program
// ended and started again on the saved file: both pages show the values as they were after OK.
#include "SevaProjectTest.h"

#include <ostream>

#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace SerialPortSettingsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kEvenParity = 2;
const int kLinkValueEdits[] = {IDC_HIF_LINK_VALUE1, IDC_HIF_LINK_VALUE2, IDC_HIF_LINK_VALUE3};
const char* const kLinkValues[] = {"8", "40", "2"};
// The driver page, known by a control no other page of the sheet numbers alike.
constexpr int kDriverPageControl = IDC_HIF_LINK_VALUE2_SPIN;

struct Shown
{
    std::string parity;
    std::string flowControl;
    std::vector<std::string> linkValues;

    bool operator==(const Shown& other) const
    {
        return parity == other.parity && flowControl == other.flowControl && linkValues == other.linkValues;
    }
};

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    out << "{parity " << shown.parity << ", flow control " << shown.flowControl << ", link values";
    for (const std::string& value : shown.linkValues)
        out << " " << value;
    return out << "}";
}

class SerialPortSettingsProgramTest : public SevaProjectTest
{
protected:
    // A click of the real mouse on the port list's row, as a user chooses a port; false when the page
    // did not take it.
    static bool ClickPort(HWND page, int row)
    {
        HWND list = GetDlgItem(page, IDC_CIF_PORT_LIST);
        RemoteBlock block(list);
        RECT cell = {LVIR_LABEL, 0, 0, 0};
        block.Write(cell);
        if (!block.IsReady() || SendMessageA(list, LVM_GETITEMRECT, row, block.Record()) == 0)
            return false;
        cell = block.Read<RECT>();
        RealClick(list, {cell.left + 4, (cell.top + cell.bottom) / 2});
        return ProgramUnderTest::WaitUntil([&] { return SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0) == row; },
                                           kDialogLimit);
    }

    static int Chosen(HWND page, int listId)
    {
        HWND list = GetDlgItem(page, listId);
        const LRESULT item = SendMessageA(list, CB_GETCURSEL, 0, 0);
        return item == CB_ERR ? -1 : static_cast<int>(SendMessageA(list, CB_GETITEMDATA, item, 0));
    }

    // The entry of a list with that item data chosen, as a user's choice tells the page.
    static bool ChooseByData(HWND page, int listId, int value)
    {
        HWND list = GetDlgItem(page, listId);
        if (!IsWindowVisible(list) || !IsWindowEnabled(list))
            return false;
        const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (static_cast<int>(SendMessageA(list, CB_GETITEMDATA, i, 0)) == value)
            {
                SendMessageA(list, CB_SETCURSEL, i, 0);
                RemoteControls::Notify(page, listId, CBN_SELCHANGE);
                return true;
            }
        return false;
    }

    static HWND OpenSheet(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kProjectSettings);
        return program.WaitForDialog(kDialogLimit);
    }

    // The first port whose parity list offers even parity given it and the other flow control; its row.
    static int GiveEvenParity(HWND page)
    {
        HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
        for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
        {
            if (!ClickPort(page, row) || !ChooseByData(page, IDC_CIF_PARITY, kEvenParity))
                continue;
            ChooseByData(page, IDC_CIF_FLOW_CONTROL, Chosen(page, IDC_CIF_FLOW_CONTROL) == 0 ? 1 : 0);
            return row;
        }
        return -1;
    }

    // What the two pages show of the port's row and the host link, the sheet left with Cancel.
    static Shown ShownOnTheSheet(ProgramUnderTest& program, HWND frame, int row)
    {
        Shown shown;
        HWND sheet = OpenSheet(program, frame);
        EXPECT_NE(nullptr, sheet) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (sheet == nullptr)
            return shown;
        HWND ports = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        if (ports != nullptr && ClickPort(ports, row))
        {
            shown.parity = ProgramUnderTest::ControlText(ports, IDC_CIF_PARITY);
            shown.flowControl = ProgramUnderTest::ControlText(ports, IDC_CIF_FLOW_CONTROL);
        }
        if (HWND driver = RemoteControls::ShowPageWith(sheet, kDriverPageControl))
            for (int edit : kLinkValueEdits)
                shown.linkValues.push_back(ProgramUnderTest::ControlText(driver, edit));
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }
};

TEST_F(SerialPortSettingsProgramTest, ASerialPortsParityAndFlowControlAndTheHostLinksValuesShowAgainAfterARestart)
{
    using namespace SerialPortSettingsProgramTests;
    const SeriesProject models[] = {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        Shown afterOk;
        int row = -1;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), series.model, frame));
            HWND sheet = OpenSheet(program, frame);
            ASSERT_NE(nullptr, sheet) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            HWND ports = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
            ASSERT_NE(nullptr, ports) << "the communication interface page";
            row = GiveEvenParity(ports);
            ASSERT_GE(row, 0) << "a port offered even parity";
            HWND driver = RemoteControls::ShowPageWith(sheet, kDriverPageControl);
            ASSERT_NE(nullptr, driver) << "the host interface driver page";
            for (size_t i = 0; i < std::size(kLinkValueEdits); ++i)
                EXPECT_TRUE(DialogDriver::SetControlText(driver, kLinkValueEdits[i], kLinkValues[i]));
            CloseSheet(program, sheet, IDOK);
            afterOk = ShownOnTheSheet(program, frame, row);
            EXPECT_EQ((std::vector<std::string>{kLinkValues[0], kLinkValues[1], kLinkValues[2]}), afterOk.linkValues)
                << afterOk;
            EXPECT_FALSE(afterOk.parity.empty() || afterOk.flowControl.empty()) << afterOk;
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
            ExitCleanly(program, frame);
        }

        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(afterOk, ShownOnTheSheet(program, frame, row));
        ExitCleanly(program, frame);
    }
}
} // namespace SerialPortSettingsProgramTests

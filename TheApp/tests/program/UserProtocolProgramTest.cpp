// A user protocol as an engineer makes one in the installed program: on the communication interface
// page a serial port given the first user communication, on the User Communication page its interface
// given a new protocol of a send and a receive command, each with the addresses of the panel's memory
// it reads and writes (the receive command's word picked in its device browser), OK; a word where the
// state bit goes and a controller's address are refused by saying what the field takes. The page shows
// the protocol and each command's addresses as they were typed or picked, after OK and after a save
// and a restart.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace UserProtocolProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kUserCommunication1 = 16;
constexpr char kProtocolName[] = "Line";
// The command list's columns of the two addresses.
constexpr int kFirstAddressColumn = 2;
constexpr int kSecondAddressColumn = 3;

// The device browser's controls: its area box, address field and Select.
constexpr int kBrowserArea = 1125;
constexpr int kBrowserAddress = 1126;
constexpr int kBrowserSelect = 1138;

// A command as it is made: its mode radio, its state bit and its data word, the word typed or (with
// the number to pick) picked in the device browser of its field.
struct Command
{
    int mode;
    const char* bit;
    const char* word;
    const char* pickedNumber;
};
const Command kCommands[] = {{IDC_UCMD_MODE_0, "PD0300.01", "PD0400", nullptr},
                             {IDC_UCMD_MODE_1, "PD0301.02", "PD 0410", "410"}};
} // namespace UserProtocolProgramTests

class UserProtocolProgramTest : public SetAndReopenTest
{
protected:
    // What the User Communication page shows: the interface's protocol, then each command's two
    // addresses.
    using Shown = std::vector<std::string>;

    static HWND SettingsPage(ProgramUnderTest& program, HWND frame, int controlId, HWND& sheet)
    {
        Choose(frame, UserProtocolProgramTests::kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, controlId, WC_LISTVIEWA) : nullptr;
    }

    // The row of the list view whose first column reads the text; -1 when none does.
    static int RowOf(HWND list, const std::string& text)
    {
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            if (RemoteControls::ListViewText(list, row) == text)
                return row;
        return -1;
    }

    // A serial port of the communication interface page given the first user communication.
    static void GiveUserCommunication(HWND page)
    {
        HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
        for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
        {
            RemoteControls::ClickListViewRow(ports, row);
            if (ProgramUnderTest::WaitUntil([&] { return SendMessageA(ports, LVM_GETSELECTIONMARK, 0, 0) == row; },
                                            kDialogLimit) &&
                ChooseUseUntilKept(page, UserProtocolProgramTests::kUserCommunication1))
                return;
        }
        ADD_FAILURE() << "no port takes the first user communication";
    }

    // The port's use chosen as a user chooses it. The page fills the use list from the port whose row
    // was clicked; on a busy machine it can do so after the choice and show the port's former use
    // again, as a user then sees: the choice is made again until it stays.
    static bool ChooseUseUntilKept(HWND page, int use)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            if (!RemoteControls::ChooseComboData(page, IDC_CIF_USE, use, kDialogLimit))
                return false;
            Settle(page);
            if (RemoteControls::ComboData(page, IDC_CIF_USE) == use)
                return true;
        }
        return false;
    }

    // The button clicked as a user clicks it, and the window that opens with the control.
    static HWND ClickFor(ProgramUnderTest& program, HWND window, int buttonId, int controlId)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        if (!RemoteControls::ClickEnabled(window, buttonId, kDialogLimit))
        {
            ADD_FAILURE() << "button " << buttonId << " is not offered";
            return nullptr;
        }
        HWND opened = NewWindowWith(program, before, controlId);
        EXPECT_NE(nullptr, opened) << "the window of button " << buttonId << "; open: "
                                   << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return opened;
    }

    static void Close(ProgramUnderTest& program, HWND dialog, int buttonId)
    {
        ASSERT_TRUE(RemoteControls::ClickEnabled(dialog, buttonId, kDialogLimit)) << "button " << buttonId;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // One command of the protocol dialog's row made: its mode, its two addresses and one text entry.
    static void MakeCommand(ProgramUnderTest& program, HWND settings, int row,
                            const UserProtocolProgramTests::Command& made)
    {
        RemoteControls::ClickListViewRow(GetDlgItem(settings, IDC_UPS_COMMANDS), row);
        HWND command = ClickFor(program, settings, IDC_UPS_EDIT, IDC_UCMD_INSERT);
        ASSERT_NE(nullptr, command);
        if (made.mode != IDC_UCMD_MODE_0)
        {
            ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(command, made.mode), kDialogLimit)) << "the mode";
        }
        // Edit on the empty row adds the first entry
        HWND data = ClickFor(program, command, IDC_UCMD_EDIT, IDC_DSET_KIND_TEXT);
        ASSERT_NE(nullptr, data);
        HWND text = RemoteControls::FindDescendant(data, IDC_SUBTXT_TEXT);
        ASSERT_NE(nullptr, text) << "the entry's text";
        // typed, as the page offers OK for a text once it has one
        for (char typed : {'A', 'B'})
            PostMessageA(text, WM_CHAR, static_cast<WPARAM>(typed), 1);
        ASSERT_NO_FATAL_FAILURE(Close(program, data, IDOK));
        if (IsWindowEnabled(GetDlgItem(command, IDC_UCMD_CONDITION)))
        {
            EXPECT_TRUE(DialogDriver::SetControlText(command, IDC_UCMD_CONDITION, "PD0300.02"));
        }
        // A word where the state bit goes, a controller's word where the panel's goes: each refusal
        // says what the field takes.
        const struct
        {
            const char* bit;
            const char* word;
            UINT refusal;
        } refused[] = {{"PD0300", made.word, TXT_MSG_BROWSER_BIT_REQUIRED},
                       {made.bit, "D0200", TXT_MSG_UCMD_PANEL_MEMORY_ONLY}};
        for (const auto& typed : refused)
        {
            EXPECT_TRUE(DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_1, typed.bit));
            EXPECT_TRUE(DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_2, typed.word));
            ASSERT_TRUE(RemoteControls::ClickEnabled(command, IDOK, kDialogLimit));
            HWND box = nullptr;
            ProgramUnderTest::WaitUntil([&] { return (box = program.FindDialog()) != nullptr && box != command; },
                                        kDialogLimit);
            ASSERT_TRUE(box != nullptr && box != command) << typed.bit << ", " << typed.word << ": no refusal";
            EXPECT_EQ(InstalledTexts().MessageText(typed.refusal), ProgramUnderTest::DialogStaticText(box))
                << typed.bit << ", " << typed.word;
            MessageBoxAnswerer::AnswerWindow(box, IDOK);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return program.FindDialog() == command; }, kDialogLimit));
        }
        EXPECT_TRUE(DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_1, made.bit));
        EXPECT_TRUE(DialogDriver::SetControlText(command, IDC_UCMD_ADDRESS_2, made.pickedNumber ? "" : made.word));
        if (made.pickedNumber != nullptr)
        {
            ASSERT_NO_FATAL_FAILURE(PickWord(program, command, made.pickedNumber, made.word));
        }
        ASSERT_NO_FATAL_FAILURE(Close(program, command, IDOK));
    }

    // The second address picked in its device browser: the panel's data area, the number, Select.
    static void PickWord(ProgramUnderTest& program, HWND command, const char* number, const std::string& shown)
    {
        using namespace UserProtocolProgramTests;
        HWND browser = ClickFor(program, command, IDC_UCMD_ADDRESS_2_BROWSE, kBrowserArea);
        ASSERT_NE(nullptr, browser) << "the device browser";
        ASSERT_NE(-1, SendMessageA(GetDlgItem(browser, kBrowserArea), CB_GETCURSEL, 0, 0)) << "an area offered";
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kBrowserAddress, number));
        ASSERT_TRUE(RemoteControls::ClickEnabled(browser, kBrowserSelect, kDialogLimit)) << "Select";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ProgramUnderTest::ControlText(command, IDC_UCMD_ADDRESS_2) == shown; },
                                                kDialogLimit))
            << ProgramUnderTest::ControlText(command, IDC_UCMD_ADDRESS_2) << "; open: "
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The first user communication's interface given a new protocol of both commands.
    static void GiveProtocol(ProgramUnderTest& program, HWND sheet)
    {
        using namespace UserProtocolProgramTests;
        HWND page = nullptr;
        // the sheet adds the page once a port is given a user communication
        ProgramUnderTest::WaitUntil(
            [&] { return (page = RemoteControls::ShowPageWith(sheet, IDC_UCP_INTERFACES, WC_LISTVIEWA)) != nullptr; },
            kDialogLimit);
        ASSERT_NE(nullptr, page) << "the User Communication page";
        HWND interfaces = GetDlgItem(page, IDC_UCP_INTERFACES);
        const int row = RowOf(interfaces, InstalledTexts().UiText(TXT_UI_BUILT_IN_PROTOCOL_16));
        ASSERT_GE(row, 0) << "the first user communication's interface";
        RemoteControls::ClickListViewRow(interfaces, row);
        HWND files = ClickFor(program, page, IDC_UCP_CHOOSE, IDC_UPF_NEW);
        ASSERT_NE(nullptr, files);
        HWND settings = ClickFor(program, files, IDC_UPF_NEW, IDC_UPS_NAME);
        ASSERT_NE(nullptr, settings);
        EXPECT_TRUE(DialogDriver::SetControlText(settings, IDC_UPS_NAME, kProtocolName));
        for (int made = 0; made < 2; ++made)
            ASSERT_NO_FATAL_FAILURE(MakeCommand(program, settings, made, kCommands[made]));
        ASSERT_NO_FATAL_FAILURE(Close(program, settings, IDOK));
        ASSERT_NO_FATAL_FAILURE(Close(program, files, IDC_UPF_PICK));
    }

    static Shown ShownOnPage(HWND sheet)
    {
        using namespace UserProtocolProgramTests;
        Shown shown;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_UCP_INTERFACES, WC_LISTVIEWA);
        if (page == nullptr)
            return {"no User Communication page"};
        HWND interfaces = GetDlgItem(page, IDC_UCP_INTERFACES);
        const int row = RowOf(interfaces, InstalledTexts().UiText(TXT_UI_BUILT_IN_PROTOCOL_16));
        if (row < 0)
            return {"no interface"};
        RemoteControls::ClickListViewRow(interfaces, row);
        HWND commands = GetDlgItem(page, IDC_UCP_COMMANDS);
        ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewText(interfaces, row, 1) == kProtocolName; },
                                    kDialogLimit);
        ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(commands) >= 2; }, kDialogLimit);
        shown.push_back(RemoteControls::ListViewText(interfaces, row, 1));
        for (int command = 0; command < RemoteControls::ListViewRows(commands); ++command)
            for (int column : {kFirstAddressColumn, kSecondAddressColumn})
                shown.push_back(RemoteControls::ListViewText(commands, command, column));
        return shown;
    }

    // What the page is to show: the protocol, then each command's state bit and data word as typed or
    // picked, written without the blank an older series puts after the device.
    static Shown Made()
    {
        using namespace UserProtocolProgramTests;
        Shown made = {kProtocolName};
        for (const Command& command : kCommands)
            for (const char* address : {command.bit, command.word})
                made.push_back(WithoutBlanks(address));
        return made;
    }

    static Shown CellsWithoutBlanks(Shown shown)
    {
        for (std::string& cell : shown)
            cell = WithoutBlanks(cell);
        return shown;
    }

    static std::string WithoutBlanks(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }

    static Shown ShownAndCancelled(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        Choose(frame, UserProtocolProgramTests::kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr)
            return {"no settings sheet"};
        const Shown shown = ShownOnPage(sheet);
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }
};

TEST_F(UserProtocolProgramTest, AProtocolOfASendAndAReceiveCommandIsKeptOnItsSerialPort)
{
    using namespace UserProtocolProgramTests;
    Shown afterOk;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            HWND sheet = nullptr;
            HWND ports = SettingsPage(screen.program, screen.frame, IDC_CIF_PORT_LIST, sheet);
            ASSERT_NE(nullptr, ports) << "the communication interface page";
            ASSERT_NO_FATAL_FAILURE(GiveUserCommunication(ports));
            ASSERT_NO_FATAL_FAILURE(GiveProtocol(screen.program, sheet));
            EXPECT_EQ(Made(), CellsWithoutBlanks(ShownOnPage(sheet))) << "before OK";
            ASSERT_NO_FATAL_FAILURE(Close(screen.program, sheet, IDOK));
            afterOk = ShownAndCancelled(screen.program, screen.frame);
            EXPECT_EQ(Made(), CellsWithoutBlanks(afterOk)) << "after OK";
        },
        [&](OpenScreen& screen)
        {
            const Shown reopened = ShownAndCancelled(screen.program, screen.frame);
            EXPECT_EQ(Made(), CellsWithoutBlanks(reopened)) << "after the restart";
            EXPECT_EQ(afterOk, reopened) << "written as after OK";
        });
}

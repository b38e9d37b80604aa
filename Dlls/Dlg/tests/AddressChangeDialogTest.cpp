// The address change dialog (code 56) of the installed "Seva\SevaDlg.dll" against the installed device
// manager with the installation's "ModbusRtu.def": the used addresses are registered with uses, the
// dialog replaces or shifts them with the questions answered, and the device manager's registry tells
// where the uses went.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <memory>

#include "CDialog.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Screens/ScreenListRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// The real address change dialog is run against the real device manager, and the manager's own
// registry shows the outcome. SetUp loads the manager, opens the device definitions and copies the
// device list into the request the dialog works on. A test registers addresses with Use, runs a
// dialog through Replace or Shift, and then asks InUse where the uses are. The dialog's steps and
// the answers to its questions are queued in m_driver before the dialog is created, because
// creating it returns only once it has closed. m_request is shared by all dialogs of one test, so
// what one dialog writes there is what the next one starts with.
class AddressChangeDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        // The library is loaded with the process's own hub window in the slot, and m_hub takes
        // over right after. TearDown puts the same window back before the library is freed.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // Checked only after the hub slot is set again, so a failed load still leaves m_hub in
        // place. TearDown runs even then and finds a null m_manager.
        ASSERT_NE(m_manager, nullptr);
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        // The definitions must be open before the device list is asked for and before any address
        // text is parsed.
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FILL_BROWSER_REQUEST, 0, reinterpret_cast<LPARAM>(m_devices.get()));
        // Only the pointers are copied: the request and m_devices refer to the same entries.
        for (int i = 0; i < m_devices->m_Devices.GetSize(); ++i)
            m_request.m_Devices.Add(m_devices->m_Devices[i]);
    }
    void TearDown() override
    {
        // The request drops its pointers first, as the entries behind them go with m_devices.
        m_request.m_Devices.RemoveAll();
        // The device entries' tables live in the device manager: they go before it is unloaded.
        m_devices.reset();
        if (m_manager != nullptr)
        {
            s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
            AfxFreeLibrary(m_manager);
        }
        PartSheetPageFixture::TearDown();
    }

    static DeviceAddress Parse(const char* text)
    {
        CString typed = text;
        AddressTextRequest request;
        request.m_AddressText = typed;
        // The result is not looked at, so the text has to be an address the open definitions know;
        // the parsed address comes back in the request.
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&typed),
                   reinterpret_cast<LPARAM>(&request));
        return request.m_Address;
    }
    // The address registered with one use of the usage kind.
    static void Use(const char* text, uint32_t kind = 1)
    {
        DeviceAddress address = Parse(text);
        AddressHandle handle = 0;
        // Addresses are registered as a project copy registers them.
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        const LRESULT registered = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS,
                                              reinterpret_cast<WPARAM>(&address), reinterpret_cast<LPARAM>(&handle));
        // The scope is left before the result is checked, so a refused registration does not leave
        // it open.
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        // A fatal failure here returns from Use only; the calling test goes on without this use.
        ASSERT_NE(registered, 0);
        ReferenceUse use{kind, 1, 0, 0};
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&use));
    }
    static bool InUse(const char* text)
    {
        DeviceAddress address = Parse(text);
        return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_ADDRESS_IN_USE, 0, reinterpret_cast<LPARAM>(&address)) != 0;
    }
public:
    // Finds the name under which the dialog's device combos list the device of an address. The
    // match goes by device number, so "D100" and "D200" give the same text; an empty string means
    // that no listed device has the number.
    CString DeviceTextOf(const char* text) const
    {
        const DeviceAddress address = Parse(text);
        for (int i = 0; i < m_devices->m_Devices.GetSize(); ++i)
        {
            const auto* device = static_cast<const DeviceListEntry*>(m_devices->m_Devices[i]);
            if (device->m_DeviceNumber == address.m_DeviceNumber)
                return device->m_DisplayText;
        }
        return CString();
    }
    static void Click(HWND dialog, int id)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    }
    static void Choose(HWND dialog, int id, const CString& text)
    {
        // CB_SELECTSTRING takes the first entry that begins with the text, searching from the top
        // because of the -1. It sends no notification, so CBN_SELCHANGE follows by hand to let the
        // dialog react to the new device.
        HWND box = ::GetDlgItem(dialog, id);
        ::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
    // A replace from source to destination of count words, the questions answered in order.
    int Replace(const char* source, const char* destination, const char* count, std::vector<int> answers,
                const char* sourceText, const char* destinationText)
    {
        // Looked up before the step is queued; the step copies both names and runs only once the
        // dialog is open.
        const CString sourceDevice = DeviceTextOf(source);
        const CString destinationDevice = DeviceTextOf(destination);
        m_driver.Queue(
            [=](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                Choose(window, IDC_ACH_SOURCE_DEVICE, sourceDevice);
                Choose(window, IDC_ACH_DESTINATION_DEVICE, destinationDevice);
                ::SetDlgItemTextA(window, IDC_ACH_SOURCE_ADDRESS, sourceText);
                ::SetDlgItemTextA(window, IDC_ACH_DESTINATION_ADDRESS, destinationText);
                ::SetDlgItemTextA(window, IDC_ACH_COUNT, count);
                DialogDriver::PressButton(window, IDOK);
            });
        // Each answer is one more step, used up by one question dialog. Three times IDYES answers
        // three questions, while one "yes to all" stands for the whole run; that answer value is
        // turned into the id of its button.
        for (int answer : answers)
            m_driver.Queue(DialogDriver::Press(answer == CONFIRM_YES_TO_ALL ? IDC_CONFIRM_YES_TO_ALL : answer));
        return m_createDialog(DLG_ADDRESS_CHANGE, &m_request);
    }

protected:
    HINSTANCE m_manager = nullptr;
    // Owned through a pointer so that TearDown can destroy it at a chosen moment, ahead of the
    // unload.
    std::unique_ptr<DeviceBrowserRequest> m_devices = std::make_unique<DeviceBrowserRequest>();
    AddressChangeRequest m_request;
};
} // namespace

// A run of three moves every address's use to its destination and answers OK with what it applied.
TEST_F(AddressChangeDialogTest, AReplacedRunMovesEveryUseToItsDestination)
{
    for (const char* text : {"D100", "D101", "D102"})
        Use(text);
    // The addresses with a device letter only choose the devices; the last two texts are what is
    // typed. From 100 to 200 is an offset of 100, so D101 goes to D201, and each of the three
    // addresses asks its own question.
    EXPECT_EQ(Replace("D100", "D200", "3", {IDYES, IDYES, IDYES}, "100", "200"), IDOK);
    for (const char* text : {"D200", "D201", "D202"})
        EXPECT_TRUE(InUse(text)) << text;
    // The old addresses must be free as well, since a use that was copied instead of moved would
    // pass the check above.
    for (const char* text : {"D100", "D101", "D102"})
        EXPECT_FALSE(InUse(text)) << text;
    EXPECT_EQ(m_request.m_Count, 3u);
    EXPECT_EQ(m_request.m_Mode, AddressChangeRequest::kReplace);
}

// Runs whose destination starts inside the source run are walked from the end, so every use moves once
// and lands where the offset puts it; a destination beyond the run moves as a plain run. One dialog
// each, on a fresh device manager.
struct OverlapCase
{
    // Source and destination are the typed digits, while the lists below hold full addresses with
    // their device.
    const char* source;
    const char* destination;
    std::vector<const char*> used;
    std::vector<const char*> usedAfter;
    std::vector<const char*> freeAfter;
};

class AddressChangeOverlapTest : public AddressChangeDialogTest, public ::testing::WithParamInterface<OverlapCase>
{
};

TEST_P(AddressChangeOverlapTest, EveryUseMovesOnce)
{
    const OverlapCase& c = GetParam();
    for (const char* text : c.used)
        Use(text);
    // D100 serves only to choose device D on both sides; the run itself comes from the case.
    EXPECT_EQ(Replace("D100", "D100", "3", {CONFIRM_YES_TO_ALL}, c.source, c.destination), IDOK);
    for (const char* text : c.usedAfter)
        EXPECT_TRUE(InUse(text)) << text;
    for (const char* text : c.freeAfter)
        EXPECT_FALSE(InUse(text)) << text;
}

// The first case moves 101 to 103 up by one: walked from the end, D103 goes to D104, D102 to D103
// and D101 to D102, leaving only D101 free. From the start, D101's use would land on D102 and be
// moved again. The second case goes down by one and frees D104. The third goes up by two, so D502
// gives its use to D504 and takes the one of D500.
INSTANTIATE_TEST_SUITE_P(
    Runs, AddressChangeOverlapTest,
    ::testing::Values(OverlapCase{"101", "102", {"D101", "D102", "D103"}, {"D102", "D103", "D104"}, {"D101"}},
                      OverlapCase{"102", "101", {"D102", "D103", "D104"}, {"D101", "D102", "D103"}, {"D104"}},
                      OverlapCase{"500", "502", {"D500", "D501", "D502"}, {"D502", "D503", "D504"},
                                  {"D500", "D501"}}));

// A count outside 1 to 9999, or none, is refused with message 388 and the dialog stays open.
TEST_F(AddressChangeDialogTest, ACountOutsideItsRangeIsRefused)
{
    Use("D100");
    // The values just below and just above the range, and no number. No answers are queued because
    // the refusal comes before any question.
    for (const char* count : {"0", "10000", ""})
    {
        SCOPED_TRACE(count);
        // The boxes add up over the rounds, so each round compares with its own starting count.
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Replace("D100", "D200", count, {}, "100", "200"), IDCANCEL);
        // Exactly one new box, which makes Last() this round's message.
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_NE(m_boxes.Last().text.find("1 to 9999"), std::string::npos) << m_boxes.Last().text;
        EXPECT_TRUE(InUse("D100"));
    }
}

namespace
{
// A shift of first to last by the offset text on the first address's device, the questions answered.
int Shift(AddressChangeDialogTest*, DialogDriver& driver, CreateVQDlgFunction create, AddressChangeRequest& request,
          const CString& device, const char* first, const char* last, const char* offset, std::vector<int> answers)
{
    // The driver, the create function and the request are passed in because a free function cannot
    // reach the fixture's protected members.
    driver.Queue(
        [=](CDialog& dialog)
        {
            // CheckRadioButton only moves the mark and notifies nobody, so the click is sent as
            // well to make the dialog switch to the shift.
            HWND window = dialog.GetSafeHwnd();
            ::CheckRadioButton(window, IDC_ACH_REPLACE, IDC_ACH_SHIFT, IDC_ACH_SHIFT);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SHIFT, BN_CLICKED), 0);
            HWND box = ::GetDlgItem(window, IDC_ACH_SHIFT_DEVICE);
            ::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(device)));
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SHIFT_DEVICE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            ::SetDlgItemTextA(window, IDC_ACH_SHIFT_FIRST, first);
            ::SetDlgItemTextA(window, IDC_ACH_SHIFT_LAST, last);
            ::SetDlgItemTextA(window, IDC_ACH_SHIFT_OFFSET, offset);
            DialogDriver::PressButton(window, IDOK);
        });
    for (int answer : answers)
        driver.Queue(DialogDriver::Press(answer == CONFIRM_YES_TO_ALL ? IDC_CONFIRM_YES_TO_ALL : answer));
    return create(DLG_ADDRESS_CHANGE, &request);
}
} // namespace

// Shifting D100 to D102 by +2 moves the highest first, so no use lands on an address not moved yet.
TEST_F(AddressChangeDialogTest, AShiftUpwardsMovesTheRangeFromItsTop)
{
    for (const char* text : {"D100", "D101", "D102"})
        Use(text);
    EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("D100"), "100", "102", "2",
                    {CONFIRM_YES_TO_ALL}),
              IDOK);
    for (const char* text : {"D102", "D103", "D104"})
        EXPECT_TRUE(InUse(text)) << text;
    // D102 is missing here on purpose: its own use went to D104, but the use of D100 has landed on
    // it.
    for (const char* text : {"D100", "D101"})
        EXPECT_FALSE(InUse(text)) << text;
    // The typed offset comes back in the request as a number.
    EXPECT_EQ(m_request.m_ShiftOffset, 2);
}

// An offset of 0, none, or beyond 9999 is refused and the dialog stays open; a last address below the
// first is refused as well. Nothing moves.
TEST_F(AddressChangeDialogTest, ABadShiftIsRefused)
{
    Use("D100");
    struct
    {
        const char* first;
        const char* last;
        const char* offset;
        // A part of the expected message, enough to tell the offset's refusal from that of the
        // reversed range.
        const char* shown;
    } cases[] = {{"100", "101", "0", "-9999 to 9999"},
                 {"100", "101", "", "-9999 to 9999"},
                 {"100", "101", "10000", "-9999 to 9999"},
                 {"101", "100", "1", "below the first"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last + " by " + c.offset);
        const size_t before = m_boxes.Count();
        // Every case stops before the first question, hence the empty answers; IDCANCEL shows that
        // OK did not carry the change out.
        EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("D100"), c.first, c.last, c.offset, {}),
                  IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_NE(m_boxes.Last().text.find(c.shown), std::string::npos) << m_boxes.Last().text;
        EXPECT_TRUE(InUse("D100"));
    }
}

// The scope's screen list: scope 1 lists every screen the project manager lists as listed, scope 2
// starts empty and takes the screens the user chooses, each number and kind once, and lets one go.
TEST_F(AddressChangeDialogTest, TheScopesScreenListHoldsAllScreensOrTheChosenOnes)
{
    // The lists handed to the dialog hold the addresses of these elements, so the vector must
    // neither grow nor go away while the dialog is open.
    std::vector<ScreenViewInfo> screens(3);
    const int32_t numbers[] = {1, 2, 3};
    for (size_t i = 0; i < screens.size(); ++i)
    {
        screens[i].m_ScreenNumber = numbers[i];
        screens[i].m_ScreenKind = i == 1 ? 1 : 0;
        // Screen 3 is marked as not listed, so it must be missing from the rows of scope 1
        // although the project manager hands it over.
        screens[i].m_Listed = i == 2 ? 0 : 1;
    }
    RecordingWindow project(
        [&screens](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
            // The record is touched only for these two messages; for others lParam may be
            // something else altogether.
            if (list == nullptr || (message != WM_PM_LIST_ALL_SCREENS && message != WM_PM_CHOOSE_SCREENS_TO_OPEN))
                return 0;
            // every screen, or the user's choice: the first one twice and the second
            const std::vector<size_t> picked =
                message == WM_PM_LIST_ALL_SCREENS ? std::vector<size_t>{0, 1, 2} : std::vector<size_t>{0, 0, 1};
            // All screens and chosen screens go into different arrays of the same record,
            // depending on the message.
            CDWordArray& into = message == WM_PM_LIST_ALL_SCREENS ? list->m_Screens : list->m_ChosenScreens;
            for (size_t i : picked)
                into.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screens[i])));
            return 1;
        });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    const std::string base = UiTextOf(TXT_UI_KIND_BASE_SCREEN);
    const std::string popup = UiTextOf(TXT_UI_KIND_POPUP_SCREEN);
    std::vector<std::string> allScreens;
    std::vector<std::string> chosen;
    // The three start values are the opposite of what is expected, or outside it, so a step that
    // never ran fails the test.
    int afterRemove = -1;
    bool addEnabled = false;
    bool removeEnabled = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_ACH_SCREENS);
            // Reads the list as it stands at the moment of the call, one text per row with number
            // and kind joined, such as "1 " and the base screen's name.
            auto rows = [this, window]()
            {
                std::vector<std::string> texts;
                const int count = static_cast<int>(::SendDlgItemMessageA(window, IDC_ACH_SCREENS, LVM_GETITEMCOUNT, 0, 0));
                for (int row = 0; row < count; ++row)
                    texts.push_back(ListCellText(window, IDC_ACH_SCREENS, row, 0) + " " +
                                    ListCellText(window, IDC_ACH_SCREENS, row, 1));
                return texts;
            };
            // CB_SETCURSEL does not notify the dialog, so the change is sent by hand; only then
            // does the dialog refill its list for the scope.
            HWND box = ::GetDlgItem(window, IDC_ACH_SCOPE);
            ::SendMessageA(box, CB_SETCURSEL, 1, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SCOPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            allScreens = rows();
            ::SendMessageA(box, CB_SETCURSEL, 2, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SCOPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            addEnabled = Enabled(window, IDC_ACH_ADD_SCREENS);
            // The project manager answers this click with the first screen twice and the second
            // once; the three entries must become two rows.
            Click(window, IDC_ACH_ADD_SCREENS);
            chosen = rows();
            // Row 0 is selected first, as Remove works on the selected row.
            LVITEMA state = {};
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            ::SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
            Click(window, IDC_ACH_REMOVE_SCREEN);
            // One of the two rows is gone, so 1 is expected.
            afterRemove = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            // Read after the removal: a row is still listed, yet the button is expected to be off.
            removeEnabled = Enabled(window, IDC_ACH_REMOVE_SCREEN);
            // Cancel closes the dialog without applying a change, so the test needs no registered
            // addresses and no answers.
            DialogDriver::PressButton(window, IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
    EXPECT_EQ(allScreens, (std::vector<std::string>{"1 " + base, "2 " + popup}));
    EXPECT_TRUE(addEnabled);
    EXPECT_EQ(chosen, (std::vector<std::string>{"1 " + base, "2 " + popup})) << "a chosen screen is listed once";
    EXPECT_EQ(afterRemove, 1);
    EXPECT_FALSE(removeEnabled);
}

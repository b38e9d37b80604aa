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
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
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

namespace AddressChangeDialogTests
{
class AddressChangeDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        // The dialogs the change runs (its questions) go through the loader to the same library.
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || m_createDialog == nullptr)
                    return 0;
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        if (const char* dialogs = DialogLibrary())
        {
            ASSERT_NO_FATAL_FAILURE(UseSeriesLibrary(dialogs));
        }
        ASSERT_NE(UseInstalledManager(SLOT_DEVICE_MANAGER, DeviceManagerLibrary()), nullptr);
        CString definitions = DefinitionFile();
        BeforeOpen();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FILL_BROWSER_REQUEST, 0, reinterpret_cast<LPARAM>(m_devices.get()));
        for (int i = 0; i < m_devices->m_Devices.GetSize(); ++i)
            m_request.m_Devices.Add(m_devices->m_Devices[i]);
    }
    void TearDown() override
    {
        m_request.m_Devices.RemoveAll();
        // The device entries' tables live in the device manager: they go before it is unloaded.
        m_devices.reset();
        PartSheetPageFixture::TearDown();
    }

    // The device manager reads the project's settings as it opens.
    virtual void BeforeOpen() {}
    // Another series' installed dialog library and device manager in place of Seva's.
    virtual const char* DialogLibrary() const { return nullptr; }
    virtual const char* DeviceManagerLibrary() const { return "Seva\\SevaDeviceManager.dll"; }
    virtual CString DefinitionFile() const
    {
        return InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
    }

    static DeviceAddress Parse(const char* text)
    {
        CString typed = text;
        AddressTextRequest request;
        request.m_AddressText = typed;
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
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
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
    static void UseAddress(const char* text) { Use(text); }
    static bool IsUsed(const char* text) { return InUse(text); }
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
        HWND box = ::GetDlgItem(dialog, id);
        ::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
    // A replace from source to destination of count words, the questions answered in order.
    int Replace(const char* source, const char* destination, const char* count, std::vector<int> answers,
                const char* sourceText, const char* destinationText)
    {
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
        for (int answer : answers)
            m_driver.Queue(DialogDriver::Press(answer == CONFIRM_YES_TO_ALL ? IDC_CONFIRM_YES_TO_ALL : answer));
        return m_createDialog(DLG_ADDRESS_CHANGE, &m_request);
    }

protected:
    RecordingWindow m_loader;
    std::unique_ptr<DeviceBrowserRequest> m_devices = std::make_unique<DeviceBrowserRequest>();
    AddressChangeRequest m_request;
};

// A run of three moves every address's use to its destination and answers OK with what it applied.
TEST_F(AddressChangeDialogTest, AReplacedRunMovesEveryUseToItsDestination)
{
    for (const char* text : {"D100", "D101", "D102"})
        Use(text);
    EXPECT_EQ(Replace("D100", "D200", "3", {IDYES, IDYES, IDYES}, "100", "200"), IDOK);
    for (const char* text : {"D200", "D201", "D202"})
        EXPECT_TRUE(InUse(text)) << text;
    for (const char* text : {"D100", "D101", "D102"})
        EXPECT_FALSE(InUse(text)) << text;
    EXPECT_EQ(m_request.m_Count, 3u);
    EXPECT_EQ(m_request.m_Mode, AddressChangeRequest::kReplace);
    EXPECT_EQ(m_boxes.Last().text, "The addresses were changed.");
}

// Answering No to the question moves nothing: the dialog still closes, and its note says nothing was
// changed.
TEST_F(AddressChangeDialogTest, NoToTheQuestionMovesNothingAndTheNoteSaysSo)
{
    Use("D100");
    Replace("D100", "D200", "1", {IDNO}, "100", "200");
    EXPECT_TRUE(InUse("D100"));
    EXPECT_FALSE(InUse("D200"));
    EXPECT_EQ(m_boxes.Last().text, "No address was changed.");
}

// Runs whose destination starts inside the source run are walked from the end, so every use moves once
// and lands where the offset puts it; a destination beyond the run moves as a plain run. One dialog
// each, on a fresh device manager.
struct OverlapCase
{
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
    EXPECT_EQ(Replace("D100", "D100", "3", {CONFIRM_YES_TO_ALL}, c.source, c.destination), IDOK);
    for (const char* text : c.usedAfter)
        EXPECT_TRUE(InUse(text)) << text;
    for (const char* text : c.freeAfter)
        EXPECT_FALSE(InUse(text)) << text;
}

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
    for (const char* count : {"0", "10000", ""})
    {
        SCOPED_TRACE(count);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Replace("D100", "D200", count, {}, "100", "200"), IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_NE(m_boxes.Last().text.find("1 to 9999"), std::string::npos) << m_boxes.Last().text;
        EXPECT_TRUE(InUse("D100"));
    }
}

// A shift of first to last by the offset text on the first address's device, the questions answered.
int Shift(AddressChangeDialogTest*, DialogDriver& driver, CreateVQDlgFunction create, AddressChangeRequest& request,
          const CString& device, const char* first, const char* last, const char* offset, std::vector<int> answers)
{
    driver.Queue(
        [=](CDialog& dialog)
        {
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
    for (const char* text : {"D100", "D101"})
        EXPECT_FALSE(InUse(text)) << text;
    EXPECT_EQ(m_request.m_ShiftOffset, 2);
}

// A shift of one or two addresses says that its first address is not used only when no use is there: a
// word's use and a bit's use at it count (the shift moves both), and the note names the word typed.
struct ShortShift
{
    std::vector<const char*> used;
    const char* first;
    const char* last;
    std::vector<const char*> usedAfter;
    const char* note; // the note before the last one; null: none
};

void ExpectShortShifts(AddressChangeDialogTest* test, DialogDriver& driver, CreateVQDlgFunction create,
                       AddressChangeRequest& request, MessageBoxAnswerer& boxes)
{
    const ShortShift cases[] = {
        {{"D100", "D101"}, "100", "101", {"D110", "D111"}, nullptr},
        {{"D200.1"}, "200", "200", {"D210.1"}, nullptr},
        {{"D300.0", "D301"}, "300", "301", {"D310.0", "D311"}, nullptr},
        {{"D401"}, "400", "401", {"D411"}, "D 00400 is not used in the project."},
    };
    for (const ShortShift& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last);
        for (const char* text : c.used)
            AddressChangeDialogTest::UseAddress(text);
        const size_t before = boxes.Count();
        EXPECT_EQ(Shift(test, driver, create, request, test->DeviceTextOf("D100"), c.first, c.last, "10",
                        {CONFIRM_YES_TO_ALL}),
                  IDOK);
        const std::vector<MessageBoxAnswerer::Box> shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), before + (c.note != nullptr ? 2 : 1));
        if (c.note != nullptr)
        {
            EXPECT_EQ(shown[before].text, c.note);
        }
        EXPECT_EQ(shown.back().text, "The addresses were changed.");
        for (const char* text : c.usedAfter)
            EXPECT_TRUE(AddressChangeDialogTest::IsUsed(text)) << text;
    }
}

TEST_F(AddressChangeDialogTest, AShortShiftCallsItsFirstAddressUnusedOnlyWhenNothingUsesIt)
{
    ExpectShortShifts(this, m_driver, m_createDialog, m_request, m_boxes);
}

// The same through an older series' dialog library and device manager, whose addresses read
// "D 00100.00".
class OlderAddressChangeDialogTest : public AddressChangeDialogTest
{
protected:
    const char* DialogLibrary() const override { return "Cimo\\CimoDlg.dll"; }
    const char* DeviceManagerLibrary() const override { return "Cimo\\CimoDeviceManager.dll"; }
};

TEST_F(OlderAddressChangeDialogTest, AShortShiftCallsItsFirstAddressUnusedOnlyWhenNothingUsesIt)
{
    ExpectShortShifts(this, m_driver, m_createDialog, m_request, m_boxes);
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
        const char* shown;
    } cases[] = {{"100", "101", "0", "-9999 to 9999"},
                 {"100", "101", "", "-9999 to 9999"},
                 {"100", "101", "10000", "-9999 to 9999"},
                 {"101", "100", "1", "below the first"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last + " by " + c.offset);
        const size_t before = m_boxes.Count();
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
    std::vector<ScreenViewInfo> screens(3);
    const int32_t numbers[] = {1, 2, 3};
    for (size_t i = 0; i < screens.size(); ++i)
    {
        screens[i].m_ScreenNumber = numbers[i];
        screens[i].m_ScreenKind = i == 1 ? 1 : 0;
        screens[i].m_Listed = i == 2 ? 0 : 1;
    }
    RecordingWindow project(
        [&screens](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
            if (list == nullptr || (message != WM_PM_LIST_ALL_SCREENS && message != WM_PM_CHOOSE_SCREENS_TO_OPEN))
                return 0;
            // every screen, or the user's choice: the first one twice and the second
            const std::vector<size_t> picked =
                message == WM_PM_LIST_ALL_SCREENS ? std::vector<size_t>{0, 1, 2} : std::vector<size_t>{0, 0, 1};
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
    int afterRemove = -1;
    bool addEnabled = false;
    bool removeEnabled = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_ACH_SCREENS);
            auto rows = [this, window]()
            {
                std::vector<std::string> texts;
                const int count = static_cast<int>(::SendDlgItemMessageA(window, IDC_ACH_SCREENS, LVM_GETITEMCOUNT, 0, 0));
                for (int row = 0; row < count; ++row)
                    texts.push_back(ListCellText(window, IDC_ACH_SCREENS, row, 0) + " " +
                                    ListCellText(window, IDC_ACH_SCREENS, row, 1));
                return texts;
            };
            HWND box = ::GetDlgItem(window, IDC_ACH_SCOPE);
            ::SendMessageA(box, CB_SETCURSEL, 1, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SCOPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            allScreens = rows();
            ::SendMessageA(box, CB_SETCURSEL, 2, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SCOPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
            addEnabled = Enabled(window, IDC_ACH_ADD_SCREENS);
            Click(window, IDC_ACH_ADD_SCREENS);
            chosen = rows();
            LVITEMA state = {};
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            ::SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
            Click(window, IDC_ACH_REMOVE_SCREEN);
            afterRemove = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            removeEnabled = Enabled(window, IDC_ACH_REMOVE_SCREEN);
            DialogDriver::PressButton(window, IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
    EXPECT_EQ(allScreens, (std::vector<std::string>{"1 " + base, "2 " + popup}));
    EXPECT_TRUE(addEnabled);
    EXPECT_EQ(chosen, (std::vector<std::string>{"1 " + base, "2 " + popup})) << "a chosen screen is listed once";
    EXPECT_EQ(afterRemove, 1);
    EXPECT_FALSE(removeEnabled);
}

// Every screen kind a project lists shows its kind text in the scope's screen list, so its key can
// match a usage group; a chosen screen of such a kind is listed once however often it is chosen.
TEST_F(AddressChangeDialogTest, EveryListedScreenKindShowsItsKindText)
{
    struct
    {
        int32_t number;
        uint32_t kind;
        UINT text;
    } kinds[] = {{4, 2, TXT_UI_KIND_LIBRARY_SCREEN},
                 {5, 9, TXT_UI_DIAGRAM_SYSTEM_SCREEN_9},
                 {6, 11, TXT_UI_DIAGRAM_SYSTEM_SCREEN_11},
                 {7, 13, TXT_UI_DIAGRAM_SYSTEM_SCREEN_13}};
    std::vector<ScreenViewInfo> screens(4);
    std::vector<std::string> expected;
    for (size_t i = 0; i < screens.size(); ++i)
    {
        screens[i].m_ScreenNumber = kinds[i].number;
        screens[i].m_ScreenKind = kinds[i].kind;
        screens[i].m_Listed = 1;
        expected.push_back(std::to_string(kinds[i].number) + " " + UiTextOf(kinds[i].text));
    }
    RecordingWindow project(
        [&screens](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
            if (list == nullptr ||
                (message != WM_PM_LIST_ALL_SCREENS && message != WM_PM_CHOOSE_SCREENS_TO_OPEN))
                return 0;
            if (message == WM_PM_LIST_ALL_SCREENS)
                for (ScreenViewInfo& screen : screens)
                    list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
            else
                for (int twice = 0; twice < 2; ++twice)
                    list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screens[0])));
            return 1;
        });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    std::vector<std::string> allScreens;
    std::vector<std::string> chosen;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            auto rows = [this, window]()
            {
                std::vector<std::string> texts;
                const int count =
                    static_cast<int>(::SendDlgItemMessageA(window, IDC_ACH_SCREENS, LVM_GETITEMCOUNT, 0, 0));
                for (int row = 0; row < count; ++row)
                    texts.push_back(ListCellText(window, IDC_ACH_SCREENS, row, 0) + " " +
                                    ListCellText(window, IDC_ACH_SCREENS, row, 1));
                return texts;
            };
            HWND box = ::GetDlgItem(window, IDC_ACH_SCOPE);
            for (int scope : {1, 2})
            {
                ::SendMessageA(box, CB_SETCURSEL, scope, 0);
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ACH_SCOPE, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(box));
                if (scope == 1)
                    allScreens = rows();
            }
            Click(window, IDC_ACH_ADD_SCREENS);
            Click(window, IDC_ACH_ADD_SCREENS);
            chosen = rows();
            DialogDriver::PressButton(window, IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
    EXPECT_EQ(allScreens, expected);
    EXPECT_EQ(chosen, std::vector<std::string>{expected[0]});
}

// Every question of a change is asked and answered: a second dialog on the same device manager finds
// what the first one moved, asks about it and moves it again, leaving no answer for a later dialog.
TEST_F(AddressChangeDialogTest, ASecondDialogAsksAboutWhatTheFirstOneMoved)
{
    Use("D100");
    ASSERT_EQ(Replace("D100", "D200", "1", {IDYES}, "100", "200"), IDOK);
    EXPECT_EQ(m_driver.Opened().size(), 2u) << "the dialog and its question";
    ASSERT_TRUE(InUse("D200"));
    EXPECT_EQ(Replace("D200", "D300", "1", {IDYES}, "200", "300"), IDOK);
    EXPECT_EQ(m_driver.Opened().size(), 4u);
    EXPECT_EQ(m_driver.Refused(), 0);
    EXPECT_TRUE(InUse("D300"));
    EXPECT_FALSE(InUse("D200"));
}

// The alternate notation on a definition file with display rules: FR shows its addresses as
// "file:element", DR is a controller device without a rule, PD the panel's own device.
class AddressChangeNotationTest : public AddressChangeDialogTest
{
protected:
    void SetUp() override
    {
        AddressChangeDialogTest::SetUp();
        m_request.m_Notation = 1;
        // The address entry dialog answers cancel and leaves its own composition, as a user may.
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DLGLOADER_RUN_DIALOG && wParam == DLG_ADDRESS_PARTS)
                {
                    auto* parts = reinterpret_cast<AddressPartsRequest*>(lParam);
                    m_parts.push_back(*parts);
                    parts->m_AddressNumber = "5:12";
                    return IDCANCEL;
                }
                if (message != WM_DLGLOADER_RUN_DIALOG || m_createDialog == nullptr)
                    return 0;
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
    }
    CString DefinitionFile() const override
    {
        std::string path = NOTATION_DEVICES_FILE;
        for (char& c : path)
            c = c == '/' ? '\\' : c;
        // A Linux path, reached through Wine's Z: drive.
        return path[0] == '\\' ? ("Z:" + path).c_str() : path.c_str();
    }
    // Shown by the dialog's own steps: the dialog itself may not be on the screen yet.
    static bool ShownStyle(HWND window, int id)
    {
        return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static std::string Text(HWND window, int id)
    {
        char text[64] = {};
        ::GetDlgItemTextA(window, id, text, sizeof text);
        return text;
    }

    std::vector<AddressPartsRequest> m_parts;
};

struct ShownDevice
{
    const char* address; // an address of the device, to find its name
    const char* shown;   // its first address as the fields show it; null: not looked at
    LRESULT width;
    bool entry; // the entry button in place of the address spin
};

// Each device's first address as the fields show it, the fields' widths and entry button or spin, in
// the replace fields and the shift fields alike.
TEST_F(AddressChangeNotationTest, ControllerDevicesShowTheirNotationAndTheEntryButton)
{
    const ShownDevice cases[] = {
        {"FR512", "0:0", 6, true},  // the five digits of 99999 (stored digit for digit), one separator
        {"TW1", nullptr, 10, true}, // seven digits, three separators
        {"DR100", "0", 4, true},    // a controller device without a rule: digits only
        {"PD1", "0", 4, false},     // the panel's own device keeps the spin
    };
    for (const ShownDevice& c : cases)
    {
        SCOPED_TRACE(c.address);
        const CString device = DeviceTextOf(c.address);
        ASSERT_FALSE(device.IsEmpty());
        std::vector<std::string> texts;
        std::vector<LRESULT> widths;
        std::vector<bool> entries;
        std::vector<bool> spins;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                Choose(window, IDC_ACH_SOURCE_DEVICE, device);
                texts.push_back(Text(window, IDC_ACH_SOURCE_ADDRESS));
                widths.push_back(
                    ::SendDlgItemMessageA(window, IDC_ACH_SOURCE_ADDRESS, EM_GETLIMITTEXT, 0, 0));
                entries.push_back(ShownStyle(window, IDC_ACH_SOURCE_ENTRY));
                spins.push_back(ShownStyle(window, IDC_ACH_SOURCE_ADDRESS_SPIN) &&
                                Enabled(window, IDC_ACH_SOURCE_ADDRESS_SPIN));
                Click(window, IDC_ACH_SHIFT);
                Choose(window, IDC_ACH_SHIFT_DEVICE, device);
                for (int edit : {IDC_ACH_SHIFT_FIRST, IDC_ACH_SHIFT_LAST})
                {
                    texts.push_back(Text(window, edit));
                    widths.push_back(::SendDlgItemMessageA(window, edit, EM_GETLIMITTEXT, 0, 0));
                }
                for (int entry : {IDC_ACH_FIRST_ENTRY, IDC_ACH_LAST_ENTRY})
                    entries.push_back(ShownStyle(window, entry));
                for (int spin : {IDC_ACH_SHIFT_FIRST_SPIN, IDC_ACH_SHIFT_LAST_SPIN})
                    spins.push_back(ShownStyle(window, spin) && Enabled(window, spin));
                entries.push_back(ShownStyle(window, IDC_ACH_SOURCE_ENTRY));
                DialogDriver::PressButton(window, IDCANCEL);
            });
        EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
        if (c.shown != nullptr)
        {
            EXPECT_EQ(texts, std::vector<std::string>(3, c.shown));
        }
        EXPECT_EQ(widths, std::vector<LRESULT>(3, c.width));
        EXPECT_EQ(entries, (std::vector<bool>{c.entry, c.entry, c.entry, false}))
            << "the shift group hides 5142";
        EXPECT_EQ(spins, std::vector<bool>(3, !c.entry));
    }
}

// The entry button hands the device's rule and the typed number to the address entry dialog and takes
// its number back whatever it answers; a device without a rule opens nothing.
TEST_F(AddressChangeNotationTest, TheEntryButtonComposesTheNumberInTheDevicesRule)
{
    const CString ruled = DeviceTextOf("FR512");
    const CString plain = DeviceTextOf("DR100");
    std::string source, first, destination;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_ACH_SOURCE_DEVICE, ruled);
            ::SetDlgItemTextA(window, IDC_ACH_SOURCE_ADDRESS, "3:4");
            Click(window, IDC_ACH_SOURCE_ENTRY);
            source = Text(window, IDC_ACH_SOURCE_ADDRESS);
            Choose(window, IDC_ACH_DESTINATION_DEVICE, plain);
            ::SetDlgItemTextA(window, IDC_ACH_DESTINATION_ADDRESS, "100");
            Click(window, IDC_ACH_DESTINATION_ENTRY);
            destination = Text(window, IDC_ACH_DESTINATION_ADDRESS);
            Click(window, IDC_ACH_SHIFT);
            Choose(window, IDC_ACH_SHIFT_DEVICE, ruled);
            Click(window, IDC_ACH_FIRST_ENTRY);
            first = Text(window, IDC_ACH_SHIFT_FIRST);
            DialogDriver::PressButton(window, IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
    EXPECT_EQ(source, "5:12");
    EXPECT_EQ(destination, "100");
    EXPECT_EQ(first, "5:12");
    ASSERT_EQ(m_parts.size(), 2u) << "the source and the first address; nothing for DR";
    const AddressPartsRequest& asked = m_parts[0];
    EXPECT_STREQ(asked.m_AddressNumber, "3:4");
    EXPECT_STREQ(asked.m_AreaText, "FR");
    EXPECT_EQ(asked.m_Title, ruled);
    EXPECT_EQ(asked.m_DeviceHandle, 0x13u);
    EXPECT_STREQ(asked.m_PartCaption1, "F");
    EXPECT_EQ(asked.m_PartMaximum1, 999u);
    EXPECT_EQ(asked.m_Part2Used, 1u);
    EXPECT_EQ(asked.m_Part3Used, 0u);
    EXPECT_EQ(asked.m_Separator1, ':');
    EXPECT_STREQ(asked.m_PrefixText, "0");
    EXPECT_STREQ(m_parts[1].m_AddressNumber, "0:0");
}

struct NotationChange
{
    const char* used;
    const char* sourceText;
    const char* destinationText;
    const char* movedTo;
};

// Typed in the notation, the addresses are changed as the plain ones they stand for; a controller device
// without a rule takes its plain digits (it has no other notation).
TEST_F(AddressChangeNotationTest, AnAddressInTheNotationIsChangedAsThePlainAddress)
{
    const NotationChange cases[] = {
        {"FR512", "5:12", "7:4", "FR704"}, // FR and EW step by 16
        {"EW51312", "5:13/12", "5:14/8", "EW51408"},
        {"DR100", "100", "200", "DR200"},
    };
    for (const NotationChange& c : cases)
    {
        SCOPED_TRACE(c.sourceText);
        Use(c.used);
        EXPECT_EQ(Replace(c.used, c.used, "1", {IDYES}, c.sourceText, c.destinationText), IDOK)
            << (m_boxes.Count() > 0 ? m_boxes.Last().text : std::string());
        EXPECT_TRUE(InUse(c.movedTo));
        EXPECT_FALSE(InUse(c.used));
    }
}

// A text the device's rule does not take names no address: message 191, the address edit focused with
// the text as typed, nothing moved. The same for the shift's first address; a last address below the first in
// the notation is refused with 461.
TEST_F(AddressChangeNotationTest, ATextTheRuleRefusesIsNoAddress)
{
    Use("FR512");
    const std::string refused = MessageTextOf(TXT_MSG_ACH_INVALID_ADDRESS);
    for (const char* text : {"5:100", "1000:1", "5/12", "5::12"})
    {
        SCOPED_TRACE(text);
        const size_t before = m_boxes.Count();
        std::string left;
        bool focused = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                Choose(window, IDC_ACH_SOURCE_DEVICE, DeviceTextOf("FR512"));
                Choose(window, IDC_ACH_DESTINATION_DEVICE, DeviceTextOf("FR512"));
                ::SetDlgItemTextA(window, IDC_ACH_SOURCE_ADDRESS, text);
                ::SetDlgItemTextA(window, IDC_ACH_DESTINATION_ADDRESS, "7:4");
                Click(window, IDOK);
                left = Text(window, IDC_ACH_SOURCE_ADDRESS);
                focused = ::GetFocus() == ::GetDlgItem(window, IDC_ACH_SOURCE_ADDRESS);
                DialogDriver::PressButton(window, IDCANCEL);
            });
        EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, refused);
        EXPECT_EQ(left, text);
        EXPECT_TRUE(focused);
        EXPECT_TRUE(InUse("FR512"));
    }
    struct
    {
        const char* first;
        const char* last;
        std::string shown;
    } shifts[] = {{"5:100", "5:12", refused}, {"5:12", "4:96", MessageTextOf(TXT_MSG_ACH_LAST_BELOW_FIRST)}};
    for (const auto& c : shifts)
    {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("FR512"), c.first, c.last,
                        "16", {}),
                  IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_TRUE(InUse("FR512"));
    }
}

// A refused destination leaves the source as typed in the notation: the next OK, with the destination
// put right, converts it again and moves the address.
TEST_F(AddressChangeNotationTest, ARefusedDestinationLeavesTheSourceInTheNotation)
{
    Use("EW51312");
    const CString device = DeviceTextOf("EW51312");
    std::string sourceAfterRefusal;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_ACH_SOURCE_DEVICE, device);
            Choose(window, IDC_ACH_DESTINATION_DEVICE, device);
            ::SetDlgItemTextA(window, IDC_ACH_SOURCE_ADDRESS, "5:13/12");
            ::SetDlgItemTextA(window, IDC_ACH_DESTINATION_ADDRESS, "5:100/8");
            Click(window, IDOK);
            sourceAfterRefusal = Text(window, IDC_ACH_SOURCE_ADDRESS);
            ::SetDlgItemTextA(window, IDC_ACH_DESTINATION_ADDRESS, "5:14/8");
            DialogDriver::PressButton(window, IDOK);
        });
    m_driver.Queue(DialogDriver::Press(IDYES));
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDOK);
    EXPECT_EQ(sourceAfterRefusal, "5:13/12");
    EXPECT_TRUE(InUse("EW51408"));
    EXPECT_FALSE(InUse("EW51312"));
}

// A shift typed in the notation moves the plain address it stands for.
TEST_F(AddressChangeNotationTest, AShiftInTheNotationMovesThePlainAddress)
{
    Use("FR512");
    EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("FR512"), "5:12", "5:12", "16",
                    {IDYES}),
              IDOK);
    EXPECT_EQ(m_request.m_ShiftFirst, 0x512u);
    EXPECT_EQ(m_request.m_ShiftLast, 0x512u);
    EXPECT_TRUE(InUse("FR528"));
    EXPECT_FALSE(InUse("FR512"));
}

// FR goes by 16 and its range ends off that grid (99999): the shift walks FR512 to FR528 on the grid
// of the range's start, so both addresses move, the higher one first.
TEST_F(AddressChangeNotationTest, AShiftOnADeviceThatGoesBy16MovesEveryAddressOfTheRange)
{
    Use("FR512");
    Use("FR528");
    EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("FR512"), "5:12", "5:28", "16",
                    {CONFIRM_YES_TO_ALL}),
              IDOK);
    EXPECT_EQ(m_request.m_ShiftLast, 0x528u);
    for (const char* text : {"FR528", "FR544"})
        EXPECT_TRUE(InUse(text)) << text;
    EXPECT_FALSE(InUse("FR512"));
}

// A project that numbers stations (decimal): the dialog and the device manager both lead their address
// texts with one.
class AddressChangeStationTest : public AddressChangeNotationTest
{
protected:
    void BeforeOpen() override { RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle()); }

    // Stations 0 to 31.
    RecordingWindow m_project{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                              {
                                  if (wParam == 0 || lParam == 0)
                                      return 0;
                                  if (message == WM_PM_GET_NUMBER_RANGE)
                                  {
                                      *reinterpret_cast<uint16_t*>(wParam) = 0;
                                      *reinterpret_cast<uint16_t*>(lParam) = 31;
                                      return 1;
                                  }
                                  if (message != WM_PM_GET_LINK_FLAG_AND_BASE)
                                      return 0;
                                  *reinterpret_cast<int32_t*>(wParam) = 1;
                                  *reinterpret_cast<int32_t*>(lParam) = 10;
                                  return 1;
                              }};
};

// Typed in the notation with stations, an address is changed as the plain one it stands for and keeps
// its own station; a shift by 16 on FR moves both addresses of its range.
TEST_F(AddressChangeStationTest, TheNotationIsReadBehindTheStationsAndEveryAddressKeepsItsOwn)
{
    const NotationChange cases[] = {
        {"0:FR512", "5:12", "7:4", "0:FR704"},
        {"2:EW51312", "5:13/12", "5:14/8", "2:EW51408"},
        {"3:DR100", "100", "200", "3:DR200"},
    };
    for (const NotationChange& c : cases)
    {
        SCOPED_TRACE(c.used);
        Use(c.used);
        EXPECT_EQ(Replace(c.used, c.used, "1", {IDYES}, c.sourceText, c.destinationText), IDOK)
            << (m_boxes.Count() > 0 ? m_boxes.Last().text : std::string());
        EXPECT_TRUE(InUse(c.movedTo));
        EXPECT_FALSE(InUse(c.used));
    }
    Use("4:FR512");
    Use("4:FR528");
    EXPECT_EQ(Shift(this, m_driver, m_createDialog, m_request, DeviceTextOf("4:FR512"), "5:12", "5:28", "16",
                    {CONFIRM_YES_TO_ALL}),
              IDOK);
    for (const char* text : {"4:FR528", "4:FR544"})
        EXPECT_TRUE(InUse(text)) << text;
    EXPECT_FALSE(InUse("4:FR512"));
}

// The fields show a device's first address in the notation behind the station.
TEST_F(AddressChangeStationTest, TheFieldsShowTheFirstAddressInTheNotation)
{
    std::string shown;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            Choose(window, IDC_ACH_SOURCE_DEVICE, DeviceTextOf("0:FR512"));
            shown = Text(window, IDC_ACH_SOURCE_ADDRESS);
            DialogDriver::PressButton(window, IDCANCEL);
        });
    EXPECT_EQ(m_createDialog(DLG_ADDRESS_CHANGE, &m_request), IDCANCEL);
    EXPECT_EQ(shown, "0:0");
}
} // namespace AddressChangeDialogTests


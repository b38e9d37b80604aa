// The settings windows of a converted older project opened as a user opens them (the menu command or the
// project tree's node) and left with OK and nothing changed: each takes it, but for what the older file
// itself lacks, which a box names; the field the box names then shows, with the focus in it, never
// hidden behind a short view.
#include "OlderProjectProgramTest.h"

#include <commctrl.h>
#include <map>
#include <sstream>

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"
#include "TrendChannelSheetSteps.h"

namespace ConvertedSettingsProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
// The project tree's node of the message languages.
constexpr char kMessageFormatNode[] = "Message Format";

// A settings window: the menu command that opens it, or (command 0) the project tree's node of that
// text (0: the message languages' node); or the device log sheet of a trend channel, opened from the
// channels' window (the command) by the channel's row and the Edit button.
struct SettingsWindow
{
    const char* name;
    WPARAM command;
    UINT node = 0;
    // The window's own OK and Cancel, where they are not the usual ones.
    int ok = IDOK;
    int cancel = IDCANCEL;
    // The trend channel list's row whose device log sheet opens; -1: none.
    int channelRow = -1;
};
const SettingsWindow kProjectSettingsWindow = {"Project settings", kProjectSettings};
const SettingsWindow kMessageLanguages = {"Message Languages", 0};
const SettingsWindow kTrendChannels = {"Trend chart channels", 25309};
const SettingsWindow kAlarmLog = {"Alarm log", 25308};
const SettingsWindow kOperationLog = {"Operation log", 33060};
const SettingsWindow kMemoryAllocation = {"Memory allocation", 35036};
const SettingsWindow kEntryList = {"Entry list", 33063};
const SettingsWindow kRecipes = {"Recipes", 32869};
const SettingsWindow kGlobalScript = {"Global script", 32882};
const SettingsWindow kUserSecurity = {"User security", 0, TXT_UI_TREE_SECURITY_SETTINGS};
// The device log sheets of the two logging entries the sample tools' files use (the 4.50 file the second
// alone).
const SettingsWindow kFirstChannelsDeviceLog = {"Trend channel 1's device log", 25309, 0, IDOK, IDCANCEL, 0};
const SettingsWindow kSecondChannelsDeviceLog = {"Trend channel 2's device log", 25309, 0, IDOK, IDCANCEL, 1};
const std::vector<SettingsWindow> kBothDeviceLogs = {kFirstChannelsDeviceLog, kSecondChannelsDeviceLog};
// The Rask command opens the global scripts' table; the older cores' the one project script's sheet.
const SettingsWindow kGlobalScriptTable = {"Global script", 32882, 0, IDC_GLOBAL_SCRIPTS_OK,
                                           IDC_GLOBAL_SCRIPTS_CANCEL};
const SettingsWindow kProjectScript = {"Project script", 32882};
// Every settings window of a Rask project's menu and tree, and of the older cores', which have no
// operation log and no entry list. The security options open nothing: the user manager does not answer
// them.
const std::vector<SettingsWindow> kRaskWindows = {kProjectSettingsWindow, kMessageLanguages, kAlarmLog,
                                                  kTrendChannels,         kOperationLog,     kMemoryAllocation,
                                                  kEntryList,             kRecipes,          kGlobalScriptTable,
                                                  kUserSecurity};
const std::vector<SettingsWindow> kOlderCoreWindows = {kProjectSettingsWindow, kMessageLanguages, kAlarmLog,
                                                       kTrendChannels,         kMemoryAllocation, kRecipes,
                                                       kProjectScript,         kUserSecurity};
// The windows with the device log sheets of the channels given.
std::vector<SettingsWindow> WithDeviceLogs(std::vector<SettingsWindow> windows,
                                           const std::vector<SettingsWindow>& deviceLogs)
{
    windows.insert(windows.begin() + 4, deviceLogs.begin(), deviceLogs.end());
    return windows;
}

// What Build Transfer Data shows once the windows are closed: the refusal's text, empty for its
// download dialog.
using TransferAnswer = std::string (*)(const InstalledTexts& texts);
std::string Downloads(const InstalledTexts&)
{
    return std::string();
}
// The 4.10, 4.20, 3.30, 3.10 and 2.90 files switch the memory card's address on without one.
std::string NoCardAddress(const InstalledTexts& texts)
{
    return InstalledTexts::Formatted(texts.MessageText(TXT_MSG_PROJECT_FIELD_INCOMPLETE),
                                     {texts.UiText(TXT_UI_CHECK_FIELD_MEMORY_CARD),
                                      texts.UiText(TXT_UI_CHECK_AREA_MEMORY_CARD)});
}

// One project the sample tools make, the settings windows opened and the refusals its older file gives
// cause for ("window: text"): the 4.10, 4.20, 3.30, 3.10 and 2.90 files switch the memory card's
// address and the message languages' switch by a device word on without an address (their editors kept
// them so).
struct ConvertedPair
{
    OlderProjectProgramTests::OlderCase older;
    std::vector<SettingsWindow> windows;
    std::vector<std::pair<const char*, UINT>> refusals; // the window's name and the box's text
    TransferAnswer transfer = nullptr;                   // not asked when null
    // The window whose refusal shows the field the transfer's refusal names, and that field.
    std::pair<const char*, int> transferField = {nullptr, 0};
};

const std::pair<const char*, int> kCardAddress = {kProjectSettingsWindow.name, IDC_CARD_ADDRESS};
const std::vector<std::pair<const char*, UINT>> kNoAddressesOfTheirOwn = {
    {kProjectSettingsWindow.name, TXT_MSG_ADDRESS_EMPTY}, {kMessageLanguages.name, TXT_MSG_ADDRESS_EMPTY}};
const ConvertedPair kPairs[] = {
    // the 4.50 file puts the second network channel on a user communication without a protocol (its
    // operation control, switched on without an address, is one its host type does not offer: the
    // System page shows it off, and the transfer passes over it)
    {{"Seva", "4.50", ".SVA", true, false, false},
     {kProjectSettingsWindow, kAlarmLog, kTrendChannels, kSecondChannelsDeviceLog, kOperationLog,
      kMessageLanguages, kMemoryAllocation, kEntryList, kRecipes, kGlobalScriptTable, kUserSecurity},
     {{kProjectSettingsWindow.name, TXT_MSG_UCOMM_PROTOCOL_MISSING_AT}},
     &Downloads},
    {{"Rask", "4.20", ".RSK", true, false, false}, WithDeviceLogs(kRaskWindows, kBothDeviceLogs),
     kNoAddressesOfTheirOwn, &NoCardAddress, kCardAddress},
    {{"Rask", "4.10", ".RSK", true, false, false}, WithDeviceLogs(kRaskWindows, kBothDeviceLogs),
     kNoAddressesOfTheirOwn, &NoCardAddress, kCardAddress},
    // the 4.20 logging layout has no place for the first channel's output trigger address, which its
    // file switches on
    {{"Seva", "4.20", ".SVA", true, false, false}, WithDeviceLogs(kRaskWindows, kBothDeviceLogs),
     {kNoAddressesOfTheirOwn[0], kNoAddressesOfTheirOwn[1], {kFirstChannelsDeviceLog.name, TXT_MSG_ADDRESS_EMPTY}},
     &NoCardAddress, kCardAddress},
    // the 4.50 file's own addresses are all of the kind their fields take
    {{"Rask", "4.50", ".RSK", true, false, false}, WithDeviceLogs(kRaskWindows, kBothDeviceLogs), {},
     &Downloads},
    {{"Tavo", "3.10", ".TVO", false, false, false}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs),
     kNoAddressesOfTheirOwn, &NoCardAddress, kCardAddress},
    {{"Lobi", "2.60", ".LBO", true, true, true}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
    {{"Brax", "2.00", ".BRX", true, false, true}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
    {{"Mivo", "2.30", ".MVO", true, false, true}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
    // the layouts of 3.30, 2.90 and 2.40, which no pair above reaches
    {{"Lobi", "3.30", ".LBO", false, false, false}, kOlderCoreWindows, kNoAddressesOfTheirOwn, &NoCardAddress,
     kCardAddress},
    {{"Lobi", "2.90", ".LBO", true, false, false}, kOlderCoreWindows, kNoAddressesOfTheirOwn, &NoCardAddress,
     kCardAddress},
    {{"Lobi", "2.40", ".LBO", true, false, true}, kOlderCoreWindows, {}, &Downloads},
    // the layouts of 2.70 and 2.80: the 2.70 project file holds the device logs and the alarm log, the
    // 2.80 one neither (its logging-settings file, of the 2.90 layout, holds them)
    {{"Lobi", "2.70", ".LBO", false, false, false}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
    {{"Lobi", "2.80", ".LBO", false, false, false}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
    // the packed 3.42 files (the Rask project's of format 4.10, the others' of 3.30) and the 2.20 layout
    {{"Rask", "3.42", ".RSK", true, false, false}, WithDeviceLogs(kRaskWindows, kBothDeviceLogs),
     kNoAddressesOfTheirOwn, &NoCardAddress, kCardAddress},
    {{"Lobi", "3.42", ".LBO", true, false, false}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs),
     kNoAddressesOfTheirOwn, &NoCardAddress, kCardAddress},
    {{"Lobi", "2.20", ".LBO", true, false, true}, WithDeviceLogs(kOlderCoreWindows, kBothDeviceLogs), {},
     &Downloads},
};

// Whether the text is the expected one, a "%s" of the expected text standing for any name.
inline bool Matches(const std::string& pattern, const std::string& text)
{
    const size_t hole = pattern.find("%s");
    if (hole == std::string::npos)
        return pattern == text;
    const std::string head = pattern.substr(0, hole);
    if (text.compare(0, head.size(), head) != 0)
        return false;
    const std::string rest = pattern.substr(hole + 2);
    for (size_t at = head.size(); at <= text.size(); ++at)
        if (Matches(rest, text.substr(at)))
            return true;
    return false;
}

inline bool Match(const std::vector<std::string>& expected, const std::vector<std::string>& refusals)
{
    if (expected.size() != refusals.size())
        return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (!Matches(expected[i], refusals[i]))
            return false;
    return true;
}
} // namespace ConvertedSettingsProgramTests

class ConvertedSettingsProgramTest
    : public OlderProjectSteps,
      public testing::WithParamInterface<ConvertedSettingsProgramTests::ConvertedPair>
{
protected:
    using Pair = ConvertedSettingsProgramTests::ConvertedPair;
    using Window = ConvertedSettingsProgramTests::SettingsWindow;

    // The generator's older project of the pair opened from the command line and converted as a user
    // converts it: the converted project's main window.
    void StartAndConvert(ProgramUnderTest& program, const Pair& c, HWND& frame)
    {
        ASSERT_NO_FATAL_FAILURE(MakeAndConvert(program, c.older, m_folder.Path() + "converted", frame));
    }

    // The window opened as a user opens it, with the window it was opened from (a channel's device log
    // sheet: the channels' window) in `owner`; null when it did not come.
    static HWND Open(ProgramUnderTest& program, HWND frame, const Window& window, HWND* owner = nullptr)
    {
        if (window.channelRow >= 0)
            return OpenDeviceLog(program, frame, window, owner);
        if (window.command != 0)
            Choose(frame, window.command);
        else
        {
            InstalledTexts texts;
            const std::string node = window.node != 0 ? texts.UiText(window.node)
                                                      : ConvertedSettingsProgramTests::kMessageFormatNode;
            EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + node + "\""));
        }
        return NextDialog(program, window.ok);
    }

    static HWND OpenDeviceLog(ProgramUnderTest& program, HWND frame, const Window& window, HWND* owner)
    {
        Choose(frame, window.command);
        HWND channels = NextDialog(program, IDC_TREND_LIST);
        if (owner != nullptr)
            *owner = channels;
        return TrendChannelSheetSteps::OpenChannelSheet(program, channels, window.channelRow);
    }

    // The window a settings window was opened from closed with Cancel.
    static void CloseOwner(HWND owner)
    {
        if (owner == nullptr)
            return;
        ASSERT_TRUE(DialogDriver::PressButton(owner, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(owner); }, kDialogLimit));
    }

    // A real click on the window's OK, which must be enabled.
    static void ClickOk(HWND dialog, int okId = IDOK)
    {
        HWND ok = GetDlgItem(dialog, okId);
        ASSERT_NE(nullptr, ok);
        ASSERT_TRUE(IsWindowEnabled(ok)) << "OK greyed";
        RECT rect = {};
        GetClientRect(ok, &rect);
        RealClick(ok, {rect.right / 2, rect.bottom / 2});
    }

    // A box over the window once one shows, or null once the window has closed (back to its owner).
    static HWND BoxOverOrClosed(ProgramUnderTest& program, HWND dialog, HWND owner = nullptr)
    {
        HWND box = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                box = program.FindDialog();
                if (box == dialog || box == owner ||
                    (box != nullptr && MessageBoxAnswerer::TextOfWindow(box).empty()))
                    box = nullptr;
                return box != nullptr || !IsWindow(dialog);
            },
            kStartLimit);
        return box;
    }

    // Build Transfer Data chosen, its question to save a changed project first answered OK: its
    // refusal's text, or empty once its download dialog came, which is then cancelled.
    static std::string BuildTransferData(ProgramUnderTest& program, HWND frame, const InstalledTexts& texts)
    {
        constexpr WPARAM kBuildTransferData = 25801;
        Choose(frame, kBuildTransferData);
        for (;;)
        {
            HWND window = nullptr;
            if (!ProgramUnderTest::WaitUntil([&] { return (window = program.FindDialog()) != nullptr; }, kStartLimit))
                return "neither a box nor the download dialog";
            const bool download = GetDlgItem(window, IDC_DL_DOWNLOAD) != nullptr;
            const std::string text = download ? std::string() : MessageBoxAnswerer::TextOfWindow(window);
            EXPECT_TRUE(download ? DialogDriver::PressButton(window, IDCANCEL)
                                 : MessageBoxAnswerer::AnswerWindow(window, IDOK))
                << text;
            ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
            if (text != texts.MessageText(TXT_MSG_SAVE_CHANGES))
                return text;
        }
    }

    // Whether the window holds a field (anything but labels and buttons), as a settings window does and a
    // message box does not.
    static bool HoldsAField(HWND dialog)
    {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
        {
            char kind[32] = {};
            GetClassNameA(child, kind, sizeof kind);
            if (lstrcmpiA(kind, "Static") != 0 && lstrcmpiA(kind, "Button") != 0)
                return true;
        }
        return false;
    }

    // Whether the window's focus stands in a field that shows: an edit or a list of the window, it and
    // every window up to the dialog visible and enabled.
    static bool FocusShown(HWND dialog)
    {
        HWND focus = ProgramUnderTest::FocusOf(dialog);
        if (focus == nullptr || focus == dialog || !IsChild(dialog, focus) || !IsWindowEnabled(focus))
            return false;
        char kind[32] = {};
        GetClassNameA(focus, kind, sizeof kind);
        if (lstrcmpiA(kind, "Edit") != 0 && lstrcmpiA(kind, "ComboBox") != 0 && lstrcmpiA(kind, "ListBox") != 0 &&
            lstrcmpiA(kind, "SysListView32") != 0)
            return false;
        for (HWND window = focus; window != nullptr && window != dialog; window = GetParent(window))
            if (!IsWindowVisible(window))
                return false;
        return true;
    }
};

// OK with nothing changed in each settings window: taken, or a box that names what is wanted, after
// which the field it names shows with the focus in it; nothing closes without a word and nothing stays
// open without one. Build Transfer Data then comes to its download dialog, or its refusal names the
// function and field the older file left without an address.
TEST_P(ConvertedSettingsProgramTest, TheSettingsWindowsTakeOkUnchangedOrShowTheFieldTheyName)
{
    const Pair& c = GetParam();
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, frame));
    std::vector<std::string> refusals;
    bool taken = false;
    std::ostringstream fields; // where each refusal left the focus
    std::map<std::string, int> refusedFields;
    for (const Window& window : c.windows)
    {
        SCOPED_TRACE(window.name);
        HWND owner = nullptr;
        HWND dialog = Open(program, frame, window, &owner);
        ASSERT_NE(nullptr, dialog) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_NE(nullptr, GetDlgItem(dialog, window.ok)) << "open: " << WindowTitle(dialog);
        // a box that came up first has an OK too
        ASSERT_TRUE(HoldsAField(dialog))
            << "a box came instead: " << MessageBoxAnswerer::TextOfWindow(dialog);
        ASSERT_NO_FATAL_FAILURE(ClickOk(dialog, window.ok));
        HWND box = BoxOverOrClosed(program, dialog, owner);
        if (box == nullptr)
        {
            EXPECT_FALSE(IsWindow(dialog)) << "OK neither took nor said why; the focus in "
                                           << GetDlgCtrlID(ProgramUnderTest::FocusOf(dialog)) << " of page "
                                           << WindowTitle(GetParent(ProgramUnderTest::FocusOf(dialog)));
            taken = true;
            ASSERT_NO_FATAL_FAILURE(CloseOwner(owner));
            continue;
        }
        const std::string text = MessageBoxAnswerer::TextOfWindow(box);
        refusals.push_back(std::string(window.name) + ": " + text);
        EXPECT_TRUE(MessageBoxAnswerer::AnswerWindow(box, IDOK));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        Settle(dialog);
        EXPECT_TRUE(FocusShown(dialog)) << text << ": the field it names is not in view";
        HWND field = ProgramUnderTest::FocusOf(dialog);
        char held[256] = {};
        SendMessageA(field, WM_GETTEXT, sizeof held, reinterpret_cast<LPARAM>(held));
        fields << window.name << ": field " << GetDlgCtrlID(field) << " \"" << held << "\"; ";
        refusedFields[window.name] = GetDlgCtrlID(field);
        ASSERT_TRUE(DialogDriver::PressButton(dialog, window.cancel));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
        ASSERT_NO_FATAL_FAILURE(CloseOwner(owner));
    }
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    std::vector<std::string> expected;
    for (const auto& [window, text] : c.refusals)
        expected.push_back(std::string(window) + ": " + texts.MessageText(text));
    // a text that names a place ("%s") takes any name there
    EXPECT_TRUE(ConvertedSettingsProgramTests::Match(expected, refusals))
        << testing::PrintToString(expected) << " " << testing::PrintToString(refusals) << "; "
        << fields.str();
    // A window taken is a change the transfer saves first, or the end of the program asks to save.
    if (c.transfer)
    {
        EXPECT_EQ(c.transfer(texts), BuildTransferData(program, frame, texts));
        taken = false;
    }
    if (c.transferField.first != nullptr)
    {
        EXPECT_EQ(c.transferField.second, refusedFields[c.transferField.first])
            << "the window's refusal shows the field the transfer names";
    }
    ExitCleanly(program, frame, taken ? IDNO : 0);
}

INSTANTIATE_TEST_SUITE_P(ConvertedProjects, ConvertedSettingsProgramTest,
                         testing::ValuesIn(ConvertedSettingsProgramTests::kPairs),
                         [](const testing::TestParamInfo<ConvertedSettingsProgramTests::ConvertedPair>& info)
                         {
                             std::string name = std::string(info.param.older.series) + info.param.older.format;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });


namespace ConvertedSettingsProgramTests
{
// The converted projects whose panel is not 320 x 240, each with its model's screen size.
struct SizedPair
{
    ConvertedPair pair;
    SIZE screen;
};
const SizedPair kSizedPairs[] = {
    {{{"Seva", "4.50", ".SVA", true, false, false}, {}, {}}, {800, 600}},
    {{{"Lobi", "2.60", ".LBO", true, true, true}, {}, {}}, {800, 600}},
    {{{"Mivo", "2.30", ".MVO", true, false, true}, {}, {}}, {640, 480}},
    {{{"Tavo", "3.10", ".TVO", false, false, false}, {}, {}}, {300, 100}},
    {{{"Tavo", "3.30", ".TVO", false, false, false}, {}, {}}, {300, 100}},
};
} // namespace ConvertedSettingsProgramTests

class ConvertedScreenSizeProgramTest : public ConvertedSettingsProgramTest
{
};

// A converted base screen opened from the project tree comes in a window as large as the model's
// panel, as the older file gives its size: the frame's client area is the screen with the sizing
// border added once more.
TEST_P(ConvertedScreenSizeProgramTest, ABaseScreenOpensAtTheModelsSize)
{
    const Pair& c = GetParam();
    SIZE expected = {};
    for (const auto& sized : ConvertedSettingsProgramTests::kSizedPairs)
        if (std::string(sized.pair.older.series) == c.older.series && std::string(sized.pair.older.format) == c.older.format)
            expected = sized.screen;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, c, frame));
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    HWND view = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return (view = OnlyScreenView(frame)) != nullptr; }, kStartLimit));
    RECT client = {};
    GetClientRect(GetParent(view), &client);
    EXPECT_EQ(expected.cx, client.right - GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(expected.cy, client.bottom - GetSystemMetrics(SM_CYFRAME));
    ExitCleanly(program, frame, 0);
}

INSTANTIATE_TEST_SUITE_P(ConvertedProjects, ConvertedScreenSizeProgramTest,
                         testing::Values(ConvertedSettingsProgramTests::kSizedPairs[0].pair,
                                         ConvertedSettingsProgramTests::kSizedPairs[1].pair,
                                         ConvertedSettingsProgramTests::kSizedPairs[2].pair,
                                         ConvertedSettingsProgramTests::kSizedPairs[3].pair,
                                         ConvertedSettingsProgramTests::kSizedPairs[4].pair),
                         [](const testing::TestParamInfo<ConvertedSettingsProgramTests::ConvertedPair>& info)
                         {
                             std::string name = std::string(info.param.older.series) + info.param.older.format;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

class ConvertedPortsProgramTest : public ConvertedSettingsProgramTest
{
protected:
    // The list row's middle, in the list's client area.
    static POINT MiddleOfRow(HWND list, int row)
    {
        RemoteBlock block(list);
        RECT rect = {LVIR_BOUNDS, 0, 0, 0};
        block.Write(rect);
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), block.Record());
        rect = block.Read<RECT>();
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // The dotted address an IP address control of the program shows.
    static std::string ShownAddress(HWND control)
    {
        RemoteBlock block(control);
        block.Write(DWORD{0});
        SendMessageA(control, IPM_GETADDRESS, 0, block.Record());
        const DWORD address = block.Read<DWORD>();
        std::ostringstream text;
        text << FIRST_IPADDRESS(address) << '.' << SECOND_IPADDRESS(address) << '.' << THIRD_IPADDRESS(address)
             << '.' << FOURTH_IPADDRESS(address);
        return text.str();
    }
};

// A converted Rask 4.20 project's Ethernet port keeps the use its older file gives it when its row on
// the communication interface page is clicked: the use list offers it, and the row still names it; the
// page shows the address, mask and gateway the older file holds, each in its order.
TEST_F(ConvertedPortsProgramTest, TheEthernetRowKeepsItsUseAndShowsTheOlderFilesAddressesWhenClicked)
{
    const Pair& rask = ConvertedSettingsProgramTests::kPairs[1];
    ASSERT_STREQ("4.20", rask.older.format);
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, rask, frame));
    HWND sheet = Open(program, frame, ConvertedSettingsProgramTests::kProjectSettingsWindow);
    ASSERT_NE(nullptr, sheet) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND page = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
    ASSERT_NE(nullptr, page);
    HWND ports = GetDlgItem(page, IDC_CIF_PORT_LIST);
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    int ethernet = -1;
    for (int row = 0; row < RemoteControls::ListViewRows(ports); ++row)
        if (RemoteControls::ListViewText(ports, row) == texts.UiText(TXT_UI_COMM_PORT_ETHERNET))
            ethernet = row;
    ASSERT_NE(-1, ethernet);
    const std::string use = RemoteControls::ListViewText(ports, ethernet, 1);
    RealClick(ports, MiddleOfRow(ports, ethernet));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return SendMessageA(ports, LVM_GETSELECTIONMARK, 0, 0) == ethernet; }, kDialogLimit));
    Settle(page);
    EXPECT_EQ(use, RemoteControls::ListViewText(ports, ethernet, 1));
    char chosen[128] = {};
    GetDlgItemTextA(page, IDC_CIF_USE, chosen, sizeof chosen);
    EXPECT_EQ(use, chosen) << "the use list shows the port's use";
    const struct
    {
        int control;
        const char* held;
    } addresses[] = {{IDC_CIF_ADDRESS_1, "192.168.0.10"}, {IDC_CIF_ADDRESS_2, "255.255.255.0"},
                     {IDC_CIF_ADDRESS_3, "192.168.0.1"}};
    for (const auto& address : addresses)
        EXPECT_EQ(address.held, ShownAddress(GetDlgItem(page, address.control))) << "control " << address.control;
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
    ExitCleanly(program, frame, 0);
}

// A converted Seva 4.50 project whose older file puts the second network channel on the first user
// communication without a protocol: a real click on Project settings' OK names the port and the
// interface in a box, over the user communication page with the interface's row chosen and the focus
// in its list.
TEST_F(ConvertedPortsProgramTest, ProjectSettingsNameTheUserCommunicationPortWithoutAProtocol)
{
    const Pair& seva = ConvertedSettingsProgramTests::kPairs[0];
    ASSERT_STREQ("4.50", seva.older.format);
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndConvert(program, seva, frame));
    HWND sheet = Open(program, frame, ConvertedSettingsProgramTests::kProjectSettingsWindow);
    ASSERT_NE(nullptr, sheet) << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_NO_FATAL_FAILURE(ClickOk(sheet));
    HWND box = BoxOverOrClosed(program, sheet);
    ASSERT_NE(nullptr, box) << "OK took a user communication without a protocol";
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string interfaceName = texts.UiText(TXT_UI_BUILT_IN_PROTOCOL_16);
    char expected[512] = {};
    _snprintf(expected, sizeof expected - 1, texts.MessageText(TXT_MSG_UCOMM_PROTOCOL_MISSING_AT).c_str(),
              texts.UiText(TXT_UI_COMM_PORT_CHANNEL2).c_str(), interfaceName.c_str());
    EXPECT_EQ(expected, MessageBoxAnswerer::TextOfWindow(box));
    EXPECT_TRUE(MessageBoxAnswerer::AnswerWindow(box, IDOK));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
    Settle(sheet);
    EXPECT_TRUE(FocusShown(sheet)) << "the interface list is not in view";
    HWND focus = ProgramUnderTest::FocusOf(sheet);
    EXPECT_EQ(IDC_UCP_INTERFACES, GetDlgCtrlID(focus));
    const int chosen = static_cast<int>(SendMessageA(focus, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    EXPECT_EQ(interfaceName, RemoteControls::ListViewText(focus, chosen)) << "the interface's row is chosen";
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
    ExitCleanly(program, frame, 0);
}


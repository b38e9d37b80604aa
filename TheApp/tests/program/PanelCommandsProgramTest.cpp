// The commands that talk to a panel, pressed on the ribbon with the real mouse as an engineer presses
// them: Panel Settings opens the connection settings and keeps what was chosen, Device Operations'
// confirmation names that port and speed, and every exchange with the panel stand-in (the Communication
// Port menu's entries and Panel Information) shows its progress window and then what the panel
// answered: its model, and for the clock readings its clock, as the panel's folder gives them.
#include "SevaProjectTest.h"

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/QenDownloadIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace PanelCommandsProgramTests
{
// The ribbon's texts of the commands pressed (their tips).
constexpr UINT kPanelSettingsText = 40238;
constexpr UINT kSelectProjectText = 86;
constexpr UINT kCommunicationPortText = 40223;
constexpr UINT kPanelInformationText = 40229;
// The Communication tab: the third, after Home and the project settings.
constexpr size_t kCommunicationTab = 2;

// An entry of the Communication Port menu: its place among the entries (separators not counted) and the
// title of the operation it runs.
struct PortMenuEntry
{
    int place;
    UINT title;
    bool readsClock;
};

struct PanelSeries
{
    SeriesProject project;
    std::vector<PortMenuEntry> portMenu;
};

// The panel stand-in's answer, written into its folder.
constexpr char kPanelModel[] = "52";
constexpr char kPanelClock[] = "2026/12/31 23:59:58";
} // namespace PanelCommandsProgramTests

class PanelCommandsProgramTest : public SevaProjectTest
{
protected:
    // The ribbon button that shows the tip clicked with the real mouse; false when none shows it.
    static bool ClickRibbonButton(const ProgramUnderTest& program, HWND ribbon, const std::string& tip)
    {
        const POINT point = PointWithTip(program, ribbon, tip);
        if (point.x == -1)
            return false;
        RealClick(ribbon, point);
        return true;
    }

    // The ribbon button's menu opened with the real mouse and its entry at that place chosen with the
    // keys; false when the button or its menu did not show.
    static bool ChooseFromRibbonMenu(const ProgramUnderTest& program, HWND ribbon, const std::string& tip,
                                     int place)
    {
        if (!ClickRibbonButton(program, ribbon, tip) ||
            !ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                         kDialogLimit))
            return false;
        const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
        for (int step = 0; step <= place; ++step)
            RealKey(menu, VK_DOWN);
        RealKey(menu, VK_RETURN);
        return true;
    }

    // The program's shown top-level window with a control of that id; null when none came.
    static HWND ShownWindowWith(ProgramUnderTest& program, int controlId)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr)
                        found = window;
                return found != nullptr;
            },
            kStartLimit);
        return found;
    }

    static std::string SettingsValue(const char* key)
    {
        char value[64] = "";
        GetPrivateProfileStringA("CommunicationSettings", key, "", value, sizeof value,
                                 (Installation() + "CONFIGURATIONDATA\\VQ.INI").c_str());
        return value;
    }

    // The panel's answer window of an operation: what it shows, checked against the panel stand-in's
    // folder, with its progress window under it; then confirmed with OK, after which no window is left.
    static void ExpectPanelAnswer(ProgramUnderTest& program, const std::string& title,
                                  const std::string& port, bool readsClock)
    {
        using namespace PanelCommandsProgramTests;
        const InstalledTexts texts;
        HWND answer = ShownWindowWith(program, IDC_PANEL_OUTCOME);
        ASSERT_NE(nullptr, answer) << "no answer of the panel; shown: "
                                   << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(title, WindowTitle(answer));
        EXPECT_EQ("The panel answered.", DialogDriver::WindowText(GetDlgItem(answer, IDC_PANEL_OUTCOME)));
        EXPECT_EQ(port, DialogDriver::WindowText(GetDlgItem(answer, IDC_PANEL_PORT)));
        EXPECT_EQ("38400", DialogDriver::WindowText(GetDlgItem(answer, IDC_PANEL_BAUD_RATE)));
        EXPECT_EQ(kPanelModel, DialogDriver::WindowText(GetDlgItem(answer, IDC_PANEL_MODEL)));
        EXPECT_EQ(readsClock ? kPanelClock : "",
                  DialogDriver::WindowText(GetDlgItem(answer, IDC_PANEL_CLOCK)));
        EXPECT_EQ(readsClock, IsWindowVisible(GetDlgItem(answer, IDC_PANEL_CLOCK)) != FALSE);
        HWND progress = ShownWindowWith(program, IDC_PROGRESS_BAR);
        EXPECT_NE(nullptr, progress) << "the progress window stays under the answer";
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, answer));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return progress == nullptr || !IsWindow(progress); },
                                                kDialogLimit));
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // Panel Settings on the Communication tab: the port, speed and partner chosen are kept in the settings
    // file and shown again the next time; the partner is set back to the panel itself, which the
    // exchanges reach.
    static void SetThePortWithPanelSettings(ProgramUnderTest& program, HWND ribbon, const std::string& port)
    {
        using namespace PanelCommandsProgramTests;
        const InstalledTexts texts;
        ASSERT_TRUE(ClickRibbonButton(program, ribbon, texts.UiText(kPanelSettingsText)));
        HWND settings = NextDialog(program, IDC_CONNECTION_PORT);
        ASSERT_NE(nullptr, settings) << "Panel Settings opened nothing; shown: "
                                     << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ("Connection Settings", WindowTitle(settings));
        EXPECT_TRUE(DialogDriver::SetControlText(settings, IDC_CONNECTION_PORT, port));
        EXPECT_TRUE(DialogDriver::ChooseListItem(settings, IDC_CONNECTION_BAUD_RATE, "38400"));
        Tick(settings, IDC_CONNECTION_WITH_SLAVE);
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, settings));
        EXPECT_EQ(port, SettingsValue("Port Name"));
        EXPECT_EQ("38400", SettingsValue("Baud Rate"));
        EXPECT_EQ("2", SettingsValue("Communicate With"));

        ASSERT_TRUE(ClickRibbonButton(program, ribbon, texts.UiText(kPanelSettingsText)));
        settings = NextDialog(program, IDC_CONNECTION_PORT);
        ASSERT_NE(nullptr, settings) << "Panel Settings opened nothing the second time";
        EXPECT_EQ(port, DialogDriver::WindowText(GetDlgItem(settings, IDC_CONNECTION_PORT)));
        EXPECT_EQ("38400", DialogDriver::WindowText(GetDlgItem(settings, IDC_CONNECTION_BAUD_RATE)));
        EXPECT_TRUE(Checked(settings, IDC_CONNECTION_WITH_SLAVE));
        Tick(settings, IDC_CONNECTION_WITH_PANEL);
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, settings));
        EXPECT_EQ("0", SettingsValue("Communicate With"));
    }

    // Device Operations (Select Project's second entry on the Communication tab): its confirmation names the
    // port and speed of the settings, and the operation ends with the panel's answer.
    static void RunDeviceOperations(ProgramUnderTest& program, HWND ribbon, const std::string& port)
    {
        const InstalledTexts texts;
        ASSERT_TRUE(ChooseFromRibbonMenu(program, ribbon,
                                         texts.UiText(PanelCommandsProgramTests::kSelectProjectText), 1));
        HWND confirmation = NextDialog(program, IDC_COMM_PORT);
        ASSERT_NE(nullptr, confirmation) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(port, DialogDriver::WindowText(GetDlgItem(confirmation, IDC_COMM_PORT)));
        EXPECT_EQ("38400", DialogDriver::WindowText(GetDlgItem(confirmation, IDC_COMM_BAUD_RATE)));
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, confirmation));
        ExpectPanelAnswer(program, texts.UiText(TXT_UI_DEVCOMM_OPERATION_20), port, false);
    }

    void RunPanelCommands(const PanelCommandsProgramTests::PanelSeries& series)
    {
        using namespace PanelCommandsProgramTests;
        SCOPED_TRACE(series.project.model);
        const InstalledTexts texts;
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), series.project.model, frame));
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        // A port of this run's own: the panel stand-in's folder for it is this run's.
        const std::string port = "COM" + std::to_string(GetCurrentProcessId());
        const std::string panel = Installation() + "PANEL\\" + port + "\\";
        const std::vector<POINT> tabs = TabTitles(ribbon);
        ASSERT_GT(tabs.size(), kCommunicationTab) << "the tabs' titles";
        RealClick(ribbon, tabs[kCommunicationTab]);
        ASSERT_NO_FATAL_FAILURE(SetThePortWithPanelSettings(program, ribbon, port));
        CreateDirectoryA((Installation() + "PANEL").c_str(), nullptr);
        CreateDirectoryA(panel.c_str(), nullptr);
        WritePrivateProfileStringA("Panel", "Model", kPanelModel, (panel + "PANEL.INI").c_str());
        WritePrivateProfileStringA("Panel", "Clock", kPanelClock, (panel + "PANEL.INI").c_str());
        ASSERT_NO_FATAL_FAILURE(RunDeviceOperations(program, ribbon, port));
        for (const PortMenuEntry& entry : series.portMenu)
        {
            SCOPED_TRACE(texts.UiText(entry.title));
            ASSERT_TRUE(
                ChooseFromRibbonMenu(program, ribbon, texts.UiText(kCommunicationPortText), entry.place));
            ASSERT_NO_FATAL_FAILURE(
                ExpectPanelAnswer(program, texts.UiText(entry.title), port, entry.readsClock));
        }
        ASSERT_TRUE(ClickRibbonButton(program, ribbon, texts.UiText(kPanelInformationText)));
        ExpectPanelAnswer(program, texts.UiText(TXT_UI_DEVCOMM_OPERATION_22), port, false);

        const std::string log = TempFolder::Read(panel + "PANEL.LOG");
        for (const char* operation : {"operation 20 done", "operation 13 done", "operation 22 done"})
            EXPECT_NE(std::string::npos, log.find(operation)) << log;
        TempFolder::RemoveTree(panel);
        ExitCleanly(program, frame, IDNO);
    }
};

TEST_F(PanelCommandsProgramTest, SevaPanelSettingsAndEveryExchangeWithThePanelShowWhatTheyDid)
{
    RunPanelCommands({{"Seva 54", ".SVA"},
                      {{0, TXT_UI_CMD_ALL_PANEL_DATA, true},
                       {1, TXT_UI_CMD_PORT_SETTINGS, false},
                       {2, TXT_UI_CMD_CONNECTION_TEST, false},
                       {3, TXT_UI_CMD_PANEL_CLOCK, true},
                       {4, TXT_UI_CMD_READ_PANEL_INFORMATION, false}}});
}

// The older series' menu holds no clock and no information entries.
TEST_F(PanelCommandsProgramTest, LobiPanelSettingsAndEveryExchangeWithThePanelShowWhatTheyDid)
{
    RunPanelCommands({{"Lobi 21", ".LBO"},
                      {{0, TXT_UI_CMD_ALL_PANEL_DATA, true},
                       {1, TXT_UI_CMD_PORT_SETTINGS, false},
                       {2, TXT_UI_CMD_CONNECTION_TEST, false}}});
}

// The download dialog (code 30) and its options (code 31) from the installed library, the options run
// by the download dialog through the dialog loader into the same library: the connection as shown for
// each port, the choices and what they write into the record and the settings file, the refusals and
// target dialogs, the restricted mode; the options' memory figures, the component mask and the panel
// information, where a library planted under the device communication's name in the current folder is
// never loaded, and the real device communication library answering by its full path.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CDialog.h"
#include "Transfer/CDownloadOptionsDlg.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Transfer/DeviceCommLibrary.h"
#include "InstallationFolder.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"

namespace
{
class DownloadDialogsTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        const char* names[] = {"MAIN", "ALARMS", "PUMPS"};
        for (int i = 0; i < 3; ++i)
        {
            m_screenInfo[i].m_ScreenNumber = i + 1;
            m_screenInfo[i].m_Title = ("Title " + std::to_string(i + 1)).c_str();
            m_screenInfo[i].m_ScreenKind = static_cast<uint32_t>(i % 2);
            m_screenInfo[i].m_FileName = names[i];
            m_screenInfo[i].m_Listed = i == 1 ? 0 : 1;
        }
        const auto core = m_core.GetScript();
        m_core.SetScript([this, core](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_CORE_LOAD_COMM_SETTINGS)
            {
                auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
                settings->m_PortName = m_port.c_str();
                settings->m_BaudRate = m_baud;
                settings->m_CommunicateWith = m_with;
                return 1;
            }
            if (message == WM_CORE_SAVE_COMM_SETTINGS)
                return 1;
            return core(message, wParam, lParam);
        });
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_LIST_ALL_SCREENS)
            {
                for (ScreenViewInfo& screen : m_screenInfo)
                    reinterpret_cast<ScreenListRecord*>(lParam)->m_Screens.Add(
                        static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
                return 1;
            }
            if (message == WM_PM_GET_RECIPE_SETTINGS)
            {
                auto* recipes = reinterpret_cast<CRecipeSettings*>(lParam);
                recipes->m_BlocksInUse = m_recipeBlocks;
                for (uint32_t i = 0; i < m_recipeBlocks && i < recipes->m_Blocks.size(); ++i)
                    recipes->m_Blocks[i].m_DeviceUseMode = i == 0 ? m_firstRecipeUse : 2;
                return 1;
            }
            return 0;
        });
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            m_codes.push_back(static_cast<int>(code));
            const auto answer = m_answers.find(static_cast<int>(code));
            if (code == DLG_OPEN_SCREENS && answer != m_answers.end() && answer->second == IDOK)
            {
                auto* screens = reinterpret_cast<ScreenListRecord*>(lParam);
                m_selectionMode = screens->m_TypeCode;
                screens->m_ChosenScreens.RemoveAll();
                for (int index : m_chosen)
                    screens->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screenInfo[index])));
            }
            if (code == DLG_DRIVE_FOLDER)
            {
                reinterpret_cast<DriveFolderRecord*>(lParam)->m_DriveText = "E:";
                reinterpret_cast<DriveFolderRecord*>(lParam)->m_FolderText = "\\\\CARD";
            }
            if (code == DLG_PROJECT_CHOOSER)
            {
                auto* start = reinterpret_cast<UserSettingsRecord*>(lParam);
                m_startSeen = static_cast<LPCSTR>(start->m_InitialFolder);
                m_modeSeen = start->m_PurposeCode;
                start->m_WorkingFolder = "F:\\RESULT\\";
            }
            if (code == DLG_COMM_PROGRESS)
            {
                reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                    static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
                m_progressTitle = static_cast<LPCSTR>(reinterpret_cast<CommProgressRecord*>(lParam)->m_TitleText);
                return 1;
            }
            if (code == DLG_DOWNLOAD_OPTIONS && m_runOptions)
                return Run(static_cast<int>(code), reinterpret_cast<void*>(lParam));
            return answer != m_answers.end() ? answer->second : IDCANCEL;
        });
    }

    std::string Setting(const char* key) const
    {
        char value[64] = {};
        ::GetPrivateProfileStringA("CommunicationSettings", key, "", value, sizeof value,
                                   (m_configFolder.Path() + "VQ.INI").c_str());
        return value;
    }

    // Runs code 30 with an action that looks at the dialog and presses a button.
    int RunDownload(CommunicationSettings& record, std::function<void(CDialog&)> look, int button)
    {
        m_driver.Queue([look, button](CDialog& dialog) {
            if (look)
                look(dialog);
            if (button != 0)
                dialog.PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        return Run(DLG_DOWNLOAD, &record);
    }
    static void Click(CDialog& dialog, int control)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0);
    }
    static void Choose(CDialog& dialog, int radio)
    {
        ::CheckRadioButton(dialog.m_hWnd, IDC_DL_EVERYTHING, IDC_DL_SELECTED_SCREENS, radio);
        Click(dialog, radio);
    }
    static bool Enabled(CDialog& dialog, int control) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, control)) != FALSE; }
    static bool Checked(CDialog& dialog, int control) { return ::IsDlgButtonChecked(dialog.m_hWnd, control) == BST_CHECKED; }
    static int Rows(CDialog& dialog) { return static_cast<int>(::SendDlgItemMessageA(dialog.m_hWnd, IDC_DL_SCREEN_LIST, LVM_GETITEMCOUNT, 0, 0)); }
    static std::vector<std::string> Names(const CStringArray& names)
    {
        std::vector<std::string> result;
        for (int i = 0; i < names.GetSize(); ++i)
            result.push_back(static_cast<LPCSTR>(names[i]));
        return result;
    }

    std::string m_port = "COM1";
    uint32_t m_baud = 9600;
    uint32_t m_with = 0;
    uint32_t m_recipeBlocks = 0;
    uint32_t m_firstRecipeUse = 2;
    ScreenViewInfo m_screenInfo[3];
    std::vector<int> m_chosen;
    std::map<int, int> m_answers;
    std::vector<int> m_codes;
    int32_t m_selectionMode = 0;
    bool m_runOptions = false;
    std::string m_startSeen;
    uint32_t m_modeSeen = 0;
    std::string m_progressTitle;
    RecordingWindow m_progress;
};

TEST_F(DownloadDialogsTest, TheConnectionIsShownByItsPort)
{
    struct Case
    {
        const char* port;
        uint32_t baud;
        const char* portText;
        const char* baudText; // empty: the baud fields are disabled
        uint8_t route;
        bool transferOptions;
    } cases[] = {
        {"COM3", 19200, "COM3", "19200 bps", 1, false},
        {"COM1", 4800, "COM1", "9600 bps", 1, false}, // an unlisted rate shows the text of 9600
        {"COM2", 115200, "COM2", "115200 bps", 1, false},
        {"USB", 9600, "USB", "", 2, true},
        {"Ethernet", 9600, nullptr, "", 3, true},
        {"EthernetViaWebServerUnit", 9600, nullptr, "", 4, false},
    };
    for (const Case& c : cases)
    {
        m_port = c.port;
        m_baud = c.baud;
        std::string portText, baudText;
        bool baudEnabled = true, optionsEnabled = false, optionsChecked = false;
        CommunicationSettings record;
        RunDownload(record, [&](CDialog& dialog) {
            portText = DialogDriver::TextOf(dialog, IDC_DL_PORT);
            baudText = DialogDriver::TextOf(dialog, IDC_DL_BAUD);
            baudEnabled = Enabled(dialog, IDC_DL_BAUD);
            optionsEnabled = Enabled(dialog, IDC_DL_TRANSFER_OPTION_1) && Enabled(dialog, IDC_DL_TRANSFER_OPTION_2);
            optionsChecked = Checked(dialog, IDC_DL_TRANSFER_OPTION_1) && Checked(dialog, IDC_DL_TRANSFER_OPTION_2);
        }, IDCANCEL);
        if (c.portText != nullptr)
            EXPECT_EQ(c.portText, portText) << c.port;
        else
            EXPECT_EQ(Ui(std::string(c.port) == "Ethernet" ? TXT_UI_COMM_PORT_ETHERNET : TXT_UI_DL_PORT_WEB_SERVER_UNIT), portText);
        EXPECT_EQ(std::string(c.baudText).empty() ? false : true, baudEnabled) << c.port;
        if (*c.baudText != 0)
        {
            EXPECT_EQ(c.baudText, baudText) << c.port;
        }
        EXPECT_EQ(c.route, record.m_RouteCode) << c.port;
        EXPECT_EQ(c.transferOptions, optionsEnabled) << c.port;
        EXPECT_EQ(c.transferOptions, optionsChecked) << c.port;
    }
}

TEST_F(DownloadDialogsTest, DownloadingEverythingWritesTheChoicesTheSettingsAndTheListedScreens)
{
    m_port = "USB";
    m_recipeBlocks = 2;
    m_firstRecipeUse = 0;
    CommunicationSettings record;
    record.m_TransferOperation = 3;
    record.m_InitializeAddressData = 1;
    bool recipeEnabled = false;
    int result = RunDownload(record, [&](CDialog& dialog) {
        recipeEnabled = Enabled(dialog, IDC_DL_RECIPE_TO_CARD);
        ::CheckDlgButton(dialog.m_hWnd, IDC_DL_RECIPE_TO_CARD, BST_CHECKED);
        ::CheckDlgButton(dialog.m_hWnd, IDC_DL_TRANSFER_OPTION_2, BST_UNCHECKED);
        ::CheckDlgButton(dialog.m_hWnd, IDC_DL_INIT_LINK_AREAS, BST_UNCHECKED);
    }, IDC_DL_DOWNLOAD);

    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(recipeEnabled);
    EXPECT_EQ(3, record.m_TransferOperation);
    EXPECT_EQ(1u, record.m_RecipeDataToCard);
    EXPECT_EQ(1u, record.m_TransferOptions[0]);
    EXPECT_EQ(0u, record.m_TransferOptions[1]);
    EXPECT_EQ(0u, record.m_InitializeAddressData);
    EXPECT_EQ(0xFu << 14, record.m_ComponentMask & (0xFu << 14));
    EXPECT_EQ((std::vector<std::string>{"MAIN", "PUMPS"}), Names(record.m_ProjectFiles)) << "only the screens with their inclusion flag";
    EXPECT_EQ("1", Setting("DownloadReceipeDataToCF"));
    EXPECT_EQ("0", Setting("Initialize LK & LKR Address Data"));
    EXPECT_EQ(std::vector<int>{}, m_codes) << "a USB panel needs no target dialog";
    EXPECT_EQ(4u, m_storedWidths["DOWNLOAD"].size());
}

TEST_F(DownloadDialogsTest, ChosenScreensAreListedOnceAndDownloadedByName)
{
    m_answers[DLG_OPEN_SCREENS] = IDOK;
    m_chosen = {2, 0};
    CommunicationSettings record;
    record.m_RecipeOption = 1;
    int rowsBefore = -1, rowsAfter = -1;
    bool downloadBefore = true, downloadAfter = false;
    const int result = RunDownload(record, [&](CDialog& dialog) {
        Choose(dialog, IDC_DL_SELECTED_SCREENS);
        rowsBefore = Rows(dialog);
        downloadBefore = Enabled(dialog, IDC_DL_DOWNLOAD);
        Click(dialog, IDC_DL_SELECT);
        Click(dialog, IDC_DL_SELECT);
        rowsAfter = Rows(dialog);
        downloadAfter = Enabled(dialog, IDC_DL_DOWNLOAD);
    }, IDC_DL_DOWNLOAD);

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(0, rowsBefore);
    EXPECT_FALSE(downloadBefore);
    EXPECT_EQ(2, rowsAfter) << "the same screens chosen twice are listed once";
    EXPECT_TRUE(downloadAfter);
    EXPECT_EQ(68, m_selectionMode);
    EXPECT_EQ(1, record.m_TransferOperation);
    EXPECT_EQ(0u, record.m_RecipeOption);
    EXPECT_EQ((std::vector<std::string>{"PUMPS", "MAIN"}), Names(record.m_ProjectFiles));
}

TEST_F(DownloadDialogsTest, RefusedDownloadsAndCancelledTargetsKeepTheDialogOpen)
{
    struct Case
    {
        const char* port;
        uint32_t with;
        std::array<uint32_t, 2> flags;
        int message;      // 0: none
        int targetDialog; // the dialog asked, cancelled
    } cases[] = {
        {"Ethernet", 0, {1, 1}, TXT_MSG_DL_ETHERNET_REFUSED, 0},
        {"COM1", 2, {0, 0}, TXT_MSG_DL_SLAVE_REFUSED, 0},
        {"Ethernet", 0, {0, 1}, 0, DLG_WEB_SERVER_UNIT},
        {"EthernetViaWebServerUnit", 0, {1, 1}, 0, DLG_WEB_SERVER_UNIT},
        {"COM1", 2, {0, 1}, 0, DLG_WEB_SERVER_UNIT_PORT},
        {"COM1", 3, {0, 1}, 0, DLG_DRIVE_FOLDER},
    };
    for (const Case& c : cases)
    {
        m_port = c.port;
        m_with = c.with;
        m_codes.clear();
        const size_t boxes = m_boxes.Count();
        CommunicationSettings record;
        record.m_ProjectFlags = c.flags;
        EXPECT_EQ(IDCANCEL, RunDownload(record, nullptr, IDC_DL_DOWNLOAD)) << c.port << " " << c.with;
        if (c.message != 0)
        {
            ASSERT_EQ(boxes + 1, m_boxes.Count()) << c.port;
            EXPECT_EQ(Msg(c.message), m_boxes.Last().text);
            EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), m_boxes.Last().type & MB_ICONMASK);
            EXPECT_TRUE(m_codes.empty());
        }
        else
        {
            EXPECT_EQ(boxes, m_boxes.Count()) << c.port << " " << c.with;
            EXPECT_EQ(std::vector<int>{c.targetDialog}, m_codes) << c.port << " " << c.with;
        }
        EXPECT_EQ(0, record.m_ProjectFiles.GetSize());
    }
}

TEST_F(DownloadDialogsTest, AMemoryCardTargetTakesTheChosenDriveAndFolder)
{
    m_with = 3;
    m_answers[DLG_DRIVE_FOLDER] = IDOK;
    CommunicationSettings record;
    record.m_TransferOperation = 2;
    bool allScreens = true, initialize = true;
    const int result = RunDownload(record, [&](CDialog& dialog) {
        allScreens = Enabled(dialog, IDC_DL_ALL_SCREENS) || Enabled(dialog, IDC_DL_SELECTED_SCREENS);
        initialize = Enabled(dialog, IDC_DL_INIT_LINK_AREAS);
    }, IDC_DL_DOWNLOAD);
    EXPECT_EQ(IDOK, result);
    EXPECT_FALSE(allScreens);
    EXPECT_FALSE(initialize);
    EXPECT_EQ(std::string("E:"), static_cast<LPCSTR>(record.m_ResultText1));
    EXPECT_EQ(std::string("\\\\CARD"), static_cast<LPCSTR>(record.m_ResultText2));
    EXPECT_EQ(std::string("E:\\\\CARD"), static_cast<LPCSTR>(record.m_TargetFolder + record.m_TargetSubFolder))
        << "the folder the builder writes into";
}

TEST_F(DownloadDialogsTest, TheRestrictedModeDownloadsEverythingAfterItsTargetDialog)
{
    m_answers[DLG_PROJECT_CHOOSER] = IDOK;
    m_with = 0;
    CommunicationSettings record;
    record.m_ArchiveMark = 155;
    record.m_TransferOperation = 1;
    record.m_StartText = "D:\\START\\";
    std::string caption;
    bool choices = true;
    const int result = RunDownload(record, [&](CDialog& dialog) {
        char text[128] = {};
        ::GetWindowTextA(dialog.m_hWnd, text, sizeof text);
        caption = text;
        choices = Enabled(dialog, IDC_DL_EVERYTHING) || Enabled(dialog, IDC_DL_ALL_SCREENS) ||
                  Enabled(dialog, IDC_DL_SELECTED_SCREENS);
    }, IDC_DL_DOWNLOAD);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(Ui(TXT_UI_DL_RESTRICTED_CAPTION), caption);
    EXPECT_FALSE(choices);
    EXPECT_EQ(3, record.m_TransferOperation);
    EXPECT_EQ("D:\\START\\", m_startSeen);
    EXPECT_EQ(155u, m_modeSeen);
    EXPECT_EQ(std::string("F:\\RESULT\\"), static_cast<LPCSTR>(record.m_ResultText1));
    EXPECT_EQ(std::string("F:\\RESULT\\"), static_cast<LPCSTR>(record.m_TargetSubFolder)) << "the archive's folder";
}

// ---- the options

class DownloadOptionsTest : public DownloadDialogsTest
{
protected:
    void SetUp() override
    {
        DownloadDialogsTest::SetUp();
        const auto database = m_database.GetScript();
        m_database.SetScript([this, database](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_FONT_FILE)
            {
                if (m_sizes.count(static_cast<int>(wParam)) == 0)
                    return 0;
                const std::string name = "item" + std::to_string(wParam) + ".bin";
                *reinterpret_cast<CString*>(lParam) =
                    m_items.Write(name, std::string(m_sizes[static_cast<int>(wParam)], 'x')).c_str();
                return 1;
            }
            if (message == WM_PDB_GET_MEMORY_LIMIT)
            {
                *reinterpret_cast<int32_t*>(lParam) = m_capacity;
                return 1;
            }
            return database(message, wParam, lParam);
        });
        const auto hub = m_hub.GetScript();
        m_hub.SetScript([hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_HUB_GET_FILE_SIZE)
                return hub(message, wParam, lParam);
            WIN32_FILE_ATTRIBUTE_DATA data = {};
            if (!::GetFileAttributesExA(*reinterpret_cast<CString*>(wParam), GetFileExInfoStandard, &data))
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = data.nFileSizeLow;
            return 1;
        });
    }

    int RunOptions(CommunicationSettings& record, std::function<void(CDialog&)> look, int button)
    {
        m_driver.Queue([look, button](CDialog& dialog) {
            if (look)
                look(dialog);
            if (button != 0)
                dialog.PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        return Run(DLG_DOWNLOAD_OPTIONS, &record);
    }
    static void Tick(CDialog& dialog, int box, bool checked)
    {
        ::CheckDlgButton(dialog.m_hWnd, box, checked ? BST_CHECKED : BST_UNCHECKED);
        Click(dialog, box);
    }

    TempFolder m_items;
    std::map<int, size_t> m_sizes;
    int32_t m_capacity = 1000000;
};

TEST(DownloadOptionsFiguresTest, NumbersAreGroupedByThreeDigitsWithTheSignInFront)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},        {999, "999"},          {1000, "1,000"},   {1234567, "1,234,567"},
        {-5000, "-5,000"}, {-123456, "-123,456"}, {-12, "-12"},    {2147483647, "2,147,483,647"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.second, CDownloadOptionsDlg::GroupedNumber(c.first)) << c.first;
}

TEST(DownloadOptionsFiguresTest, UsedMemoryIsRoundedUpToWholeUnitsWithTheAlwaysItems)
{
    std::array<uint32_t, 18> sizes = {};
    EXPECT_EQ(0, CDownloadOptionsDlg::UsedMemory(0, sizes));
    EXPECT_EQ(65536, CDownloadOptionsDlg::UsedMemory(256, sizes));
    EXPECT_EQ(65536, CDownloadOptionsDlg::UsedMemory(65536, sizes));
    EXPECT_EQ(131072, CDownloadOptionsDlg::UsedMemory(65537, sizes));
    sizes[17] = 70000;
    sizes[0] = 900000; // only items 14 to 17 count on their own
    EXPECT_EQ(131072, CDownloadOptionsDlg::UsedMemory(256, sizes));
    EXPECT_EQ(0, CDownloadOptionsDlg::UsedMemory(0, sizes)) << "nothing is used while the total is 0";
    EXPECT_EQ(65536, CDownloadOptionsDlg::UsedMemory(-70000 + 1, sizes)) << "a total below 0 still counts";
}

TEST_F(DownloadOptionsTest, TheFiguresFollowTheBoxes)
{
    m_sizes = {{0, 70000}, {5, 1000}, {6, 2000}, {7, 3000}, {15, 100}};
    m_capacity = 1234567 + 65536;
    CommunicationSettings record;
    record.m_TransferOperation = 3;
    std::vector<std::pair<std::string, std::string>> shown;
    bool boxesBefore = true, boxesAfter = false;
    RunOptions(record, [&](CDialog& dialog) {
        auto look = [&] { shown.emplace_back(DialogDriver::TextOf(dialog, IDC_DLO_USED), DialogDriver::TextOf(dialog, IDC_DLO_FREE)); };
        look();
        boxesBefore = Enabled(dialog, IDC_DLO_ITEM_0);
        Tick(dialog, IDC_DLO_OPTIONAL, true);
        boxesAfter = Enabled(dialog, IDC_DLO_ITEM_0) && Enabled(dialog, IDC_DLO_ITEMS_12_13);
        look();
        Tick(dialog, IDC_DLO_ITEM_0, true);
        look();
        Tick(dialog, IDC_DLO_ITEMS_5_7, true);
        look();
        Tick(dialog, IDC_DLO_ITEM_0, false);
        look();
    }, IDCANCEL);
    EXPECT_FALSE(boxesBefore);
    EXPECT_TRUE(boxesAfter);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"65,536", "1,234,567"},  // 256 + 100 rounds up to one unit
        {"65,536", "1,234,567"},
        {"131,072", "1,169,031"}, // + 70000
        {"131,072", "1,169,031"}, // + 6000 stays within two units
        {"65,536", "1,234,567"},
    };
    EXPECT_EQ(expected, shown);
}

// The Seva build counts the 18 files of the project database's list, an older one the first 14: the
// always-counted items from 14 on are not theirs.
TEST_F(DownloadOptionsTest, TheSeriesListsItsOwnNumberOfFiles)
{
    const struct
    {
        const char* library;
        size_t files;
        const char* used;
    } cases[] = {{"Seva\\SevaDlg.dll", 18, "131,072"}, {"Lobi\\LobiDlg.dll", 14, "65,536"},
                 {"Brax\\BraxDlg.dll", 14, "65,536"}};
    m_sizes = {{0, 100}, {15, 70000}};
    for (const auto& c : cases)
    {
        const size_t before = m_database.WParamsOf(WM_PDB_GET_FONT_FILE).size();
        CommunicationSettings record;
        record.m_TransferOperation = 3;
        std::string used;
        m_driver.Queue([&](CDialog& dialog) {
            used = DialogDriver::TextOf(dialog, IDC_DLO_USED);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        RunInSeries(c.library, DLG_DOWNLOAD_OPTIONS, &record);
        const std::vector<WPARAM> asked = m_database.WParamsOf(WM_PDB_GET_FONT_FILE);
        ASSERT_EQ(asked.size() - before, c.files) << c.library;
        EXPECT_EQ(asked.back(), static_cast<WPARAM>(c.files - 1)) << c.library;
        EXPECT_EQ(used, c.used) << c.library;
    }
}

TEST_F(DownloadOptionsTest, OkSetsTheBoxesBitsExactlyAndTheAlwaysBits)
{
    CommunicationSettings record;
    record.m_TransferOperation = 3;
    record.m_ComponentMask = (1u << 3) | (1u << 20); // item 3 chosen in an earlier run, a foreign bit
    EXPECT_EQ(IDOK, RunOptions(record, [](CDialog& dialog) {
        Tick(dialog, IDC_DLO_OPTIONAL, true);
        Tick(dialog, IDC_DLO_ITEMS_8_9, true);
        Tick(dialog, IDC_DLO_ITEM_1, true);
    }, IDOK));
    EXPECT_EQ((1u << 1) | (1u << 8) | (1u << 9) | (0xFu << 14) | (1u << 20), record.m_ComponentMask)
        << "a box cleared since takes its item out";
    EXPECT_EQ(1u, record.m_OptionalComponents);

    EXPECT_EQ(IDOK, RunOptions(record, nullptr, IDOK));
    EXPECT_EQ((0xFu << 14) | (1u << 20), record.m_ComponentMask) << "without the optional components none of 0 to 13";
    EXPECT_EQ(0u, record.m_OptionalComponents);
}

TEST_F(DownloadOptionsTest, TooLittleFreeMemoryIsRefusedAndNothingIsWritten)
{
    struct Case
    {
        int32_t capacity;
        uint32_t minimum;
        bool refused;
    } cases[] = {
        {65536 - 5000, 0, true},       // free memory -5,000
        {65536 + 1000, 1001, true},
        {65536 + 1000, 1000, false},
        {65536 + 1000, 0xFFFFFFFFu, true}, // compared unsigned
    };
    for (const Case& c : cases)
    {
        m_capacity = c.capacity;
        CommunicationSettings record;
        record.m_TransferOperation = 3;
        record.m_MinimumFreeMemory = c.minimum;
        record.m_ComponentMask = 1u << 2;
        const size_t boxes = m_boxes.Count();
        std::string freeText;
        const int result = RunOptions(record, [&](CDialog& dialog) {
            Tick(dialog, IDC_DLO_OPTIONAL, true);
            freeText = DialogDriver::TextOf(dialog, IDC_DLO_FREE);
        }, IDOK);
        EXPECT_EQ(c.refused ? IDCANCEL : IDOK, result) << c.capacity << " " << c.minimum;
        if (c.refused)
        {
            ASSERT_EQ(boxes + 1, m_boxes.Count());
            EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), m_boxes.Last().type & MB_ICONMASK);
            EXPECT_EQ(1u << 2, record.m_ComponentMask);
            EXPECT_EQ(0u, record.m_OptionalComponents);
        }
        if (c.capacity == 65536 - 5000)
        {
            EXPECT_EQ("-5,000", freeText);
        }
    }
}

TEST_F(DownloadOptionsTest, TheRecipeQuestionAndTheKindsWithoutRecipes)
{
    CommunicationSettings record;
    record.m_TransferOperation = 3;
    m_boxes.Queue(IDNO);
    EXPECT_EQ(IDCANCEL, RunOptions(record, [](CDialog& dialog) { Tick(dialog, IDC_DLO_RECIPE, true); }, IDOK));
    EXPECT_EQ(Msg(TXT_MSG_DLO_RECIPE_QUESTION), m_boxes.Last().text);
    EXPECT_EQ(static_cast<UINT>(MB_DEFBUTTON2), m_boxes.Last().type & MB_DEFMASK);
    EXPECT_EQ(0u, record.m_RecipeOption);
    m_boxes.Queue(IDYES);
    EXPECT_EQ(IDOK, RunOptions(record, [](CDialog& dialog) { Tick(dialog, IDC_DLO_RECIPE, true); }, IDOK));
    EXPECT_EQ(1u, record.m_RecipeOption);

    for (uint8_t kind : {1, 2})
    {
        CommunicationSettings screensOnly;
        screensOnly.m_TransferOperation = kind;
        screensOnly.m_RecipeOption = 1;
        bool enabled = true;
        EXPECT_EQ(IDOK, RunOptions(screensOnly, [&](CDialog& dialog) {
            enabled = Enabled(dialog, IDC_DLO_RECIPE) || Enabled(dialog, IDC_DLO_OPTIONAL);
        }, IDOK));
        EXPECT_FALSE(enabled);
        EXPECT_EQ(1u, screensOnly.m_RecipeOption) << "kind " << int(kind) << " leaves the recipe option";
    }
}

TEST_F(DownloadOptionsTest, TheDownloadDialogTakesOverTheOptionsOnlyOnOk)
{
    m_runOptions = true;
    CommunicationSettings record;
    record.m_TransferOperation = 3;
    m_driver.Queue([](CDialog& dialog) {
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_DL_OPTIONS, BN_CLICKED), 0);
    });
    m_driver.Queue([](CDialog& dialog) {
        Tick(dialog, IDC_DLO_OPTIONAL, true);
        Tick(dialog, IDC_DLO_ITEM_4, true);
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    // The download dialog stays open after the options: the driver cancels it.
    EXPECT_EQ(IDCANCEL, Run(DLG_DOWNLOAD, &record));
    EXPECT_EQ((std::vector<UINT>{IDD_SEVA_DOWNLOAD, IDD_SEVA_DOWNLOAD_OPTIONS}), m_driver.Opened());
    EXPECT_EQ((1u << 4) | (0xFu << 14), record.m_ComponentMask);
    EXPECT_EQ(1u, record.m_OptionalComponents);
}

// The panel information from a current folder that holds a library of the device communication's
// name: it must not be the one loaded, so without one in the program folder nothing answers.
TEST_F(DownloadOptionsTest, ALibraryPlantedInTheCurrentFolderIsNeverLoaded)
{
    TempFolder planted;
    ::CreateDirectoryA((planted.Path() + "PLUGINS").c_str(), nullptr);
    ASSERT_TRUE(::CopyFileA(InstalledFile("PLUGINS\\Ferrolink.dll").c_str(),
                            (planted.Path() + "PLUGINS\\Ferrolink.dll").c_str(), FALSE));
    ASSERT_FALSE(::GetFileAttributesA((TestProgramFolder() + "PLUGINS\\Ferrolink.dll").c_str()) != INVALID_FILE_ATTRIBUTES);
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);
    ::SetCurrentDirectoryA(planted.Path().c_str());
    m_port = "USB";
    CommunicationSettings record;
    record.m_PortName = "USB";
    record.m_TransferOperation = 3;
    EXPECT_EQ(IDCANCEL, RunOptions(record, [](CDialog& dialog) { Click(dialog, IDC_DLO_READ_PANEL); }, IDCANCEL));
    ::SetCurrentDirectoryA(current);

    EXPECT_EQ(std::vector<int>{DLG_COMM_PROGRESS}, m_codes) << "no panel information without the program folder's library";
    EXPECT_EQ(nullptr, ::GetModuleHandleA((planted.Path() + "PLUGINS\\Ferrolink.dll").c_str()));
    EXPECT_EQ(Ui(TXT_UI_DLO_PROGRESS_TITLE), m_progressTitle);
    EXPECT_EQ((std::vector<WPARAM>{PROGRESS_SET_POSITION, PROGRESS_SET_STATUS, PROGRESS_CLOSE}), m_progress.WParamsOf(WM_USER));
    EXPECT_FALSE(::GetFileAttributesA((planted.Path() + "PANEL").c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST_F(DownloadOptionsTest, TheInformationIsNotAskedForACardOrACancelledTarget)
{
    struct Case
    {
        const char* port;
        uint32_t with;
        std::vector<int> codes;
    } cases[] = {
        {"Ethernet", 0, {DLG_TARGET_ADDRESS}},
        {"EthernetViaWebServerUnit", 0, {DLG_TARGET_ADDRESS}},
        {"COM1", 2, {DLG_TARGET_SLAVE}},
        {"COM1", 7, {}},
    };
    for (const Case& c : cases)
    {
        m_codes.clear();
        CommunicationSettings record;
        record.m_PortName = c.port;
        record.m_CommunicateWith = c.with;
        RunOptions(record, [](CDialog& dialog) { Click(dialog, IDC_DLO_READ_PANEL); }, IDCANCEL);
        EXPECT_EQ(c.codes, m_codes) << c.port << " " << c.with;
    }
    CommunicationSettings card;
    card.m_CommunicateWith = 3;
    bool enabled = true;
    RunOptions(card, [&](CDialog& dialog) { enabled = Enabled(dialog, IDC_DLO_READ_PANEL); }, IDCANCEL);
    EXPECT_FALSE(enabled);
}

// The device communication stand-in by its full path below a program folder: its window answers the
// panel information (operation 23) from the panel folder's settings, and is gone once it is freed.
TEST(DeviceCommLibraryTest, TheLibraryBelowTheProgramFolderAnswersThePanelsModel)
{
    SlotTableProcess process;
    TempFolder program;
    ::CreateDirectoryA((program.Path() + "PLUGINS").c_str(), nullptr);
    ASSERT_TRUE(::CopyFileA(InstalledFile("PLUGINS\\Ferrolink.dll").c_str(),
                            (program.Path() + "PLUGINS\\Ferrolink.dll").c_str(), FALSE));
    ::CreateDirectoryA((program.Path() + "PANEL").c_str(), nullptr);
    ::CreateDirectoryA((program.Path() + "PANEL\\USB").c_str(), nullptr);
    program.Write("PANEL\\USB\\PANEL.INI", "[Panel]\r\nModel=77\r\n");
    CommunicationSettings settings;
    settings.m_PortName = "USB";
    settings.m_RouteCode = 2;
    settings.m_TransferOperation = DEVCOMM_OP_PROJECT_TRANSFER;
    {
        DeviceCommLibrary library(program.Path().c_str());
        ASSERT_TRUE(library.IsLoaded());
        EXPECT_EQ(1, library.Run(settings));
        EXPECT_EQ(77, settings.m_ModelCode);
        settings.m_TransferOperation = 3;
        EXPECT_EQ(0, library.Run(settings)) << "only the panel information is run here";
    }
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_DEVICE_COMM));
    EXPECT_FALSE(DeviceCommLibrary(CString()).IsLoaded()) << "no folder, no relative name";
}
} // namespace

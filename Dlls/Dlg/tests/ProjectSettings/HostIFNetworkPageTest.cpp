// The host interface network page of the project settings sheet and the host station dialog (code
// 113) from the installed library, on the installed project database's networked host types: the rows
// and columns by host kind, the cells' checks and stores through the grid's edit notice, OK and the
// station addresses of a ROC host type, the host tag files asked of the serializer, and the station
// dialog's port, address and value rules.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>

#include <fstream>
#include <set>

#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "HostTagFileName.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace HostIFNetworkPageTests
{
const char kModbus[] = "MODBUS TCP";
const char kLogix[] = "Ethernet/IP(Logix Native Tag)";
const char kRoc[] = "ROC Protocol";

class HostIFNetworkPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_database, nullptr);
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_IS_TAG_EDITOR_STARTED)
                {
                    *reinterpret_cast<int32_t*>(lParam) = m_tagEditorStarted;
                    return 1;
                }
                if (message == WM_HUB_UPDATE_TAG_FILE_LIST)
                {
                    const auto& hosts = *reinterpret_cast<const CDWordArray*>(lParam);
                    m_announcedHosts.assign(hosts.GetData(), hosts.GetData() + hosts.GetSize());
                }
                return AnswerHub(message, wParam, lParam);
            });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_NUMBER_RANGE)
                    return 0;
                *reinterpret_cast<uint16_t*>(wParam) = m_range.first;
                *reinterpret_cast<uint16_t*>(lParam) = m_range.second;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                return message == WM_DLGLOADER_RUN_DIALOG
                           ? m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam))
                           : 0;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_serializer.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        RegisterSlot(SLOT_CURRENT_SERIALIZER, m_serializer.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        PartSheetPageFixture::TearDown();
    }
    static ProjectSettings Record(const char* hostType, uint32_t tagKind, uint32_t network)
    {
        ProjectSettings record;
        record.m_ProtocolName = hostType;
        record.m_TagProtocolKind = tagKind;
        record.m_LinkFlag = network;
        record.PortList().m_PortListVariant = 1;
        for (size_t station = 0; station < record.m_HostTexts.size(); ++station)
        {
            record.m_HostTexts[station].m_Text.Format("10.0.0.%u", static_cast<unsigned>(station + 1));
            record.m_HostTexts[station].m_Port = static_cast<uint16_t>(5000 + station);
        }
        return record;
    }
    // Runs the sheet on the network page with the action, then presses the button (Cancel after OK).
    int RunOnNetworkPage(ProjectSettings& record, const PageAction& action, int button = IDOK)
    {
        m_driver.QueueSheet(
            [action, button](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, "CHostIFNetworkPPage"));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    static int Rows(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    static int ColumnWidth(HWND page, int column)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_GETCOLUMNWIDTH,
                                                      static_cast<WPARAM>(column), 0));
    }
    static void SetCell(HWND page, int row, int column, const char* text)
    {
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = const_cast<char*>(text);
        ::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item));
    }
    // The cell typed as the grid's editor leaves it, then the grid's notice of the ended edit.
    static void EditCell(HWND page, int row, int column, const char* text)
    {
        SetCell(page, row, column, text);
        ::SendMessageA(page, WM_LISTGRID_CELL_EDITED, static_cast<WPARAM>(row), column);
    }
    static void Select(HWND page, std::initializer_list<int> rows)
    {
        for (int row : rows)
        {
            LVITEMA item = {};
            item.stateMask = LVIS_SELECTED;
            item.state = LVIS_SELECTED;
            ::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                                  reinterpret_cast<LPARAM>(&item));
        }
    }
    // The shown flags, bases and kinds of the host type's values, as the network page leaves them in
    // the record it hands the station dialog.
    static void Describe(ProjectSettings& record)
    {
        CString hostType = record.m_ProtocolName;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_HOST_VALUES, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&record));
        CDWordArray kinds;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_KINDS, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&kinds));
        for (int n = 0; n < kinds.GetSize() && n < 4; ++n)
            record.m_HostValueKind[static_cast<size_t>(n)] = static_cast<int32_t>(kinds[n]);
    }
    static std::string Formatted(int message, int lowest, int highest)
    {
        CString text;
        text.Format(MessageTextOf(message).c_str(), lowest, highest);
        return std::string(text);
    }
    static std::string FormattedTexts(int message, const char* lowest, const char* highest)
    {
        CString text;
        text.Format(MessageTextOf(message).c_str(), lowest, highest);
        return std::string(text);
    }

    HINSTANCE m_database = nullptr;
    int32_t m_tagEditorStarted = 0;
    std::vector<DWORD> m_announcedHosts; // the hosts whose tag files the hub was last asked to import
    std::pair<uint16_t, uint16_t> m_range = {0, 31}; // the project manager's station range
    RecordingWindow m_projectManager;
    RecordingWindow m_loader;
    RecordingWindow m_serializer;
};

// One row or the station range, the address and port columns, the buttons, by host kind.
TEST_F(HostIFNetworkPageTest, RowsColumnsAndButtonsFollowTheHostKind)
{
    const char* seva = "Seva\\SevaDlg.dll";
    const char* lobi = "Lobi\\LobiDlg.dll";
    const struct
    {
        const char* library;
        const char* hostType;
        uint32_t tagKind;
        uint32_t network;
        int rows;
        int addressWidth;
        bool stationButtons;
        bool rocDefaults;
        bool tagButtons;
        int columns; // -1: as the host type's value names give them
    } cases[] = {
        {seva, kModbus, 1, 0, 1, 100, true, false, false, 7},
        {seva, kModbus, 1, 1, 32, 100, true, false, false, 7},
        {seva, kRoc, 3, 0, 32, 0, false, true, false, 5},
        {seva, kLogix, 2, 1, 32, 100, true, false, true, 5},
        // the older builds have no tag protocols: every host type is shown as a plain one
        {lobi, kModbus, 1, 1, 32, 100, true, false, false, 7},
        {lobi, kRoc, 3, 1, 32, 100, true, false, false, -1},
        {lobi, kLogix, 2, 1, 32, 100, true, false, false, -1},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record = Record(c.hostType, c.tagKind, c.network);
        int rows = 0, addressWidth = -1, columns = 0;
        bool stationButtons = false, rocDefaults = false, tagButtons = false, tagButtonsEnabled = true;
        std::string firstNumber, firstAddress;
        RunOnNetworkPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                rows = Rows(page);
                addressWidth = ColumnWidth(page, 1);
                HWND header = reinterpret_cast<HWND>(
                    ::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_GETHEADER, 0, 0));
                columns = static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
                stationButtons = Shown(page, IDC_HNP_STATION_DIALOG) && Shown(page, IDC_HNP_RESET);
                rocDefaults = Shown(page, IDC_HNP_ROC_DEFAULTS);
                tagButtons = Shown(page, IDC_HNP_IMPORT_TAG_FILE) && Shown(page, IDC_HNP_TAG_BROWSER);
                tagButtonsEnabled = Enabled(page, IDC_HNP_IMPORT_TAG_FILE) || Enabled(page, IDC_HNP_TAG_BROWSER);
                firstNumber = ListCellText(page, IDC_HNP_STATION_LIST, 0, 0);
                firstAddress = ListCellText(page, IDC_HNP_STATION_LIST, 0, 1);
            },
            IDCANCEL);
        const std::string name =
            std::string(c.library) + " " + c.hostType + " network " + std::to_string(c.network);
        EXPECT_EQ(rows, c.rows) << name;
        if (c.columns >= 0)
        {
            EXPECT_EQ(columns, c.columns) << name;
        }
        EXPECT_EQ(addressWidth, c.addressWidth) << name;
        EXPECT_EQ(stationButtons, c.stationButtons) << name;
        EXPECT_EQ(rocDefaults, c.rocDefaults) << name;
        EXPECT_EQ(tagButtons, c.tagButtons) << name;
        if (c.tagButtons)
        {
            EXPECT_FALSE(tagButtonsEnabled) << "the tag editor does not run: " << name;
        }
        EXPECT_EQ(firstNumber, "0") << name;
        EXPECT_EQ(firstAddress, c.addressWidth == 0 ? "" : "10.0.0.1") << "ROC never fills the address: " << name;
    }
}

// Each edited cell against its rule: a refusal names the Part's bounds (a number's in its base) and
// shows the stored value again; an accepted value is stored in the record and shown in its form.
TEST_F(HostIFNetworkPageTest, AnEditedCellIsCheckedAndStoredOrShownAgain)
{
    const struct
    {
        const char* hostType;
        uint32_t tagKind;
        int column;
        const char* text;
        std::string refusal; // empty: accepted
        const char* shown;   // the cell afterwards
    } cases[] = {
        {kModbus, 1, 1, "192.168.1.9", "", "192.168.1.9"},
        {kModbus, 1, 1, "1.2.3.256", Formatted(TXT_MSG_HOST_ADDRESS_INVALID, 0, 255), "10.0.0.2"},
        {kModbus, 1, 1, "1..2.3", Formatted(TXT_MSG_HOST_ADDRESS_INVALID, 0, 255), "10.0.0.2"},
        {kModbus, 1, 1, "1.2.3", Formatted(TXT_MSG_HOST_ADDRESS_INVALID, 0, 255), "10.0.0.2"},
        {kModbus, 1, 1, "1.2.a.4", Formatted(TXT_MSG_HOST_ADDRESS_INVALID, 0, 255), "10.0.0.2"},
        {kModbus, 1, 2, "65536", Formatted(TXT_MSG_HOST_PORT_RANGE, 0, 65535), "5001"},
        {kModbus, 1, 2, "80", "", "80"},
        {kModbus, 1, 4, "ff", "", "0x00FF"},
        {kModbus, 1, 4, "fg", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0x0000", "0xFFFF"), "0x0000"},
        {kModbus, 1, 3, "70000", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0", "65535"), "0"},
        {kModbus, 1, 5, "Little endian", "", "Little endian"},
        {kModbus, 1, 5, "Middle endian", "", "Big endian"},
        {kModbus, 1, 6, "ON", "", "ON"},
        {kRoc, 3, 4, "8", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "1", "360"), "0"},
        {kRoc, 3, 4, "17", "", "17"},
        {kRoc, 3, 3, "256", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0", "255"), "0"},
        {kLogix, 2, 3, "33", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "1", "32"), "0"},
        {kLogix, 2, 3, "32", "", "32"},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record = Record(c.hostType, c.tagKind, 1);
        const size_t boxesBefore = m_boxes.Count();
        std::string shown;
        RunOnNetworkPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                EditCell(page, 1, c.column, c.text);
                shown = ListCellText(page, IDC_HNP_STATION_LIST, 1, c.column);
            },
            IDCANCEL);
        const std::string name = std::string(c.hostType) + " column " + std::to_string(c.column) + " '" + c.text + "'";
        EXPECT_EQ(shown, c.shown) << name;
        if (c.refusal.empty())
        {
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << name;
            continue;
        }
        ASSERT_GT(m_boxes.Count(), boxesBefore) << name;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << name;
    }
    ProjectSettings record = Record(kModbus, 1, 1);
    RunOnNetworkPage(record, [](CPropertySheet&, HWND page) { EditCell(page, 2, 4, "ff"); }, IDCANCEL);
    EXPECT_EQ(record.m_HostValues[2][1], 255) << "value 2 of station 2, stored at once";
    RunOnNetworkPage(record, [](CPropertySheet&, HWND page) { EditCell(page, 2, 5, "Little endian"); },
                     IDCANCEL);
    EXPECT_EQ(record.m_HostValues[2][2], 1) << "the choice's value";
}

// OK writes every row's address and port; a port out of range in any row keeps the sheet open. A
// ROC host type, whose address and port columns are hidden, keeps every station's own.
TEST_F(HostIFNetworkPageTest, OkStoresTheRowsAddressesAndPortsButKeepsThoseOfARocHost)
{
    ProjectSettings record = Record(kModbus, 1, 1);
    EXPECT_EQ(RunOnNetworkPage(record, [](CPropertySheet&, HWND page) { SetCell(page, 5, 2, "65536"); }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_HOST_PORT_RANGE, 0, 65535));
    EXPECT_EQ(RunOnNetworkPage(record,
                               [](CPropertySheet&, HWND page)
                               {
                                   SetCell(page, 5, 1, "192.168.0.5");
                                   SetCell(page, 5, 2, "502");
                               }),
              IDOK);
    EXPECT_STREQ(record.m_HostTexts[5].m_Text, "192.168.0.5");
    EXPECT_EQ(record.m_HostTexts[5].m_Port, 502);
    EXPECT_STREQ(record.m_HostTexts[6].m_Text, "10.0.0.7");

    ProjectSettings roc = Record(kRoc, 3, 0);
    roc.HostLinkValue7() = 1; // the driver page's parameter 2 of a ROC host starts in its range
    const size_t boxesBefore = m_boxes.Count();
    EXPECT_EQ(RunOnNetworkPage(roc, [](CPropertySheet&, HWND) {}), IDOK);
    EXPECT_EQ(m_boxes.Count(), boxesBefore) << (m_boxes.Count() > boxesBefore ? m_boxes.Last().text : "");
    for (size_t station = 0; station < roc.m_HostTexts.size(); ++station)
    {
        CString expected;
        expected.Format("10.0.0.%u", static_cast<unsigned>(station + 1));
        EXPECT_STREQ(roc.m_HostTexts[station].m_Text, expected) << "station " << station;
        EXPECT_EQ(roc.m_HostTexts[station].m_Port, 5000 + station) << "station " << station;
    }
}

// Opening a tag-name host type's page asks the serializer for exactly the host tag files the project
// folder lacks; a ROC host type has its one ROC file placed.
TEST_F(HostIFNetworkPageTest, OpeningAsksTheSerializerForTheMissingHostTagFiles)
{
    TempFolder folder;
    const std::string base = folder.Path() + "Line9";
    for (int host = 0; host < 32; ++host)
        if (host != 7 && host != 20)
            std::ofstream(static_cast<LPCSTR>(HostTagFileName(base.c_str(), host))) << "x";
    std::vector<std::pair<std::string, int>> asked;
    m_serializer.SetScript(
        [&asked](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_WRITE_STATION_TAG_XML)
                asked.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam)),
                                   *reinterpret_cast<const int*>(lParam));
            if (message == WM_SER_WRITE_NATIVE_TAG_XML)
                asked.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam)), -1);
            return 1;
        });
    ProjectSettings record = Record(kLogix, 2, 1);
    record.m_ProjectFolder = folder.Path().c_str();
    record.m_ProjectName = "Line9";
    RunOnNetworkPage(record, [](CPropertySheet&, HWND) {}, IDCANCEL);
    const std::vector<std::pair<std::string, int>> expected = {
        {std::string(HostTagFileName(base.c_str(), 7)), 7}, {std::string(HostTagFileName(base.c_str(), 20)), 20}};
    EXPECT_EQ(asked, expected);

    asked.clear();
    ProjectSettings roc = Record(kRoc, 3, 0);
    roc.m_ProjectFolder = folder.Path().c_str();
    roc.m_ProjectName = "Line9";
    RunOnNetworkPage(roc, [](CPropertySheet&, HWND) {}, IDCANCEL);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, base);
}

// The reset question of stations that all have tag files: No empties only their tag files, then a
// Cancel of the sheet has the device manager read the host tag files again.
TEST_F(HostIFNetworkPageTest, ResetAnsweredNoClearsTheTagFilesAndCancelRereadsThem)
{
    ProjectSettings record = Record(kLogix, 2, 1);
    record.m_ProjectFolder = "C:\\Projects\\";
    record.m_ProjectName = "Line4";
    record.m_StationNames.SetSize(32);
    record.m_StationNames[3] = "Plant.L5K";
    record.m_StationNumbers.Add(3);
    m_boxes.Queue(IDNO);
    const int opensBefore = m_devices.Count(WM_DM_OPEN_TAG_FILE);
    std::string tagCell = "?";
    RunOnNetworkPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            Select(page, {3});
            Click(page, IDC_HNP_RESET);
            tagCell = ListCellText(page, IDC_HNP_STATION_LIST, 3, 4);
        },
        IDCANCEL);
    EXPECT_EQ(tagCell, "");
    EXPECT_STREQ(record.m_StationNames[3], "");
    EXPECT_EQ(record.m_StationNumbers.GetSize(), 0);
    EXPECT_STREQ(record.m_HostTexts[3].m_Text, "10.0.0.4") << "No keeps the station";
    EXPECT_EQ(m_devices.Count(WM_DM_TEST_OR_RELEASE_HOST_TAGS), 1);
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST2), 1);
    EXPECT_EQ(m_devices.Count(WM_DM_OPEN_TAG_FILE) - opensBefore, 1) << "the cancel reads them once";
}

// The Rask build keeps no host tag files, also for a host of controller-native tags: the list has no
// tag file column and no import or editor button, and Reset puts the selected stations back to
// 0.0.0.0 without a question, leaving their tag file names alone; with none selected it resets nothing.
TEST_F(HostIFNetworkPageTest, TheRaskBuildResetsStationsWithoutTagFiles)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    ProjectSettings record = Record(kLogix, 2, 1);
    record.m_StationNames.SetSize(32);
    record.m_StationNames[3] = "Plant.L5K";
    const size_t before = m_boxes.Count();
    std::vector<std::string> headings;
    bool tagButtons = true;
    std::string untouched;
    std::string reset;
    RunOnNetworkPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            HWND header = ListView_GetHeader(::GetDlgItem(page, IDC_HNP_STATION_LIST));
            const int columns = static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
            for (int column = 0; column < columns; ++column)
            {
                char text[128] = {};
                HDITEMA item = {};
                item.mask = HDI_TEXT;
                item.pszText = text;
                item.cchTextMax = sizeof(text);
                ::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
                headings.emplace_back(text);
            }
            tagButtons = Shown(page, IDC_HNP_IMPORT_TAG_FILE) || Shown(page, IDC_HNP_TAG_BROWSER);
            Click(page, IDC_HNP_RESET);
            untouched = ListCellText(page, IDC_HNP_STATION_LIST, 3, 1);
            Select(page, {3});
            Click(page, IDC_HNP_RESET);
            reset = ListCellText(page, IDC_HNP_STATION_LIST, 3, 1);
        },
        IDCANCEL);
    ASSERT_GE(headings.size(), 3u);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), UiTextOf(TXT_UI_HOST_STATION_COLUMN_TAG_FILE)), 0)
        << "no tag file column";
    EXPECT_FALSE(tagButtons);
    EXPECT_EQ(untouched, "10.0.0.4") << "nothing selected, nothing reset";
    EXPECT_EQ(reset, "0.0.0.0");
    EXPECT_EQ(m_boxes.Count(), before) << "no question";
    EXPECT_STREQ(record.m_StationNames[3], "Plant.L5K");
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST2), 0);
}

// The station dialog for a row through the loader: its answer refills the row, a cancel restores the
// record.
TEST_F(HostIFNetworkPageTest, TheStationDialogEditsTheRowAndACancelRestoresTheRecord)
{
    ProjectSettings record = Record(kModbus, 1, 1);
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_HSD_PORT, "777"}, {IDC_HSD_VALUE2, "0x10"}}, IDOK));
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_HSD_PORT, "999"}}, IDCANCEL));
    std::string port, value;
    RunOnNetworkPage(record,
                     [&](CPropertySheet&, HWND page)
                     {
                         Select(page, {4});
                         Click(page, IDC_HNP_STATION_DIALOG);
                         port = ListCellText(page, IDC_HNP_STATION_LIST, 4, 2);
                         value = ListCellText(page, IDC_HNP_STATION_LIST, 4, 4);
                         Click(page, IDC_HNP_STATION_DIALOG);
                     });
    EXPECT_EQ(port, "777");
    EXPECT_EQ(value, "0x0010");
    EXPECT_EQ(record.m_HostTexts[4].m_Port, 777) << "kept by OK; the second dialog's cancel restored it";
    EXPECT_EQ(record.m_CurrentHostIndex, 4);
}

// The station dialog's OK rules, each case on a fresh record: the port, the address, a value in its
// base and bounds; a refusal keeps the dialog open with the Part's text.
TEST_F(HostIFNetworkPageTest, TheStationDialogChecksPortAddressAndValuesOnOk)
{
    const struct
    {
        const char* hostType;
        uint32_t tagKind;
        int control;
        const char* text;
        std::string refusal;
    } cases[] = {
        {kModbus, 1, IDC_HSD_PORT, "65536", Formatted(TXT_MSG_HOST_PORT_RANGE, 0, 65535)},
        {kModbus, 1, IDC_HSD_PORT, "-1", Formatted(TXT_MSG_HOST_PORT_RANGE, 0, 65535)},
        {kModbus, 1, IDC_HSD_PORT, "", Formatted(TXT_MSG_HOST_PORT_RANGE, 0, 65535)},
        {kModbus, 1, IDC_HSD_PORT, "12a", ""},
        {kModbus, 1, IDC_HSD_VALUE2, "fffff", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0x0000", "0xFFFF")},
        {kModbus, 1, IDC_HSD_VALUE1, "", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0", "65535")},
        {kRoc, 3, IDC_HSD_VALUE2, "18", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "0", "177777")},
        {kRoc, 3, IDC_HSD_VALUE2, "17", ""},
        {kLogix, 2, IDC_HSD_VALUE1, "0", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "1", "32")},
        {kLogix, 2, IDC_HSD_VALUE1, "33", FormattedTexts(TXT_MSG_HOST_VALUE_RANGE, "1", "32")},
        {kLogix, 2, IDC_HSD_VALUE1, "32", ""},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record = Record(c.hostType, c.tagKind, 1);
        record.m_CurrentHostIndex = 2;
        Describe(record);
        const size_t boxesBefore = m_boxes.Count();
        m_driver.Queue(DialogDriver::FillAndPress({{c.control, c.text}}, IDOK));
        const int result = m_createDialog(DLG_HOST_TAG_IMPORT, &record);
        const std::string name = std::string(c.hostType) + " " + std::to_string(c.control) + " '" + c.text + "'";
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << name;
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << name;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << name;
        ASSERT_GT(m_boxes.Count(), boxesBefore) << name;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << name;
    }
    ProjectSettings record = Record(kModbus, 1, 1);
    record.m_CurrentHostIndex = 2;
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_HSD_PORT, "12a"}}, IDOK));
    EXPECT_EQ(m_createDialog(DLG_HOST_TAG_IMPORT, &record), IDOK);
    EXPECT_EQ(record.m_HostTexts[2].m_Port, 12) << "the leading digits";
    EXPECT_STREQ(record.m_HostTexts[2].m_Text, "10.0.0.3");

    ProjectSettings roc = Record(kRoc, 3, 1);
    roc.m_CurrentHostIndex = 1;
    Describe(roc);
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_HSD_VALUE2, "17"}}, IDOK));
    EXPECT_EQ(m_createDialog(DLG_HOST_TAG_IMPORT, &roc), IDOK);
    EXPECT_EQ(roc.m_HostValues[1][1], 15) << "octal 17";
}

// An address with an empty field is refused and the station's address kept; a value in no choice
// selects the first; in base 8 the dialog steps the octal digits itself, and below 1 shows 0.
TEST_F(HostIFNetworkPageTest, TheStationDialogsAddressChoiceAndOctalSpin)
{
    ProjectSettings record = Record(kModbus, 1, 1);
    record.m_CurrentHostIndex = 3;
    Describe(record);
    record.m_HostValues[3][2] = 7; // the word order has no choice of value 7
    int selected = -1;
    m_driver.Queue(
        [&selected](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            selected = static_cast<int>(::SendDlgItemMessageA(window, IDC_HSD_VALUE3_CHOICE, CB_GETCURSEL, 0, 0));
            ::SendDlgItemMessageA(window, IDC_HSD_ADDRESS, IPM_CLEARADDRESS, 0, 0);
            ::SendMessageA(window, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(m_createDialog(DLG_HOST_TAG_IMPORT, &record), IDCANCEL);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_HOST_ADDRESS_INVALID, 0, 255));
    EXPECT_STREQ(record.m_HostTexts[3].m_Text, "10.0.0.4") << "the address is not changed";

    ProjectSettings roc = Record(kRoc, 3, 1);
    Describe(roc);
    std::string stepped, below;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            auto spin = [window](int position, int delta)
            {
                NMUPDOWN notice = {};
                notice.hdr.hwndFrom = ::GetDlgItem(window, IDC_HSD_VALUE2_SPIN);
                notice.hdr.idFrom = IDC_HSD_VALUE2_SPIN;
                notice.hdr.code = UDN_DELTAPOS;
                notice.iPos = position;
                notice.iDelta = delta;
                ::SendMessageA(window, WM_NOTIFY, IDC_HSD_VALUE2_SPIN, reinterpret_cast<LPARAM>(&notice));
            };
            ::SetDlgItemTextA(window, IDC_HSD_VALUE2, "7");
            spin(7, 1);
            stepped = DialogDriver::TextOf(dialog, IDC_HSD_VALUE2);
            spin(0, -1);
            below = DialogDriver::TextOf(dialog, IDC_HSD_VALUE2);
            dialog.EndDialog(IDCANCEL);
        });
    m_createDialog(DLG_HOST_TAG_IMPORT, &roc);
    EXPECT_EQ(stepped, "10") << "octal 7 and one";
    EXPECT_EQ(below, "0");
}

// The station dialog of a host of controller-native tags offers its tag file import (5293) and tag
// editor (5294) in the Seva build only.
TEST_F(HostIFNetworkPageTest, OnlyTheSevaStationDialogOffersTheTagFile)
{
    m_tagEditorStarted = 1;
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        ProjectSettings record = Record(kLogix, 2, 1);
        record.m_CurrentHostIndex = 5;
        Describe(record);
        bool tagFileShown = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                // the dialog itself is not shown yet: the buttons' own styles say
                for (int id : {IDC_HSD_IMPORT_TAG_FILE, IDC_HSD_TAG_BROWSER})
                    tagFileShown = tagFileShown ||
                                   (::GetWindowLongA(::GetDlgItem(dialog.GetSafeHwnd(), id), GWL_STYLE) & WS_VISIBLE) != 0;
                dialog.EndDialog(IDCANCEL);
            });
        m_createDialog(DLG_HOST_TAG_IMPORT, &record);
        EXPECT_EQ(tagFileShown, std::string(library).find("Seva") == 0) << library;
    }
}

// The station dialog's import offers the file dialog again while the chosen file does not exist;
// the existing one becomes the host's tag file, the host joins the import list, and the hub clears and
// then announces the host's tag files.
TEST_F(HostIFNetworkPageTest, TheStationDialogsTagFileImportAsksAgainForAMissingFile)
{
    TempFolder folder;
    const std::string chosen = folder.Write("Plant.L5K", "x");
    FileDialogAnswerer files;
    files.Choose(folder.File("Gone.L5K"));
    files.Choose(chosen);
    ProjectSettings record = Record(kLogix, 2, 1);
    record.m_CurrentHostIndex = 5;
    Describe(record);
    std::string shownName;
    bool importShown = false;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            // the dialog itself is not shown yet: the button's own style says
            importShown = (::GetWindowLongA(::GetDlgItem(dialog.GetSafeHwnd(), IDC_HSD_IMPORT_TAG_FILE), GWL_STYLE) &
                           WS_VISIBLE) != 0;
            ::SendMessageA(::GetDlgItem(dialog.GetSafeHwnd(), IDC_HSD_IMPORT_TAG_FILE), BM_CLICK, 0, 0);
            shownName = DialogDriver::TextOf(dialog, IDC_HSD_TAG_FILE);
            dialog.EndDialog(IDCANCEL);
        });
    m_createDialog(DLG_HOST_TAG_IMPORT, &record);
    EXPECT_TRUE(importShown);
    ASSERT_EQ(files.Count(), 2u);
    const auto dialogs = files.Dialogs();
    EXPECT_EQ(dialogs[0].defaultExtension, "L5K");
    EXPECT_EQ(dialogs[0].fileName, "Sample");
    EXPECT_EQ(dialogs[0].flags & ~static_cast<DWORD>(OFN_EXPLORER), 518u);
    CString missing;
    missing.Format(MessageTextOf(TXT_MSG_HOST_TAG_FILE_MISSING).c_str(), "Gone.L5K");
    EXPECT_EQ(m_boxes.Last().text, std::string(missing));
    EXPECT_EQ(shownName, "Plant.L5K");
    EXPECT_STREQ(record.m_HostImportFileName, chosen.c_str());
    ASSERT_GT(record.m_StationNames.GetSize(), 5);
    EXPECT_STREQ(record.m_StationNames[5], "Plant.L5K");
    ASSERT_EQ(record.m_StationNumbers.GetSize(), 1);
    EXPECT_EQ(record.m_StationNumbers[0], 5u);
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST2), 1);
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST), 1);
}

// The page's import for a station with a tag file: a cancelled question shows no file dialog; No
// keeps the station's tags (no clearing through the hub) and imports the chosen file for it.
TEST_F(HostIFNetworkPageTest, ThePagesImportAsksBeforeReplacingAStationsTagFile)
{
    TempFolder folder;
    const std::string chosen = folder.Write("Line.L5K", "x");
    FileDialogAnswerer files;
    m_tagEditorStarted = 1;
    ProjectSettings record = Record(kLogix, 2, 1);
    record.m_StationNames.SetSize(32);
    record.m_StationNames[3] = "Old.L5K";
    std::string cell;
    const auto import = [&](CPropertySheet&, HWND page)
    {
        Select(page, {3});
        Click(page, IDC_HNP_IMPORT_TAG_FILE);
        cell = ListCellText(page, IDC_HNP_STATION_LIST, 3, 4);
    };
    m_boxes.Queue(IDCANCEL);
    RunOnNetworkPage(record, import, IDCANCEL);
    EXPECT_EQ(files.Count(), 0u);
    EXPECT_EQ(cell, "Old.L5K");

    m_boxes.Queue(IDNO);
    files.Choose(chosen);
    RunOnNetworkPage(record, import, IDCANCEL);
    EXPECT_EQ(files.Count(), 1u);
    EXPECT_EQ(cell, "Line.L5K");
    EXPECT_STREQ(record.m_StationNames[3], "Line.L5K");
    ASSERT_EQ(record.m_StationNumbers.GetSize(), 1);
    EXPECT_EQ(record.m_StationNumbers[0], 3u);
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST2), 0) << "No keeps the tags";
    EXPECT_EQ(m_hub.Count(WM_HUB_UPDATE_TAG_FILE_LIST), 1);
}

// With no row selected the import is the first station's: its file name, and the hub asked to import
// its tags; once it holds a tag file, the question comes first and a cancel ends the import.
TEST_F(HostIFNetworkPageTest, AnImportWithNoRowSelectedIsTheFirstStations)
{
    TempFolder folder;
    const std::string chosen = folder.Write("Line.L5K", "x");
    FileDialogAnswerer files;
    m_tagEditorStarted = 1;
    ProjectSettings record = Record(kLogix, 2, 1);
    std::string cell;
    const auto import = [&](CPropertySheet&, HWND page)
    {
        Click(page, IDC_HNP_IMPORT_TAG_FILE);
        cell = ListCellText(page, IDC_HNP_STATION_LIST, 0, 4);
    };
    files.Choose(chosen);
    RunOnNetworkPage(record, import, IDCANCEL);
    EXPECT_EQ(files.Count(), 1u);
    EXPECT_EQ(cell, "Line.L5K");
    ASSERT_GT(record.m_StationNames.GetSize(), 0);
    EXPECT_STREQ(record.m_StationNames[0], "Line.L5K");
    ASSERT_EQ(record.m_StationNumbers.GetSize(), 1);
    EXPECT_EQ(record.m_StationNumbers[0], 0u);
    EXPECT_EQ(m_announcedHosts, std::vector<DWORD>{0});

    m_announcedHosts.clear();
    m_boxes.Queue(IDCANCEL);
    RunOnNetworkPage(record, import, IDCANCEL);
    EXPECT_EQ(files.Count(), 1u) << "no second file dialog";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_HOST_REPLACE_TAG_FILE));
    EXPECT_TRUE(m_announcedHosts.empty());
}

// A station range wider than the record's 32 stations shows 32 rows; a reversed one a single row;
// each row numbered from the lowest station.
TEST_F(HostIFNetworkPageTest, AStationRangeBeyondTheRecordShowsWhatTheRecordHolds)
{
    const struct
    {
        uint16_t lowest;
        uint16_t highest;
        int rows;
        const char* lastNumber;
    } cases[] = {{10, 300, 32, "41"}, {9, 3, 1, "9"}, {1, 4, 4, "4"}};
    for (const auto& c : cases)
    {
        m_range = {c.lowest, c.highest};
        ProjectSettings record = Record(kModbus, 1, 1);
        int rows = 0;
        std::string last;
        EXPECT_EQ(RunOnNetworkPage(record,
                                   [&](CPropertySheet&, HWND page)
                                   {
                                       rows = Rows(page);
                                       last = ListCellText(page, IDC_HNP_STATION_LIST, rows - 1, 0);
                                   }),
                  IDOK)
            << c.lowest << " to " << c.highest;
        EXPECT_EQ(rows, c.rows) << c.lowest << " to " << c.highest;
        EXPECT_EQ(last, c.lastNumber) << c.lowest << " to " << c.highest;
    }
}

// The ROC defaults button gives the selected stations' values 1 and 2 their defaults, each read and
// stored in its base; the tag browser opens only while the tag editor runs, and then has the hub pass
// the settings on when every looked-at station has a tag file.
TEST_F(HostIFNetworkPageTest, RocDefaultsAndTheTagBrowser)
{
    ProjectSettings roc = Record(kRoc, 3, 0);
    roc.HostLinkValue7() = 1; // the driver page's parameter 2 of a ROC host starts in its range
    std::string value1, value2;
    RunOnNetworkPage(roc,
                     [&](CPropertySheet&, HWND page)
                     {
                         Select(page, {2});
                         Click(page, IDC_HNP_ROC_DEFAULTS);
                         value1 = ListCellText(page, IDC_HNP_STATION_LIST, 2, 3);
                         value2 = ListCellText(page, IDC_HNP_STATION_LIST, 2, 4);
                     });
    EXPECT_EQ(value1, "1");
    EXPECT_EQ(value2, "3");
    EXPECT_EQ(roc.m_HostValues[2][0], 1);
    EXPECT_EQ(roc.m_HostValues[2][1], 3) << "octal 3";
    EXPECT_EQ(roc.m_HostValues[1][0], 0) << "an unselected station keeps its values";

    for (int32_t started : {0, 1})
    {
        m_tagEditorStarted = started;
        ProjectSettings record = Record(kLogix, 2, 1);
        record.m_StationNames.SetSize(32);
        record.m_StationNames[0] = "Line.L5K";
        const int announcesBefore = m_hub.Count(WM_HUB_ANNOUNCE_TAG_FILES);
        const int browsersBefore = m_devices.Count(WM_DM_SHOW_ADDRESS_HELP);
        bool enabled = false;
        RunOnNetworkPage(record,
                         [&](CPropertySheet&, HWND page)
                         {
                             enabled = Enabled(page, IDC_HNP_TAG_BROWSER);
                             ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_HNP_TAG_BROWSER, BN_CLICKED),
                                            reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_HNP_TAG_BROWSER)));
                         },
                         IDCANCEL);
        EXPECT_EQ(enabled, started == 1);
        const std::vector<WPARAM> browsers = m_devices.WParamsOf(WM_DM_SHOW_ADDRESS_HELP);
        EXPECT_EQ(static_cast<int>(browsers.size()) - browsersBefore, started) << started;
        if (started == 1)
        {
            EXPECT_EQ(browsers.back(), DM_ADDRESS_HELP_MODE);
            EXPECT_EQ(m_hub.Count(WM_HUB_ANNOUNCE_TAG_FILES) - announcesBefore, 1)
                << "station 0, looked at with none selected, has its tag file";
        }
        else
            EXPECT_EQ(m_hub.Count(WM_HUB_ANNOUNCE_TAG_FILES) - announcesBefore, 1)
                << "only the opening's, for the tag editor not running";
    }
}

// The station grid's rows take the workspace's row height of dialog lists.
TEST_F(HostIFNetworkPageTest, TheStationRowsTakeTheWorkspacesRowHeight)
{
    m_listRowHeight = 27;
    ProjectSettings record = Record(kModbus, 1, 1);
    int height = 0;
    RunOnNetworkPage(
        record,
        [&](CPropertySheet&, HWND page) { height = DialogDriver::RowHeightOf(::GetDlgItem(page, IDC_HNP_STATION_LIST)); },
        IDCANCEL);
    EXPECT_EQ(height, 27);
}
} // namespace HostIFNetworkPageTests

// The installed Seva core's own project start over the installed libraries of the installation folder:
// a new project starts with all sixteen libraries of the series' load list held and every slot they
// register answering, closes, and opens again after the short-lived load of 1037; a library missing
// from the installation fails the start with the core's notice and leaves nothing loaded.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <ctime>

#include <set>
#include <string>

#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "DialogDriver.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "OsmarinProjectReader.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "CPropertySheet.h"
#include "CPropertyPage.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SeriesTable.h"
#include "SevaSeries.h"
#include "SlotTable.h"

namespace InstalledSevaCoreTests
{
constexpr int kSevaModel = 48;

bool IsHeld(const char* file)
{
    return ::GetModuleHandleA(InstalledFile(file).c_str()) != nullptr;
}

std::set<int> FilledSlots()
{
    std::set<int> slots;
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        if (::IsWindow(GetSlotWindow(slot)))
            slots.insert(slot);
    }
    return slots;
}

// The slots of the program's own part: the core, the hub, the database, the strings, the packer and
// the dialog-library loader.
std::set<int> ProgramSlots()
{
    return {SLOT_CORE, SLOT_HUB, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES, SLOT_ARCHIVE, SLOT_DIALOG_LOADER};
}

std::set<int> SeriesSlots()
{
    std::set<int> slots;
    const SeriesTable& series = SevaSeries();
    for (int index = 0; index < series.libraryCount; ++index)
    {
        if (series.libraries[index].slot >= 0)
            slots.insert(series.libraries[index].slot);
    }
    return slots;
}

// Moves an installed file out of the way for one test and back.
class HiddenFile
{
public:
    explicit HiddenFile(std::string path) : m_path(std::move(path))
    {
        m_hidden = ::MoveFileA(m_path.c_str(), (m_path + ".hidden").c_str()) != FALSE;
    }
    ~HiddenFile()
    {
        if (m_hidden)
            ::MoveFileA((m_path + ".hidden").c_str(), m_path.c_str());
    }
    bool IsHidden() const { return m_hidden; }

private:
    std::string m_path;
    bool m_hidden = false;
};

class InstalledSevaCoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()); }

    ProjectOpenRecord NewProjectRecord(const char* name) const { return m_host.NewProjectRecord(name); }

    void ExpectEveryLibraryHeld() const
    {
        const SeriesTable& series = SevaSeries();
        for (int index = 0; index < series.libraryCount; ++index)
        {
            const SeriesLibrary& library = series.libraries[index];
            EXPECT_TRUE(IsHeld(library.file)) << library.file;
            if (library.slot >= 0)
            {
                EXPECT_NE(GetSlotWindow(library.slot), nullptr)
                    << library.file << " in slot " << library.slot;
            }
        }
    }

    void ExpectNothingOfTheSeriesHeld() const
    {
        const SeriesTable& series = SevaSeries();
        for (int index = 0; index < series.libraryCount; ++index)
            EXPECT_FALSE(IsHeld(series.libraries[index].file)) << series.libraries[index].file;
        for (int slot : SeriesSlots())
            EXPECT_EQ(GetSlotWindow(slot), nullptr) << "slot " << slot;
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

TEST_F(InstalledSevaCoreTest, ANewProjectStartsOverEveryLibraryOfTheLoadList)
{
    ProjectOpenRecord record = NewProjectRecord("Line1");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    ExpectEveryLibraryHeld();
    // Every library's slot is held by its own window; the virtual machine's takes none.
    std::set<int> expected = ProgramSlots();
    for (int slot : SeriesSlots())
        expected.insert(slot);
    EXPECT_EQ(FilledSlots(), expected);
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, 0, 0), 1);
    EXPECT_EQ(m_host.LastNotice(), std::make_pair(0, 0));
    EXPECT_TRUE(m_dialogs.Opened().empty()) << "a project without security asks nothing at its start";
    // The project's model selects the series' resource and dialog libraries in the series' folder.
    EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_CLOSED, 0), IDCANCEL);
    EXPECT_TRUE(IsHeld("Seva\\SevaDlg.dll"));
    char resourcePath[MAX_PATH] = {};
    ::GetModuleFileNameA(
        reinterpret_cast<HMODULE>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_GET_LIBRARY, kSevaModel, 0)),
        resourcePath, MAX_PATH);
    EXPECT_EQ(::lstrcmpiA(resourcePath, InstalledFile("Seva\\LexiroEn.dll").c_str()), 0) << resourcePath;

    // Closed without saving: the save question is answered No.
    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();
}

// Saved and closed, the project opens again as the program opens a chosen project: the short-lived
// load of 1037 leaves only the screen-object library held, then the open start holds all sixteen.
TEST_F(InstalledSevaCoreTest, ASavedProjectOpensAgainAfterTheShortLivedLoad)
{
    ProjectOpenRecord created = NewProjectRecord("Line3");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ASSERT_EQ(m_host.AskCore(WM_CORE_SAVE_PROJECT, 0, nullptr), 1);
    CString projectFile;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_PATH, 0, reinterpret_cast<LPARAM>(&projectFile));
    ASSERT_NE(::GetFileAttributesA(projectFile), INVALID_FILE_ATTRIBUTES) << static_cast<LPCSTR>(projectFile);
    ASSERT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();

    ASSERT_TRUE(m_host.LoadCore());
    ProjectOpenRecord record;
    record.m_ProjectFolder = OsmarinProjectReader::MakeWorkingFolder();
    ASSERT_FALSE(record.m_ProjectFolder.IsEmpty());
    ASSERT_TRUE(m_host.Unpack(static_cast<LPCSTR>(projectFile), static_cast<LPCSTR>(record.m_ProjectFolder)));
    record.m_ProjectName = "Line3";
    record.m_ProjectPath = created.m_ProjectPath;
    ASSERT_EQ(OsmarinProjectReader::FillFromProjectFolder(record), 1);
    EXPECT_EQ(record.m_ModelCode, kSevaModel);
    // The project file's reader names no controller protocol yet; the short-lived load opens the
    // device manager with the protocol's definitions, so the record carries the one it was made with.
    record.m_ProtocolName = created.m_ProtocolName;

    EXPECT_EQ(m_host.AskCore(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, &record), 1);
    std::set<int> expected = ProgramSlots();
    expected.insert(SLOT_SCREEN_ENTITIES);
    EXPECT_EQ(FilledSlots(), expected) << "only the screen-object library stays after the short-lived load";
    EXPECT_TRUE(IsHeld("Seva\\SevaScreenEntities.dll"));
    EXPECT_FALSE(IsHeld("Seva\\SevaProjectManager.dll"));

    m_host.AskCore(WM_CORE_READ_PROJECT_DAT, 0, &record);
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &record), 1);
    ExpectEveryLibraryHeld();
    EXPECT_EQ(m_host.LastNotice(), std::make_pair(0, 0));
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

TEST_F(InstalledSevaCoreTest, AMissingLibraryFailsTheStartWithTheNoticeAndLeavesNothingLoaded)
{
    HiddenFile virtualMachine(InstalledFile("PLUGINS\\Pellam.dll"));
    ASSERT_TRUE(virtualMachine.IsHidden());
    ProjectOpenRecord record = NewProjectRecord("Line2");
    EXPECT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 0);
    EXPECT_EQ(m_host.LastNotice(), std::make_pair(89, 115));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "The library " + InstalledFile("PLUGINS\\Pellam.dll") + " could not be loaded.");
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();
    std::set<int> programOnly = ProgramSlots();
    programOnly.erase(SLOT_CORE);
    EXPECT_EQ(FilledSlots(), programOnly);
}

// On a project the program made, the project manager's project settings command runs the sheet from
// the installed library through the loader on a copy of its settings: a value typed on the system page
// reaches the project only after OK, never after Cancel; the silent apply (134) applies the pages
// without showing them and answers 1.
TEST_F(InstalledSevaCoreTest, TheProjectSettingsCommandKeepsTheSheetsCopyOnlyAfterOk)
{
    ProjectOpenRecord opened = NewProjectRecord("Line7");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &opened), 1);
    for (int button : {IDCANCEL, IDOK})
    {
        int pages = 0;
        m_dialogs.QueueSheet(
            [&pages, button](CPropertySheet& sheet)
            {
                pages = sheet.GetPageCount();
                ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CSystemPPage"));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1293, button == IDOK ? "77" : "55");
                DialogDriver::PressSheetButton(sheet, button);
            });
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, 0), button);
        EXPECT_EQ(m_boxes.Count(), boxesBefore) << "no page refused: " << (m_boxes.Count() > boxesBefore ? m_boxes.Last().text : "");
        EXPECT_EQ(pages, 12) << "the system, communication interface, host interface driver and network, O/I link "
                                "and printer (the new project's ports serve both), user communication, expansion "
                                "module, USB memory, contents, project details and web server pages, those of the "
                                "list this build has";
        ProjectSettings project;
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
                             reinterpret_cast<LPARAM>(&project)),
                  1);
        EXPECT_EQ(project.m_Value1293, button == IDOK ? 77 : 0) << button;
    }
    ProjectSettings record;
    record.m_Value1293 = 12;
    const int sheetsBefore = m_dialogs.SheetsOpened();
    EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_SETTING_SILENT_APPLY,
                         reinterpret_cast<LPARAM>(&record)),
              IDOK);
    EXPECT_EQ(m_dialogs.SheetsOpened(), sheetsBefore) << "nothing shown";
    EXPECT_EQ(record.m_Value1293, 12);
}

// A new project saved twice: the project details page shows the latest access and the latest save,
// the first save as the previous one, and the size the save counted beside the picture container's.
TEST_F(InstalledSevaCoreTest, TheProjectDetailsPageShowsTheStampsAndTheSizeOfTheSaves)
{
    ProjectOpenRecord created = NewProjectRecord("Line6");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    for (int save = 0; save < 2; ++save)
    {
        // A save without changes writes nothing and keeps the times.
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_MARK_ALL_MODIFIED, 0, 0);
        ASSERT_EQ(m_host.AskCore(WM_CORE_SAVE_PROJECT, 0, nullptr), 1) << "save " << save;
    }
    const auto after = static_cast<uint32_t>(std::time(nullptr));
    ProjectSettings project;
    ASSERT_EQ(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&project)),
        1);
    EXPECT_GE(project.m_ValueAT, before) << "the saved time";
    EXPECT_LE(project.m_ValueAT, after);
    EXPECT_EQ(project.m_AccessTime, project.m_ValueAT) << "a save is the latest access";
    EXPECT_GE(project.m_ValueCT, before) << "the first save is the previous save";
    EXPECT_LE(project.m_ValueCT, project.m_ValueAT);
    EXPECT_GT(project.m_ProjectDataSize, 0u);
    EXPECT_EQ(project.m_ProjectFileSize % 131072u, 0u);

    std::string times[3];
    std::string size;
    m_dialogs.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CFileDetailsPPage"));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            const int ids[3] = {IDC_FDET_TIME_1, IDC_FDET_TIME_2, IDC_FDET_TIME_3};
            for (int i = 0; i < 3; ++i)
                times[i] = DialogDriver::WindowText(::GetDlgItem(page, ids[i]));
            size = DialogDriver::WindowText(::GetDlgItem(page, IDC_FDET_SIZE));
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, 0), IDCANCEL);
    EXPECT_FALSE(times[0].empty()) << "the latest access";
    EXPECT_EQ(times[2], times[0]) << "the latest save, the same moment";
    EXPECT_FALSE(times[1].empty()) << "the previous save";
    const auto grouped = [](uint32_t value)
    {
        std::string digits = std::to_string(value);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<size_t>(at), ",");
        return digits;
    };
    EXPECT_EQ(size, "Project size: " + grouped(project.m_ProjectDataSize) + " bytes (picture container " +
                        grouped(project.m_ProjectFileSize) + " bytes in 128 KB blocks)");
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
    ASSERT_TRUE(m_host.LoadCore());
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A new project of each host type the installed project database serves takes the template's ports
// with their default uses and the host type's parameters, and the project settings sheet accepts them
// untouched on this compact model: no default takes both O/I Link roles, each leaves the panel a host
// or an O/I Link slave, and the ROC protocol's second parameter starts within its range.
TEST_F(InstalledSevaCoreTest, ANewProjectOfEveryHostTypeIsAcceptedUntouched)
{
    m_boxes.SetDefaultAnswer(IDNO);
    for (const char* host :
         {"MODBUS RTU", "MODBUS TCP", "Ethernet/IP(Logix Native Tag)", "ROC Protocol", "Simple Serial"})
    {
        SCOPED_TRACE(host);
        ProjectOpenRecord record = NewProjectRecord("Line9");
        record.m_ProtocolName = host;
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
        ProjectSettings project;
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&project)), 1);
        EXPECT_GE(project.PortList().m_Links.GetSize(), 4);
        m_dialogs.QueueSheet([](CPropertySheet& sheet) { DialogDriver::PressSheetButton(sheet, IDOK); });
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, 0), IDOK);
        EXPECT_EQ(m_boxes.Count(), boxesBefore)
            << "refused: " << (m_boxes.Count() > boxesBefore ? m_boxes.Last().text : "");
        EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
        m_host.FreeCore();
        ASSERT_TRUE(m_host.LoadCore());
    }
}

// On a project the program made, the host interface network page of the project settings command
// opens the host station dialog (code 113) through the loader from the installed library: the port
// typed there reaches the project only when both the dialog and the sheet end with OK.
TEST_F(InstalledSevaCoreTest, TheHostStationDialogOfTheNetworkPageReachesTheProjectOnlyAfterOk)
{
    ProjectOpenRecord opened = NewProjectRecord("Line8");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &opened), 1);
    ProjectSettings before;
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&before)), 1);
    for (int button : {IDCANCEL, IDOK})
    {
        std::string shownPort;
        const size_t dialogsBefore = m_dialogs.Opened().size();
        m_dialogs.Queue(DialogDriver::FillAndPress({{IDC_HSD_PORT, "1502"}}, IDOK));
        m_dialogs.QueueSheet(
            [&shownPort, button](CPropertySheet& sheet)
            {
                ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CHostIFNetworkPPage"));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                LVITEMA item = {};
                item.stateMask = LVIS_SELECTED;
                item.state = LVIS_SELECTED;
                ::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
                ::SendMessageA(::GetDlgItem(page, IDC_HNP_STATION_DIALOG), BM_CLICK, 0, 0);
                char text[32] = {};
                item.iSubItem = 2;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                ::SendDlgItemMessageA(page, IDC_HNP_STATION_LIST, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
                shownPort = text;
                DialogDriver::PressSheetButton(sheet, button);
            });
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, 0), button);
        ASSERT_EQ(m_dialogs.Opened().size(), dialogsBefore + 1);
        EXPECT_EQ(m_dialogs.Opened().back(), static_cast<UINT>(IDD_SEVA_HOST_STATION_DLG));
        EXPECT_EQ(shownPort, "1502") << "the row shows the dialog's port";
        ProjectSettings project;
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&project)),
                  1);
        EXPECT_EQ(project.m_HostTexts[0].m_Port, button == IDOK ? 1502 : before.m_HostTexts[0].m_Port) << button;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledSevaCoreTests

// The installed cores of the older series, each for a model of its series, over the installed libraries
// of the installation folder: a new project starts with the fifteen libraries of the series' load list
// held and every slot they register answering, the model's resource library taken from the series'
// folder; a library missing from the installation fails the start with the core's notice and leaves
// nothing of the series loaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OlderCoreSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace InstalledOlderCoresTests
{
struct OlderCore
{
    int model;
    const char* library;
    const SeriesTable& (*table)();
    const ProjectManagerSeries& (*projectManager)();
};

const OlderCore kCores[] = {
    {23, "PLUGINS\\TavoCore.dll", &TavoSeries, &TavoProjectManagerSeries},
    {21, "PLUGINS\\LobiCore.dll", &LobiSeries, &LobiProjectManagerSeries},
    {19, "PLUGINS\\MivoCore.dll", &MivoSeries, &MivoProjectManagerSeries},
    {15, "PLUGINS\\CimoCore.dll", &CimoSeries, &CimoProjectManagerSeries},
    {13, "PLUGINS\\BraxCore.dll", &BraxSeries, &BraxProjectManagerSeries},
};

bool IsHeld(const char* file)
{
    return ::GetModuleHandleA(InstalledFile(file).c_str()) != nullptr;
}

class InstalledOlderCoreTest : public ::testing::TestWithParam<OlderCore>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << GetParam().library; }

    const SeriesTable& Series() const { return GetParam().table(); }
    std::string SeriesFile(const char* name) const { return std::string(Series().folder) + Series().name + name; }

    void ExpectEveryLibraryHeld() const
    {
        const SeriesTable& series = Series();
        for (int index = 0; index < series.libraryCount; ++index)
        {
            const SeriesLibrary& library = series.libraries[index];
            EXPECT_TRUE(IsHeld(library.file)) << library.file;
            if (library.slot >= 0)
            {
                EXPECT_NE(GetSlotWindow(library.slot), nullptr) << library.file << " in slot " << library.slot;
            }
        }
    }
    void ExpectNothingOfTheSeriesHeld() const
    {
        const SeriesTable& series = Series();
        for (int index = 0; index < series.libraryCount; ++index)
        {
            const SeriesLibrary& library = series.libraries[index];
            EXPECT_FALSE(IsHeld(library.file)) << library.file;
            if (library.slot >= 0)
            {
                EXPECT_EQ(GetSlotWindow(library.slot), nullptr) << "slot " << library.slot;
            }
        }
    }

    // A request to the series' project manager under the number the series gives it.
    LRESULT AskProjectManager(UINT contractMessage, void* lParam) const
    {
        const UINT number = GetParam().projectManager().messages.SeriesNumberOf(contractMessage);
        return SendToSlot(SLOT_PROJECT_MANAGER, number, 0, reinterpret_cast<LPARAM>(lParam));
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{GetParam().model, GetParam().library};
};

TEST_P(InstalledOlderCoreTest, ANewProjectStartsOverTheFifteenLibrariesOfTheSeries)
{
    ProjectOpenRecord record = m_host.NewProjectRecord("Line1");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    ASSERT_EQ(Series().libraryCount, 15);
    ExpectEveryLibraryHeld();
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, 0, 0), 1);
    EXPECT_EQ(m_host.LastNotice(), std::make_pair(0, 0));
    // The model's resource library, which the loader makes current for the model, is the one of the
    // series' folder.
    const HINSTANCE previous = AfxGetResourceHandle();
    EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, GetParam().model, 0), 1);
    char resourcePath[MAX_PATH] = {};
    ::GetModuleFileNameA(AfxGetResourceHandle(), resourcePath, MAX_PATH);
    AfxSetResourceHandle(previous);
    EXPECT_EQ(::lstrcmpiA(resourcePath, InstalledFile(std::string(Series().folder) + "LexiroEn.dll").c_str()), 0)
        << resourcePath;

    // The active screen's requests are not answered, and the caller's values stay as they were.
    int32_t size[2] = {-7, -9};
    EXPECT_EQ(SendToSlot(SLOT_CORE, WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size)), 0);
    EXPECT_EQ(size[0], -7);
    EXPECT_EQ(size[1], -9);
    for (UINT request : {WM_CORE_ACTIVE_OBJECTS_REQUEST, WM_CORE_ACTIVE_SCREEN_TO_PROJECT})
        EXPECT_EQ(SendToSlot(SLOT_CORE, request, 0, 0), 0) << request;

    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();
}

TEST_P(InstalledOlderCoreTest, AMissingLibraryFailsTheStartAndLeavesNothingLoaded)
{
    const std::string undo = InstalledFile(SeriesFile("UndoRedoManager.dll"));
    ASSERT_TRUE(::MoveFileA(undo.c_str(), (undo + ".hidden").c_str())) << undo;
    ProjectOpenRecord record = m_host.NewProjectRecord("Line2");
    const LRESULT started = m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record);
    const std::pair<int, int> notice = m_host.LastNotice();
    m_host.FreeCore();
    ::MoveFileA((undo + ".hidden").c_str(), undo.c_str());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(notice, std::make_pair(89, 115));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "The library " + undo + " could not be loaded.");
    ExpectNothingOfTheSeriesHeld();
}

// The class names of the sheet's pages, in order.
std::vector<std::string> PageClasses(CPropertySheet& sheet)
{
    std::vector<std::string> pages;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        pages.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return pages;
}

// Pictures of each page of the sheet, named by the prefix and the page's class, where VQ_SHOT_FOLDER
// names a folder for them.
void PictureEachPage(CPropertySheet& sheet, const std::string& prefix)
{
    if (WindowPicture::Folder().empty())
        return;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
    {
        sheet.SetActivePage(i);
        WindowPicture::Save(sheet.GetSafeHwnd(), prefix + sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    }
}

// The series' project manager's project settings command runs the sheet of the series' own dialog
// library on a copy of the project's settings, kept only after OK; the silent apply (134) through the
// loader applies the pages without showing the sheet.
TEST_P(InstalledOlderCoreTest, TheProjectSettingsCommandKeepsTheSheetsCopyOnlyAfterOk)
{
    ProjectOpenRecord record = m_host.NewProjectRecord("Line3");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    for (int button : {IDCANCEL, IDOK})
    {
        std::vector<std::string> pages;
        const std::string series = Series().name;
        m_dialogs.QueueSheet(
            [&pages, &series, button](CPropertySheet& sheet)
            {
                pages = PageClasses(sheet);
                if (button == IDCANCEL)
                    PictureEachPage(sheet, series + "-project-settings-");
                ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CSystemPPage"));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                if (button == IDCANCEL && !WindowPicture::Folder().empty())
                {
                    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
                    WindowPicture::Save(sheet.GetSafeHwnd(), series + "-project-settings-system-details");
                }
                DialogDriver::SetControlText(page, IDC_SYS_EDIT_1293, button == IDOK ? "77" : "55");
                DialogDriver::PressSheetButton(sheet, button);
            });
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(AskProjectManager(WM_PM_PROJECT_SETTINGS_DIALOG, nullptr), button);
        EXPECT_EQ(m_boxes.Count(), boxesBefore)
            << "no page refused: " << (m_boxes.Count() > boxesBefore ? m_boxes.Last().text : "");
        EXPECT_EQ(pages, (std::vector<std::string>{"CSystemPPage", "CCommInterfacePPage", "CHostIFDriverPPage",
                                                   "CHostIFNetworkPPage", "CCFCardPPage", "CFileDetailsPPage",
                                                   "CContentsPPage"}))
            << "the pages of the older list that always stay, and the host network page of the new project's "
               "host type";
        ProjectSettings project;
        ASSERT_EQ(AskProjectManager(WM_PM_GET_PROJECT_SETTINGS, &project), 1);
        EXPECT_EQ(project.m_Value1293, button == IDOK ? 77 : 0) << button;
    }
    ProjectSettings applied;
    applied.m_Value1293 = 12;
    const int sheetsBefore = m_dialogs.SheetsOpened();
    EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_SETTING_SILENT_APPLY,
                         reinterpret_cast<LPARAM>(&applied)),
              IDOK);
    EXPECT_EQ(m_dialogs.SheetsOpened(), sheetsBefore) << "nothing shown";
    EXPECT_EQ(applied.m_Value1293, 12);

    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
}

// The print command's print manager of the series, installed, runs the print-out sheet (58) of the
// series' own dialog library on the project; a cancelled sheet prints nothing.
TEST_P(InstalledOlderCoreTest, ThePrintManagerRunsThePrintOutSheetOfTheSeries)
{
    ProjectOpenRecord record = m_host.NewProjectRecord("Line4");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    HINSTANCE printing = AfxLoadLibrary(InstalledFile(Series().workspace.printManager->libraryFile).c_str());
    ASSERT_NE(printing, nullptr) << Series().workspace.printManager->libraryFile;
    std::vector<std::string> pages;
    const std::string series = Series().name;
    m_dialogs.QueueSheet(
        [&pages, &series](CPropertySheet& sheet)
        {
            pages = PageClasses(sheet);
            PictureEachPage(sheet, series + "-print-out-");
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    const int sheetsBefore = m_dialogs.SheetsOpened();
    const LRESULT printed = SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0);
    EXPECT_EQ(m_dialogs.SheetsOpened(), sheetsBefore + 1);
    EXPECT_EQ(printed, 0) << "cancelled";
    EXPECT_EQ(pages, (std::vector<std::string>{"CPrnPrintPPage"}));
    AfxFreeLibrary(printing);

    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
}

INSTANTIATE_TEST_SUITE_P(OlderSeries, InstalledOlderCoreTest, ::testing::ValuesIn(kCores),
                         [](const ::testing::TestParamInfo<OlderCore>& info)
                         { return std::string(info.param.table().name); });
} // namespace InstalledOlderCoresTests

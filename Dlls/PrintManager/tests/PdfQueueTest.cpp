// The printer device on the test run's PDF queue: a short report is printed to the queue that Wine sees
// as a printer, and the PDF file the queue writes is read back as text. Skipped when the run has no
// print spooler (VQ_TEST_PRINTER unset).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CPrinterOutputDevice.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PrintManagerSeries.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "RecordingWindow.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TestPdfQueue.h"

namespace
{
// Runs the real printer device from BeginDocument to EndDocument; the doubles supply just the
// texts, the project name and the screen size.
TEST(PdfQueue, AReportPrintedToTheQueueComesBackAsAPdfWithItsText)
{
    TestPdfQueue queue;
    if (!queue.IsAvailable())
        GTEST_SKIP() << "no PDF queue in this run";
    SlotTableProcess process;
    RecordingWindow strings(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Text 15001 is a pattern for the project name, so with "Harbour" from the manager
            // double the page carries "Project Harbour". Other text numbers read "Width", which is
            // what the row printed with text 502 must show.
            if (message != WM_STR_GET_PRINT_TEXT)
                return 0;
            *reinterpret_cast<CString*>(lParam) = wParam == 15001 ? CString("Project %s") : CString("Width");
            return 1;
        });
    RecordingWindow manager(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_PROJECT_NAME)
                *reinterpret_cast<CString*>(lParam) = "Harbour";
            return 1;
        });
    RecordingWindow database(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_SCREEN_SIZE)
                return 0;
            reinterpret_cast<int32_t*>(lParam)[0] = 800;
            reinterpret_cast<int32_t*>(lParam)[1] = 600;
            return 1;
        });
    // The doubles go into their slots before the document begins, so the device finds them from
    // its first question on.
    process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());

    PrintSettings settings;
    settings.m_PrinterName = queue.Printer().c_str();
    settings.m_ReportFont.lfHeight = 10;
    lstrcpyA(settings.m_ReportFont.lfFaceName, "Arial");
    // The list of files is taken before printing; a PDF of this job is recognised by not being in
    // it.
    const std::vector<std::string> before = queue.Pdfs();
    {
        // The inner block destroys the device before the test waits for the file, so nothing of
        // the print job is still held open.
        CPrinterOutputDevice device(std::make_unique<PrinterSurface>());
        // If the document does not open, the ASSERT ends the test here, before a page is drawn.
        ASSERT_EQ(device.BeginDocument(&settings), 1);
        device.PrintTextLine("Screens of the harbour", 0);
        device.DrawRule(RULE_SINGLE);
        device.BeginTable();
        device.PrintTextIdValue(502, "320", 0);
        device.EndTable();
        device.NewPage();
        device.PrintTextLine("Second page", 0);
        EXPECT_EQ(device.EndDocument(), 1);
    }
    // Waits for a new file that also contains this text, so another job's PDF is not taken for
    // this one. An empty name means that none came.
    const std::string pdf = queue.WaitForNewPdfWith(before, "Project Harbour");
    ASSERT_FALSE(pdf.empty()) << "no PDF came from the queue";
    const std::string text = queue.TextOf(pdf);
    EXPECT_NE(text.find("Project Harbour"), std::string::npos) << text;
    EXPECT_NE(text.find("Width"), std::string::npos) << text;
    // The page number is not among the texts the string double hands out. It must count the page
    // started by NewPage, and the file must have exactly two pages.
    EXPECT_NE(text.find("Page No. 2"), std::string::npos) << text;
    EXPECT_EQ(queue.PagesOf(pdf), 2);
}
} // namespace

namespace
{
// Needs no queue and so does not skip: a printer name the system does not know must make
// BeginDocument answer 0.
TEST(PdfQueue, AnUnknownPrinterDoesNotOpen)
{
    PrintSettings settings;
    settings.m_PrinterName = "No such printer";
    CPrinterOutputDevice device(std::make_unique<PrinterSurface>());
    EXPECT_EQ(device.BeginDocument(&settings), 0);
}
} // namespace

namespace
{
// The installed library through slot 11, printing a chosen screen and the devices section to the PDF
// queue with the installed string resources; the sheet, the hub, the project and device managers and
// the core are the test's.
TEST(PdfQueue, TheInstalledLibraryPrintsTheChosenSectionsToTheQueue)
{
    TestPdfQueue queue;
    // The skip comes before a library is loaded or a slot is filled, so leaving here has nothing
    // to undo.
    if (!queue.IsAvailable())
        GTEST_SKIP() << "no PDF queue in this run";
    SlotTableProcess process;
    HINSTANCE strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    HINSTANCE library = AfxLoadLibrary(InstalledFile(SevaPrintManagerSeries().libraryFile).c_str());
    ASSERT_NE(library, nullptr);
    ScreenViewInfo screen;
    screen.m_ScreenKey = 7;
    // Plays the user in dialog 58: it fills in the printer, the font and two sections, and answers
    // IDOK so that printing goes on.
    RecordingWindow sheet(
        [&screen, &queue](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 58)
                return 0;
            auto* settings = reinterpret_cast<PrintSettings*>(lParam);
            settings->m_PrinterName = queue.Printer().c_str();
            settings->m_ReportFont.lfHeight = 24;
            settings->m_SectionSwitches[PRINT_SCREENS] = 1;
            settings->m_SectionSwitches[PRINT_DEVICES] = 1;
            // The selection stores the address of the record itself as a DWORD, which holds a
            // whole pointer only in a 32-bit build. The screen record is declared outside the
            // lambda and so stays alive for the whole print.
            settings->m_ScreenChoice.Selection().Add(
                static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
            return IDOK;
        });
    RecordingWindow manager(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The key 7 from the chosen screen record comes back here as wParam, which ties the
            // dialog's choice to the screen named "Pumps".
            if (message == WM_PM_GET_SCREEN_RECORD && wParam == 7)
            {
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                record->ScreenKind() = 0;
                record->ScreenNumber() = 7;
                record->ScreenName() = "Pumps";
                return 1;
            }
            // The request for the project settings is answered with 1 but writes nothing, so the
            // caller's record stays as it was.
            return message == WM_PM_GET_PROJECT_SETTINGS ? 1 : 0;
        });
    RecordingWindow core;
    // Messages to the core without a script are answered with 1, so the calls made to it count as
    // successful.
    core.SetUnscriptedAnswer(1);
    RecordingWindow devices(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_LIST_ALL_ADDRESSES)
                return 0;
            auto* entry = new BrowserAddressEntry;
            entry->m_DisplayText = "PLC 1";
            // 0x1F4 is 500 in decimal; the search for "1F4" below shows that the report writes the
            // number in hexadecimal.
            entry->m_Address.m_AddressNumber = 0x1F4;
            reinterpret_cast<MonitorListRecord*>(lParam)->m_Items.Add(TakeOwnership(entry));
            return 1;
        });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, sheet.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle());
    process.Table().RegisterSlot(SLOT_CORE, core.Handle());
    process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());

    const std::vector<std::string> before = queue.Pdfs();
    EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    // The library is unloaded before the file is looked for, and it must have taken its window out
    // of the slot by then.
    AfxFreeLibrary(library);
    EXPECT_EQ(GetSlotWindow(SLOT_PRINT_MANAGER), nullptr);
    const std::string pdf = queue.WaitForNewPdfWith(before, "Pumps");
    ASSERT_FALSE(pdf.empty());
    const std::string text = queue.TextOf(pdf);
    for (const char* expected : {"Screens", "Base screen", "Pumps", "Device addresses", "PLC 1", "1F4"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    // Two sections were switched on, and the file must have two pages.
    EXPECT_EQ(queue.PagesOf(pdf), 2);
    // The doubles are destroyed at the end of the test, before the slot table that was created
    // ahead of them, so their slots are emptied while the windows still exist.
    for (int slot : {SLOT_DIALOG_LOADER, SLOT_PROJECT_MANAGER, SLOT_CORE, SLOT_DEVICE_MANAGER})
        process.Table().RegisterSlot(slot, nullptr);
    AfxFreeLibrary(strings);
}
} // namespace

namespace
{
// The project manager is a real library in the next test and brings its own screens; the database
// double adds a kind text and a screen size of 800 by 600.
LRESULT AnswerScreenDatabase(UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_KIND_TEXT:
        *reinterpret_cast<CString*>(lParam) = "B";
        return 1;
    case WM_PDB_GET_SCREEN_SIZE:
        reinterpret_cast<int32_t*>(lParam)[0] = 800;
        reinterpret_cast<int32_t*>(lParam)[1] = 600;
        return 1;
    }
    return 0;
}

// Every library installed: the print manager, the project manager with two screens, the device manager
// without addresses and the string resources; the sheet, the project database and the core are the test's.
TEST(PdfQueue, TheInstalledManagersScreensAndAddressSectionReachTheQueue)
{
    TestPdfQueue queue;
    if (!queue.IsAvailable())
        GTEST_SKIP() << "no PDF queue in this run";
    SlotTableProcess process;
    // The handles are kept in loading order so that the test can release them in reverse at the
    // end.
    std::vector<HINSTANCE> libraries;
    for (const char* file : {"PLUGINS\\Velmora.dll", "Seva\\SevaProjectManager.dll", "Seva\\SevaDeviceManager.dll"})
        libraries.push_back(AfxLoadLibrary(InstalledFile(file).c_str()));
    HINSTANCE library = AfxLoadLibrary(InstalledFile(SevaPrintManagerSeries().libraryFile).c_str());
    ASSERT_NE(library, nullptr);
    for (HINSTANCE loaded : libraries)
        ASSERT_NE(loaded, nullptr);
    RecordingWindow database(AnswerScreenDatabase);
    RecordingWindow core;
    core.SetUnscriptedAnswer(1);
    RecordingWindow sheet(
        [&queue](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 58)
                return 0;
            auto* settings = reinterpret_cast<PrintSettings*>(lParam);
            settings->m_PrinterName = queue.Printer().c_str();
            settings->m_ReportFont.lfHeight = 24;
            settings->m_SectionSwitches[PRINT_SCREENS] = 1;
            settings->m_SectionSwitches[PRINT_DEVICES] = 1;
            ScreenListRecord& choice = settings->m_ScreenChoice;
            // The dialog double asks the installed project manager for its screens and selects all
            // of them, so the choice holds that library's own records.
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_ALL_SCREENS, 0, reinterpret_cast<LPARAM>(&choice));
            for (int i = 0; i < choice.Entries().GetSize(); ++i)
                choice.Selection().Add(choice.Entries()[i]);
            return IDOK;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    process.Table().RegisterSlot(SLOT_CORE, core.Handle());
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, sheet.Handle());
    // The manager gets its project settings before the screens are added. Both parameters are 0,
    // so no record is passed.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, 0, 0);
    CScreenIndexRecord index;
    for (const char* title : {"Boiler", "Turbine"})
    {
        auto* record = new ScreenFileRequest;
        record->m_ScreenKind = 0;
        // AddScreen raises the count, so the screens get the numbers 1 and 2.
        record->m_ScreenNumber = index.GetCount() + 1;
        record->m_Title = title;
        index.AddScreen(record);
    }
    // Printing has nothing to show if the screens were not taken in, so a failure ends the test
    // here.
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, reinterpret_cast<LPARAM>(&index)), 1);

    const std::vector<std::string> before = queue.Pdfs();
    EXPECT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    AfxFreeLibrary(library);
    EXPECT_EQ(GetSlotWindow(SLOT_PRINT_MANAGER), nullptr);
    const std::string pdf = queue.WaitForNewPdfWith(before, "Boiler");
    ASSERT_FALSE(pdf.empty()) << "no PDF of this job came from the queue";
    const std::string text = queue.TextOf(pdf);
    // The device manager holds no addresses, so its section must still print its title and a line
    // that says so.
    for (const char* expected : {"Screens", "Boiler", "Turbine", "Device addresses", "no device addresses"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    // Each of the two screens has its objects loaded once and released once; unequal counts would
    // mean that a screen's objects were left loaded.
    EXPECT_EQ(core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 2);
    EXPECT_EQ(core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 2);
    // Just the slots filled by this test's doubles are emptied here; the libraries are unloaded
    // after this.
    for (int slot : {SLOT_DIALOG_LOADER, SLOT_PROJECT_DB, SLOT_CORE})
        process.Table().RegisterSlot(slot, nullptr);
    // Unloads in the reverse of the loading order, so the string resources, loaded first, go last.
    for (auto loaded = libraries.rbegin(); loaded != libraries.rend(); ++loaded)
        AfxFreeLibrary(*loaded);
}
} // namespace

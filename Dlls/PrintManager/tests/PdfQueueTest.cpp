// The printer device on the test run's PDF queue: a short report is printed to the queue that Wine sees
// as a printer, and the PDF file the queue writes is read back as text. Skipped when the run has no
// print spooler (VQ_TEST_PRINTER unset).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "CPrinterOutputDevice.h"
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
TEST(PdfQueue, AReportPrintedToTheQueueComesBackAsAPdfWithItsText)
{
    TestPdfQueue queue;
    if (!queue.IsAvailable())
        GTEST_SKIP() << "no PDF queue in this run";
    SlotTableProcess process;
    RecordingWindow strings(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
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
    process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());

    PrintSettings settings;
    settings.m_PrinterName = queue.Printer().c_str();
    settings.m_ReportFont.lfHeight = 10;
    lstrcpyA(settings.m_ReportFont.lfFaceName, "Arial");
    const std::string before = queue.NewestPdf();
    {
        CPrinterOutputDevice device(std::make_unique<PrinterSurface>());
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
    const std::string pdf = queue.WaitForPdfAfter(before);
    ASSERT_FALSE(pdf.empty()) << "no PDF came from the queue";
    const std::string text = queue.TextOf(pdf);
    EXPECT_NE(text.find("Project Harbour"), std::string::npos) << text;
    EXPECT_NE(text.find("Width"), std::string::npos) << text;
    EXPECT_NE(text.find("Page No. 2"), std::string::npos) << text;
    EXPECT_EQ(queue.PagesOf(pdf), 2);
}
} // namespace

namespace
{
TEST(PdfQueue, AnUnknownPrinterDoesNotOpen)
{
    PrintSettings settings;
    settings.m_PrinterName = "No such printer";
    CPrinterOutputDevice device(std::make_unique<PrinterSurface>());
    EXPECT_EQ(device.BeginDocument(&settings), 0);
}
} // namespace

// The print job over a generated project: N base screens (each with two shown screens) and M device
// addresses (grouped by connection, each with two usage groups), printed with the project information,
// screens, all-screens, devices and pictures sections. Every N on the printer device's memory page;
// with a PDF queue (VQ_TEST_PRINTER, as scripts/bench-print.sh starts one) also N up to 1,000 to the
// queue's file; N of 10, 100 and 1,000 to a Rich Text file through the installed document writer with
// every screen option (both pictures of each screen, overlays, the colour swap, the object list, the part
// sections and the address list), the core drawing each screen as 100 figures and listing 20 parts of
// ten kinds (the printer runs list none); and the colour swap of one picture on its bits beside a swap
// pixel by pixel.
// Stand-in windows answer for the project manager, device manager, core, screen-object library and project
// database as cheaply as they can; the string resources and the picture manager are the installed ones.
//   PrintBench.exe [largest N]   (sizes above it are left out; all by default)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BenchClock.h"
#include "CDC.h"
#include "CPrintJob.h"
#include "CPrinterOutputDevice.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "MemoryPageSurface.h"
#include "Module.h"
#include "PrintContext.h"
#include "PrintManagerSeries.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Print/PrintSettings.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenImage.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TestPdfQueue.h"
#include "TestWindowClass.h"

namespace
{
int g_addresses = 0;
int g_partsPerScreen = 0;
std::vector<ScreenViewInfo> g_screens;
MemoryPageSurface* g_page = nullptr;
std::string g_printer;

LRESULT ProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PM_GET_SCREEN_RECORD:
    {
        auto& record = *reinterpret_cast<ScreenFileRequest*>(lParam);
        record.ScreenKind() = 0;
        record.ScreenNumber() = static_cast<int32_t>(wParam);
        record.ScreenName().Format("Screen %d", static_cast<int>(wParam));
        record.ScreenWidth() = 800;
        record.ScreenHeight() = 600;
        record.WindowCount() = 2;
        for (uint16_t shown = 1; shown <= 2; ++shown)
        {
            auto* entry = new SmallFlagsRecord;
            entry->m_field2 = {static_cast<uint16_t>(wParam + shown), static_cast<uint16_t>(100 * shown), 50};
            record.LinkedScreens().Add(TakeOwnership(entry));
        }
        return 1;
    }
    case WM_PM_LIST_ALL_SCREENS:
        for (ScreenViewInfo& entry : g_screens)
            reinterpret_cast<ScreenListRecord*>(lParam)->Entries().Add(
                static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
        return 1;
    case WM_PM_GET_PROJECT_SETTINGS:
        reinterpret_cast<ProjectSettings*>(lParam)->m_Orientation = 0;
        return 1;
    case WM_PM_GET_PROJECT_NAME:
        *reinterpret_cast<CString*>(lParam) = "Generated harbour";
        return 1;
    case WM_PM_GET_LINK_FLAG_AND_BASE:
        *reinterpret_cast<int32_t*>(wParam) = 1;
        return 1;
    case WM_PM_GET_RECIPE_SETTINGS:
        return 0;
    default:
        return 1;
    }
}

LRESULT DeviceManager(UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_DM_LIST_ALL_ADDRESSES)
        return 1;
    auto& list = *reinterpret_cast<MonitorListRecord*>(lParam);
    for (int i = 0; i < g_addresses; ++i)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_Address.m_DeviceNumber = static_cast<uint8_t>(1 + i % 3);
        entry->m_Address.m_StationNumber = static_cast<uint8_t>(i / 100);
        entry->m_Address.m_AddressNumber = static_cast<uint32_t>(i);
        entry->m_Address.m_BitNumber = static_cast<int16_t>(i % 2 == 0 ? 255 : i % 16);
        entry->m_Unit = i % 4;
        entry->m_DisplayText.Format("PLC %d", i / 100);
        entry->m_Comment.Format("Address %d", i);
        const char* usages[] = {"Screen 1", "Lamp 1", "Button 2", "Screen 2", "Meter 1"};
        for (const char* usage : usages)
            entry->m_ReferenceTexts.Add(usage);
        for (DWORD start : {0u, 3u, 5u})
            entry->m_SectionStarts.Add(start);
        list.m_Items.Add(TakeOwnership(entry));
    }
    return 1;
}

LRESULT ProjectDatabase(UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_SCREEN_SIZE:
        reinterpret_cast<int32_t*>(lParam)[0] = 800;
        reinterpret_cast<int32_t*>(lParam)[1] = 600;
        return 1;
    case WM_PDB_GET_LABEL_COLUMN_WIDTH:
        *reinterpret_cast<int32_t*>(lParam) = 28;
        return 1;
    case WM_PDB_RGB_TO_COLOUR:
        *reinterpret_cast<uint32_t*>(lParam) = 7;
        return 1;
    default:
        return 0;
    }
}

constexpr int kPartsOfADocumentScreen = 20;
const int32_t kPartKinds[] = {501, 502, 505, 509, 515, 516, 517, 522, 524, 531};

// The core loads and releases every screen's objects, lists 20 parts of each screen and draws each
// screen as 100 figures.
LRESULT Core(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CORE_GET_SCREEN_OBJECTS)
    {
        CObjectGroupList& objects = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects;
        objects.SetLayout({2, 0, 100, 1, 100, 99});
        for (uint32_t part = 1; part <= static_cast<uint32_t>(g_partsPerScreen); ++part)
            objects.InsertAt(new CObjectGroupItem(1000 + part, 0, ""), 1, -1);
        return 1;
    }
    if (message != WM_CORE_RENDER_SCREEN_OBJECTS)
        return 1;
    HDC dc = reinterpret_cast<CDC*>(wParam)->GetSafeHdc();
    HGDIOBJ brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (int figure = 0; figure < 100; ++figure)
    {
        const int x = (figure % 10) * 80;
        const int y = (figure / 10) * 60;
        Rectangle(dc, x + 5, y + 5, x + 70, y + 50);
    }
    SelectObject(dc, brush);
    return 1;
}

// The screen-object library: part n is of kind n mod 10, its record named and commented after it.
LRESULT ScreenEntities(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SE_QUERY_OBJECT)
    {
        auto& texts = *reinterpret_cast<ObjectTextRecord*>(lParam);
        texts.m_Name.Format("Part %u", static_cast<unsigned>(wParam));
        texts.m_AddressText.Format("D%u", static_cast<unsigned>(wParam));
        return 1;
    }
    auto& request = *reinterpret_cast<SelectionListRecord*>(lParam);
    if (message == WM_SE_GET_TYPE_CODES)
    {
        for (int i = 0; i < request.m_Values.GetSize(); ++i)
            request.m_Values[i] = static_cast<DWORD>(kPartKinds[request.m_Objects.GetObjectReference(i) % 10]);
        return 1;
    }
    if (message == WM_SE_GET_RECORD_OF_ITEM)
    {
        for (int i = 0; i < request.m_Records.GetSize(); ++i)
            if (auto* record = static_cast<PartsRecord*>(request.m_Records[i]))
                record->m_Comment.Format("Part %u", static_cast<unsigned>(request.m_Objects.GetObjectReference(i)));
        return 1;
    }
    return 0;
}

template <LRESULT (*Answer)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER)
        return Answer(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

template <LRESULT (*Answer)(UINT, WPARAM, LPARAM)> HWND MakeStandIn(const char* name)
{
    return CreateTestWindow(name, StandInProc<Answer>, HWND_MESSAGE, 0);
}

std::unique_ptr<COutputDevice> MemoryPageDevice(int)
{
    auto surface = std::make_unique<MemoryPageSurface>(MemoryPageSurface::Page(), false);
    g_page = surface.get();
    return std::make_unique<CPrinterOutputDevice>(std::move(surface));
}

// One job over N screens and M addresses; answers its milliseconds, or a negative number when the
// device did not open.
double PrintProject(int screens, int addresses, bool toQueue, const std::string& documentPath = std::string())
{
    g_addresses = addresses;
    g_screens.assign(static_cast<size_t>(screens), ScreenViewInfo());
    PrintSettings settings;
    for (int i = 0; i < screens; ++i)
    {
        g_screens[i].m_ScreenKey = static_cast<uint32_t>(i + 1);
        const DWORD entry = static_cast<DWORD>(reinterpret_cast<uintptr_t>(&g_screens[i]));
        settings.m_ScreenChoice.Entries().Add(entry);
        settings.m_ScreenChoice.Selection().Add(entry);
    }
    for (PrintSection section :
         {PRINT_PROJECT_INFORMATION, PRINT_SCREENS, PRINT_ALL_SCREENS, PRINT_DEVICES, PRINT_PICTURES})
        settings.m_SectionSwitches[section] = 1;
    settings.m_PictureNumbers.Add(1);
    settings.m_PictureNumbers.Add(2);
    settings.m_PictureNames.Add("");
    settings.m_PictureNames.Add("");
    settings.m_ReportFont.lfHeight = 24; // about 10 points on a 300-dpi page
    lstrcpyA(settings.m_ReportFont.lfFaceName, "Arial");
    settings.m_PrinterName = g_printer.c_str();
    const bool toDocument = !documentPath.empty();
    g_partsPerScreen = toDocument ? kPartsOfADocumentScreen : 0;
    // The printer runs keep to the rows; the document file takes every screen option, both pictures of
    // each screen with overlays and the colour swap.
    settings.m_ScreenImageMode = 3;
    if (toDocument)
    {
        settings.m_OutputKind = PRINT_OUTPUT_DOCUMENT;
        settings.m_DocumentPath = documentPath.c_str();
        settings.m_ScreenImageMode = SCREEN_IMAGE_BOTH;
        settings.m_InvertImage = 1;
        settings.m_BaseScreenDrawStep = 1;
        settings.m_ObjectListSwitch = 1;
        settings.m_AddressListSwitch = 1;
    }

    PrintContext& context = PrintContext::Instance();
    context.SetDeviceFactory(toQueue || toDocument ? CreateOutputDevice : MemoryPageDevice);
    const double start = NowMilliseconds();
    if (context.CreateDevice(&settings) != 1)
        return -1.0;
    CPrintJob(settings, SevaPrintManagerSeries()).PrintCopies();
    if (context.FinishDevice() != 1)
        return -1.0;
    return NowMilliseconds() - start;
}

// The colour swap on the bits of an 800 x 600 picture, beside the same swap done pixel by pixel with
// GetPixel and SetPixel; both must give the same picture.
void CompareColourSwaps()
{
    HDC screen = GetDC(nullptr);
    HBITMAP fast = CreateCompatibleBitmap(screen, 800, 600);
    HBITMAP slow = CreateCompatibleBitmap(screen, 800, 600);
    HDC dc = CreateCompatibleDC(screen);
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255)};
    for (HBITMAP bitmap : {fast, slow})
    {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        for (int y = 0; y < 600; y += 20)
            for (int x = 0; x < 800; x += 20)
            {
                RECT cell = {x, y, x + 20, y + 20};
                HBRUSH brush = CreateSolidBrush(colours[(x / 20 + y / 20) % 4]);
                FillRect(dc, &cell, brush);
                DeleteObject(brush);
            }
        SelectObject(dc, previous);
    }
    double start = NowMilliseconds();
    ScreenImage::SwapBlackAndWhite(fast);
    const double bits = NowMilliseconds() - start;
    start = NowMilliseconds();
    HGDIOBJ previous = SelectObject(dc, slow);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
        {
            const COLORREF colour = GetPixel(dc, x, y);
            if (colour == RGB(0, 0, 0) || colour == RGB(255, 255, 255))
                SetPixel(dc, x, y, colour == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
    SelectObject(dc, previous);
    const double perPixel = NowMilliseconds() - start;
    bool same = true;
    HDC other = CreateCompatibleDC(screen);
    HGDIOBJ previousFast = SelectObject(other, fast);
    previous = SelectObject(dc, slow);
    for (int y = 0; y < 600 && same; y += 7)
        for (int x = 0; x < 800 && same; x += 7)
            same = GetPixel(dc, x, y) == GetPixel(other, x, y);
    SelectObject(dc, previous);
    SelectObject(other, previousFast);
    DeleteDC(other);
    DeleteDC(dc);
    DeleteObject(fast);
    DeleteObject(slow);
    ReleaseDC(nullptr, screen);
    std::printf("colour swap of 800 x 600: %.1f ms on the bits, %.1f ms pixel by pixel, %s\n", bits, perPixel,
                same ? "same picture" : "DIFFERENT pictures");
}

void Report(const char* where, int screens, int addresses, double milliseconds, int pages)
{
    std::printf("%-6s N=%6d M=%7d  %10.1f ms  %8.3f ms per screen  %8.4f ms per address  %6d pages\n", where,
                screens, addresses, milliseconds, milliseconds / screens, milliseconds / addresses, pages);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    const int largest = argc > 1 ? std::atoi(argv[1]) : 10000;
    SlotTableProcess process;
    if (!process.IsReady())
        return 1;
    HINSTANCE strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    HINSTANCE pictures = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, MakeStandIn<ProjectManager>("PrintBenchProject"));
    process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, MakeStandIn<DeviceManager>("PrintBenchDevices"));
    process.Table().RegisterSlot(SLOT_PROJECT_DB, MakeStandIn<ProjectDatabase>("PrintBenchDatabase"));
    process.Table().RegisterSlot(SLOT_CORE, MakeStandIn<Core>("PrintBenchCore"));
    process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, MakeStandIn<ScreenEntities>("PrintBenchObjects"));

    CompareColourSwaps();
    const int kFixedAddresses = 1000;
    for (int screens : {100, 1000, 10000})
    {
        if (screens > largest)
            continue;
        const double milliseconds = PrintProject(screens, kFixedAddresses, false);
        Report("memory", screens, kFixedAddresses, milliseconds, g_page != nullptr ? g_page->Pages() : 0);
    }
    for (int addresses : {10000, 100000})
    {
        const double milliseconds = PrintProject(100, addresses, false);
        Report("memory", 100, addresses, milliseconds, g_page != nullptr ? g_page->Pages() : 0);
    }
    // The document file: the same job written as Rich Text through the installed document writer; the
    // 100-screen report stays beside the program as PrintSample.rtf.
    TempFolder folder;
    for (int screens : {10, 100, 1000})
    {
        if (screens > largest)
            continue;
        const std::string path =
            screens == 100 ? std::string("PrintSample.rtf") : folder.File("PrintBench.rtf");
        const double milliseconds = PrintProject(screens, kFixedAddresses, false, path);
        Report("rtf", screens, kFixedAddresses, milliseconds, 0);
        std::printf("       %.1f MB of Rich Text\n",
                    static_cast<double>(TempFolder::Read(path).size()) / 1e6);
    }
    TestPdfQueue queue;
    g_printer = queue.Printer();
    if (queue.IsAvailable())
    {
        for (int screens : {100, 1000})
        {
            if (screens > largest)
                continue;
            const std::string before = queue.NewestPdf();
            const double printed = PrintProject(screens, kFixedAddresses, true);
            const double start = NowMilliseconds();
            const std::string pdf = queue.WaitForPdfAfter(before);
            Report("queue", screens, kFixedAddresses, printed, queue.PagesOf(pdf));
            std::printf("       the spooler took %.1f ms more for %s\n", NowMilliseconds() - start, pdf.c_str());
        }
    }
    else
        std::printf("no PDF queue: set VQ_TEST_PRINTER (scripts/bench-print.sh starts one)\n");
    if (pictures != nullptr)
        AfxFreeLibrary(pictures);
    if (strings != nullptr)
        AfxFreeLibrary(strings);
    return 0;
}

// Times the object list pane's rebuild for screens of 100, 1,000 and 5,000 objects (rectangles and
// lamps in turn) opened in the Seva main frame over the installed screen-object library, beside a
// plain report list filled with the same texts. The screen is opened with the pane shown; a first rebuild (with the columns) inserts every row; a second one, of
// the unchanged screen, rewrites no cell; one name typed into a lamp's cell (6110) applies the edit
// and rebuilds once. All should grow linearly, and the edit should cost about one rebuild.
// Run from build/bench under a display: scripts/wine-run ObjectListBench.exe
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CBCGPDockingControlBar.h"
#include "CMDIChildWnd.h"
#include "CWinApp.h"
#include "SevaSeries.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenViewHost.h"
#include "Screens/ScreenDocumentMessages.h"
#include "bench/BenchClock.h"

CWinApp g_benchApplication("ObjectListBench");
// The core's classes run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());


namespace
{
constexpr int kSizes[] = {100, 1000, 5000};
constexpr uint32_t kFirstKey = 300;

ScreenViewHost::Records Objects(int count)
{
    ScreenViewHost::Records records;
    for (int i = 0; i < count; ++i)
    {
        const int x = (i * 13) % 700;
        const int y = (i * 7) % 500;
        if (i % 2 == 0)
        {
            auto rectangle = std::make_shared<RectangleFigureRecord>();
            rectangle->m_TypeCode = TYPE_RECTANGLE;
            rectangle->m_StartPoint = CPoint(x, y);
            rectangle->m_EndPoint = CPoint(x + 20, y + 10);
            rectangle->m_LineWidth = 1;
            records.push_back(rectangle);
        }
        else
        {
            auto lamp = std::make_shared<LampRecord>();
            lamp->m_TypeCode = TYPE_LAMP;
            lamp->m_StartPoint = CPoint(x, y);
            lamp->m_EndPoint = CPoint(x + 40, y + 30);
            lamp->m_KindName.Format("Lamp %d", i);
            records.push_back(lamp);
        }
    }
    return records;
}

// The plain report list: the same texts, inserted row by row.
double PlainListMilliseconds(const std::vector<std::vector<std::string>>& texts)
{
    HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 400, 600, nullptr, nullptr,
                                  nullptr, nullptr);
    const size_t columns = texts.empty() ? 0 : texts.front().size();
    for (size_t column = 0; column < columns; ++column)
    {
        LVCOLUMNA header = {};
        header.mask = LVCF_WIDTH;
        header.cx = 60;
        ::SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&header));
    }
    const LARGE_INTEGER start = Now();
    for (size_t row = 0; row < texts.size(); ++row)
    {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.pszText = const_cast<char*>(texts[row][0].c_str());
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        for (size_t column = 1; column < columns; ++column)
        {
            item.iSubItem = static_cast<int>(column);
            item.pszText = const_cast<char*>(texts[row][column].c_str());
            ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        }
    }
    const double elapsed = Milliseconds(start);
    ::DestroyWindow(list);
    return elapsed;
}

void Measure(ScreenViewHost& views, int count, uint32_t key)
{
    views.SetScreenObjects(key, Objects(count));
    ScreenFileRequest record;
    record.m_OwnerKey = key;
    record.ScreenKind() = 0;
    record.ScreenNumber() = static_cast<int32_t>(key);
    views.SetScreenRecord(key, record);
    // Opened with the pane shown: the list of the screen before is emptied and the new one's filled.
    LARGE_INTEGER start = Now();
    if (views.Open(record) == nullptr)
    {
        printf("%5d objects: the screen did not open\n", count);
        return;
    }
    auto* list = dynamic_cast<CScreenEntitiesTextView*>(views.Frame()->GetPaneView(CSevaMainFrame::PaneView::ObjectText));
    if (list == nullptr)
    {
        printf("%5d objects: no object list\n", count);
        return;
    }
    if (auto* pane = dynamic_cast<CBCGPDockingControlBar*>(list->GetParent()))
        pane->ShowControlBar(TRUE, FALSE, TRUE);
    const double opened = Milliseconds(start);
    OrderedIndexSetting columns;
    columns.m_Order.RemoveAll();
    for (DWORD kind : {OBJCOL_NAME, OBJCOL_KIND, OBJCOL_ADDRESS, OBJCOL_TEXT})
        columns.m_Order.Add(kind);
    // The new column set empties nothing but the columns: the first rebuild inserts every row.
    start = Now();
    list->SendMessage(WM_TEXTVIEW_SET_COLUMNS, 0, reinterpret_cast<LPARAM>(&columns));
    const double first = Milliseconds(start);
    start = Now();
    list->SendMessage(WM_PANE_REFRESH, 0, 0);
    const double again = Milliseconds(start);
    list->List().SetItemText(1, 1, "Renamed");
    start = Now();
    list->SendMessage(WM_LISTGRID_CELL_EDITED, 1, 1);
    const double edit = Milliseconds(start);
    std::vector<std::vector<std::string>> texts;
    for (int row = 0; row < list->List().GetItemCount(); ++row)
    {
        std::vector<std::string> cells;
        for (int column = 0; column < 5; ++column)
            cells.emplace_back(static_cast<LPCSTR>(list->List().GetItemText(row, column)));
        texts.push_back(cells);
    }
    const double plain = PlainListMilliseconds(texts);
    printf("%5d objects: object list rebuild %8.2f ms, again %8.2f ms, cell edit %8.2f ms | plain list %8.2f ms\n",
           count, first, again, edit, plain);
    printf("%5d objects: screen opened with the object list %8.2f ms | plain list %8.2f ms\n", count, opened, plain);
    views.Frame()->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
}
} // namespace

int main()
{
    MessageBoxAnswerer boxes;
    HINSTANCE resources = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE);
    if (resources == nullptr)
    {
        printf("the resource library could not be had\n");
        return 1;
    }
    AfxSetResourceHandle(resources);
    ScreenViewHost views(800, 600);
    if (!views.Start({0, 0, 1000, 760}))
    {
        printf("the installed libraries or the main frame could not be had\n");
        return 1;
    }
    uint32_t key = kFirstKey;
    for (int count : kSizes)
        Measure(views, count, key++);
    views.Stop();
    return 0;
}

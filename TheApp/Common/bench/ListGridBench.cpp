// The grid list control with 1,000, 10,000 and 100,000 rows of a text and two typed columns: one
// header-click sort of each column and one full repaint, beside a plain report-view list of the same
// rows sorted by the same texts and repainted the same way; then the sorts again in a grid whose rows
// carry their own item data, each a different one. The first grid's rows share their item data (they carry
// none), which the list's sort cannot tell apart: a plain list of such rows is sorted only by giving each
// row a key of its own first and its data back after, which the last floor does. Times in milliseconds.
#include "CListCtrl.h"
#include "Controls/CListGridCtrl.h"
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
double Now()
{
    LARGE_INTEGER counter, frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Fill(CListCtrl& list, int rows)
{
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Count", LVCFMT_RIGHT, 80);
    list.InsertColumn(2, "Time", LVCFMT_LEFT, 80);
    ::srand(7);
    char text[64];
    list.SetRedraw(FALSE);
    for (int row = 0; row < rows; ++row)
    {
        std::snprintf(text, sizeof(text), "item %06d", (row * 7919) % rows);
        list.InsertItem(row, text);
        std::snprintf(text, sizeof(text), "%d", ::rand() % 100000);
        list.SetItemText(row, 1, text);
        std::snprintf(text, sizeof(text), "%02d:%02d", ::rand() % 24, ::rand() % 60);
        list.SetItemText(row, 2, text);
    }
    list.SetRedraw(TRUE);
}

double Repaint(CWnd& list)
{
    double start = Now();
    list.Invalidate();
    list.UpdateWindow();
    return Now() - start;
}

void ClickHeader(CListGridCtrl& grid, int column)
{
    NMHEADERA click = {};
    click.hdr.hwndFrom = grid.m_header.m_hWnd;
    click.hdr.code = HDN_ITEMCLICKA;
    click.iItem = column;
    click.iButton = 0;
    ::SendMessageA(grid.m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

// The plain list's rows carry their text as item data, as a list sorted by its owner would.
int CALLBACK ComparePlain(LPARAM a, LPARAM b, LPARAM)
{
    return std::strcmp(reinterpret_cast<const CString*>(a)->operator LPCSTR(),
                       reinterpret_cast<const CString*>(b)->operator LPCSTR());
}

// The plain list's rows all given the same item data, then sorted as a list of such rows can be: each
// row keyed by its text (its data set), the sort, and the shared data given back to every row, the list's
// drawing held and the list hidden meanwhile: each change of a row's data would otherwise ask to repaint
// it, and a held drawing let go while shown draws the whole list at once.
double SortSharedData(CListCtrl& plain, std::vector<CString>& names)
{
    const int rows = plain.GetItemCount();
    for (int row = 0; row < rows; ++row)
        plain.SetItemData(row, 0);
    const double start = Now();
    plain.ShowWindow(SW_HIDE);
    plain.SetRedraw(FALSE);
    for (int row = 0; row < rows; ++row)
        plain.SetItemData(row, reinterpret_cast<DWORD_PTR>(&names[static_cast<size_t>(row)]));
    plain.SortItems(&ComparePlain, 0);
    for (int row = 0; row < rows; ++row)
        plain.SetItemData(row, 0);
    plain.SetRedraw(TRUE);
    plain.ShowWindow(SW_SHOWNA);
    return Now() - start;
}

// A grid of the rows, the typed columns set; with their own item data, each row carries its number.
void MakeGrid(CListGridCtrl& grid, CWnd* pHost, const RECT& rect, int rows, bool ownData)
{
    grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, rect, pHost, 1);
    Fill(grid, rows);
    if (ownData)
        for (int row = 0; row < rows; ++row)
            grid.SetItemData(row, static_cast<DWORD_PTR>(row) + 1);
    const BYTE types[] = {'0', '2', '6'};
    grid.SetColumnTypes(types, 3);
    grid.SetReferenceTime("06:00");
    grid.SetOptionByte(1);
    grid.SetDrawMode(1);
}

// One header-click sort of each column.
void TimeSorts(CListGridCtrl& grid, double (&sorts)[3])
{
    for (int column = 0; column < 3; ++column)
    {
        double start = Now();
        ClickHeader(grid, column);
        sorts[column] = Now() - start;
    }
}

void Run(HWND hWndHost, int rows)
{
    CWnd* pHost = CWnd::FromHandle(hWndHost);
    RECT rect = {0, 0, 780, 560};
    CListGridCtrl grid;
    MakeGrid(grid, pHost, rect, rows, false);
    double sorts[3];
    TimeSorts(grid, sorts);
    double gridPaint = Repaint(grid);
    grid.DestroyWindow();
    CListGridCtrl owned;
    MakeGrid(owned, pHost, rect, rows, true);
    double ownedSorts[3];
    TimeSorts(owned, ownedSorts);
    owned.DestroyWindow();

    CListCtrl plain;
    plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, rect, pHost, 2);
    Fill(plain, rows);
    std::vector<CString> names(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
    {
        names[static_cast<size_t>(row)] = plain.GetItemText(row, 0);
        plain.SetItemData(row, reinterpret_cast<DWORD_PTR>(&names[static_cast<size_t>(row)]));
    }
    double start = Now();
    plain.SortItems(&ComparePlain, 0);
    double plainSort = Now() - start;
    double plainPaint = Repaint(plain);
    const double plainKeyed = SortSharedData(plain, names);
    plain.DestroyWindow();
    std::printf("%7d rows: grid sort text %9.1f, integer %9.1f, time %9.1f; repaint %7.1f | plain list sort "
                "text %9.1f; repaint %7.1f | rows with their own item data: grid sort text %9.1f, integer %9.1f, "
                "time %9.1f | plain list of rows sharing their data, keyed, sorted and given back %9.1f\n",
                rows, sorts[0], sorts[1], sorts[2], gridPaint, plainSort, plainPaint, ownedSorts[0], ownedSorts[1],
                ownedSorts[2], plainKeyed);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    HWND hWndHost = ::CreateWindowExA(0, CWnd::GetDefaultClassName(), "ListGridBench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    std::vector<int> sizes = {1000, 10000, 100000};
    if (argc > 1)
    {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    for (int rows : sizes)
        Run(hWndHost, rows);
    ::DestroyWindow(hWndHost);
    return 0;
}

// The register monitor with lists of 100, 1,000 and 10,000 addresses refreshed from the installed
// data-acquisition library for 1,000 reports (each a cycle of its panel in memory), beside a plain
// report list of the same addresses whose rows in view take the library's values as texts on each
// report; both show 32 rows. A refresh costs the rows in view, not the list: the times must not grow
// with the list. Then the word-block monitor with a block of 32 words for the same 1,000 reports,
// beside the plain list with 32 addresses. A run whose monitor or plain list took no value, or whose
// register list or word block shows in a row in view another value than the acquisition last gave it,
// fails.
//   MonitorRefreshBench.exe [addresses ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CListCtrl.h"
#include "CRegisterMonitorDlg.h"
#include "CWordBlockMonitorDlg.h"
#include "InstallationFolder.h"
#include "MessageParam.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SevaSeries.h"

// The monitors run as the Seva core's.
const CoreSeriesScope g_coreSeries(SevaSeries());

namespace
{
constexpr int kReports = 1000;
constexpr uint8_t kDevice = 3;
constexpr int kRowsInView = 32;

double Now()
{
    LARGE_INTEGER counter, frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Pump()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

CString AddressText(int index)
{
    CString text;
    text.Format("D%d", 1000 + index);
    return text;
}

DeviceListEntry* WordDevice()
{
    auto* device = new DeviceListEntry;
    device->m_DeviceNumber = kDevice;
    device->m_Symbol = "D";
    device->m_DisplayText = "D";
    device->m_Unit = 1;
    return device;
}

// The word-block monitor's block: the words that follow the start address.
LRESULT ListFollowingAddresses(WPARAM step, FollowingAddressesRequest& request)
{
    DeviceAddress at = request.m_Start;
    for (int i = 0; i < request.m_Count; ++i)
    {
        at.m_AddressNumber += static_cast<uint32_t>(step);
        auto* entry = new MonitorValueRecord;
        entry->m_DeviceNumber = at.m_DeviceNumber;
        entry->m_AddressNumber = at.m_AddressNumber;
        entry->m_BitNumber = static_cast<uint16_t>(at.m_BitNumber);
        entry->m_AddressText.Format("D%X", at.m_AddressNumber);
        request.m_Entries.Add(TakeOwnership(entry));
    }
    return 1;
}

// The bench's device manager: "D<number>" on one device, every number a word.
LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DM_LIST_DEVICES:
        ParamAs<TextEntryListRecord>(lParam)->m_Entries.Add(TakeOwnership(WordDevice()));
        return 1;
    case WM_DM_LIST_DEVICES_FOR_BROWSER:
        ParamAs<DeviceBrowserRequest>(lParam)->m_Devices.Add(TakeOwnership(WordDevice()));
        return 1;
    case WM_DM_CHECK_ADDRESS_DEVICE:
    case WM_DM_TO_DISPLAY_NOTATION:
    case WM_DM_FROM_DISPLAY_NOTATION:
        return 1;
    case WM_DM_FORMAT_ADDRESS:
        ParamAs<CString>(lParam)->Format("D%X", reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber);
        return 1;
    case WM_DM_LIST_FOLLOWING_ADDRESSES:
        return ListFollowingAddresses(wParam, *ParamAs<FollowingAddressesRequest>(lParam));
    default:
        break;
    }
    if (message == WM_DM_PARSE_ADDRESS_RECORD)
    {
        auto* node = ParamAs<AddressNode>(lParam);
        node->m_DeviceNumber = kDevice;
        node->m_AddressNumber = static_cast<uint32_t>(atoi(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)) + 1));
        return 1;
    }
    if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
    {
        *ParamAs<int32_t>(lParam) = 0;
        return 1;
    }
    return 0;
}

// Where the bench's address "D<1000 + row>" is acquired.
AddressNode KeyOfRow(int row)
{
    AddressNode key;
    key.m_DeviceNumber = kDevice;
    key.m_AddressNumber = static_cast<uint32_t>(1000 + row);
    return key;
}

// Whether every row in view shows, in its value column, the first word the acquisition last gave its
// address: a list that skipped rows or reports would look fast and show stale texts.
bool RowsInViewShowTheirValues(CListCtrl& list, int rowsInView, const char* who)
{
    ValueMapRecord values;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERS, Ptr(values));
    const int top = list.GetTopIndex();
    for (int row = top; row < list.GetItemCount() && row < top + rowsInView; ++row)
    {
        const MonitorValueRecord* value = values.Find(KeyOfRow(row));
        CString expected;
        if (value != nullptr)
            expected.Format("%0.0f", value->m_FirstWordValue);
        if (value == nullptr || list.GetItemText(row, 1) != expected)
        {
            printf("the %s's row %d shows \"%s\", the acquisition gave \"%s\"\n", who, row,
                   static_cast<LPCSTR>(list.GetItemText(row, 1)), static_cast<LPCSTR>(expected));
            return false;
        }
    }
    return true;
}

// Whether every row of the word-block monitor in view shows, in its value column, the word the
// acquisition last gave the row's address, as the unsigned 16-bit number of the block's data type 0.
bool BlockRowsShowTheirWords(CWordBlockMonitorDlg& monitor)
{
    ValueMapRecord values;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_WORD_BLOCKS, Ptr(values));
    CListCtrl& list = monitor.List();
    const int top = list.GetTopIndex();
    const int rows = monitor.VisibleWindowRows();
    if (rows == 0)
    {
        printf("the word-block monitor shows no row\n");
        return false;
    }
    for (int row = top; row < top + rows; ++row)
    {
        const auto* key = reinterpret_cast<const AddressNode*>(list.GetItemData(row));
        const MonitorValueRecord* value = key != nullptr ? values.Find(*key) : nullptr;
        CString expected;
        if (value != nullptr)
            expected.Format("%0.0f", value->m_FirstWordValue);
        if (value == nullptr || value->m_FirstWordValid != 1 || list.GetItemText(row, 1) != expected)
        {
            printf("the word-block monitor's row %d shows \"%s\", the acquisition gave \"%s\"\n", row,
                   static_cast<LPCSTR>(list.GetItemText(row, 1)), static_cast<LPCSTR>(expected));
            return false;
        }
    }
    return true;
}

// The plain list beside the monitor: the rows in view take the acquired first words as texts.
class PlainList
{
public:
    explicit PlainList(int rows)
    {
        // A list is a child window: as a pop-up its identifier would be taken for a menu and the
        // list would never be made.
        m_host = ::CreateWindowExA(0, CWnd::GetDefaultClassName(), "Plain list", WS_POPUP | WS_VISIBLE, 0, 0,
                                   500, 700, nullptr, nullptr, nullptr, nullptr);
        m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 500, 700), CWnd::FromHandle(m_host), 1);
        m_list.InsertColumn(0, "Address", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "Value", LVCFMT_RIGHT, 120);
        for (int row = 0; row < rows; ++row)
        {
            m_list.InsertItem(row, AddressText(row));
            m_list.SetItemText(row, 1, "????");
        }
    }
    void Register()
    {
        ValueMapRecord request;
        for (int row = m_list.GetTopIndex(); row < m_list.GetItemCount() && row < m_list.GetTopIndex() + kRowsInView; ++row)
            request.SetAt(KeyOfRow(row), new MonitorValueRecord);
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_REGISTERS, Ptr(request));
    }
    void Refresh()
    {
        ValueMapRecord values;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERS, Ptr(values));
        const int top = m_list.GetTopIndex();
        for (int row = top; row < m_list.GetItemCount() && row < top + kRowsInView; ++row)
            if (const MonitorValueRecord* value = values.Find(KeyOfRow(row)))
            {
                CString text;
                text.Format("%0.0f", value->m_FirstWordValue);
                if (m_list.GetItemText(row, 1) != text)
                {
                    m_list.SetItemText(row, 1, text);
                    ++m_changes;
                }
            }
    }
    ~PlainList()
    {
        m_list.DestroyWindow();
        ::DestroyWindow(m_host);
    }
    bool IsReady() const { return m_list.GetItemCount() > 0; }
    // The cells the reports rewrote.
    int Changes() const { return m_changes; }

    bool ShowsTheValues() { return RowsInViewShowTheirValues(m_list, kRowsInView, "plain list"); }

private:
    HWND m_host = nullptr;
    CListCtrl m_list;
    int m_changes = 0;
};

struct Bench
{
    CStringArray m_addresses;
    CMonitorDlg* m_monitor = nullptr;
    PlainList* m_plain = nullptr;
    int m_kind = ACQUISITION_KIND_REGISTERS;
    CommunicationSettings m_settings;
    RecordingWindow m_online{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_ONLINE_MONITOR_DATA || wParam != static_cast<WPARAM>(m_kind))
            return 1;
        if (m_monitor != nullptr)
            m_monitor->MonitorData(static_cast<int>(wParam), reinterpret_cast<DataRecord*>(lParam));
        if (m_plain != nullptr)
            m_plain->Refresh();
        return 1;
    }};
    RecordingWindow m_devices{&AnswerDevices};
    RecordingWindow m_project{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_NAME || message == WM_PM_GET_PROJECT_FOLDER)
        {
            *ParamAs<CString>(lParam) = message == WM_PM_GET_PROJECT_NAME ? "Bench" : "";
            return 1;
        }
        return 0;
    }};
    // The automatic list as the serializer reads it; nothing is written back.
    RecordingWindow m_serializer{[this](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message != WM_SER_IMPORT_CSV_FILE)
            return 0;
        reinterpret_cast<CStringArray*>(wParam)->Copy(m_addresses);
        return 1;
    }};

    double RunReports()
    {
        const double start = Now();
        for (int i = 0; i < kReports; ++i)
        {
            SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_RUN_CYCLE, 0, 0);
            Pump();
        }
        return Now() - start;
    }

    double Monitor(int count)
    {
        m_addresses.RemoveAll();
        for (int i = 0; i < count; ++i)
            m_addresses.Add(AddressText(i));
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings));
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS, 0);
        auto* monitor = new CRegisterMonitorDlg(0, nullptr);
        monitor->CreateMonitor();
        // Tall enough for the 32 rows in view that the plain list refreshes.
        monitor->SetWindowPos(nullptr, 0, 0, 700, 1000, SWP_NOZORDER);
        monitor->Start();
        monitor->ShowWindow(SW_SHOWNORMAL);
        Pump();
        m_monitor = monitor;
        const double elapsed = RunReports();
        m_monitor = nullptr;
        const bool tookValues = TookValues(*monitor) && RowsInViewShowTheirValues(monitor->List(), kRowsInView, "monitor");
        monitor->OnCancel();
        delete monitor;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
        return tookValues ? elapsed : -1;
    }

    // A monitor whose first row still shows no value measured nothing.
    static bool TookValues(CMonitorDlg& monitor)
    {
        if (monitor.List().GetItemText(0, 1) != "????")
            return true;
        printf("the monitor took no values\n");
        return false;
    }

    double WordBlock()
    {
        m_kind = ACQUISITION_KIND_WORD_BLOCKS;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings));
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_WORD_BLOCKS, 0);
        LmAreaRecord block;
        block.m_DeviceNumber = kDevice;
        block.m_AddressNumber = 1000;
        block.m_DataType = 0;
        block.m_Count = 32;
        auto* monitor = new CWordBlockMonitorDlg(ACQUISITION_KIND_WORD_BLOCKS, 0, &block, nullptr);
        monitor->CreateMonitor();
        monitor->SetWindowPos(nullptr, 0, 0, 700, 1000, SWP_NOZORDER);
        monitor->Start();
        monitor->ShowWindow(SW_SHOWNORMAL);
        Pump();
        printf("word-block monitor: %d rows, %d in the visible window\n", monitor->RowCount(), monitor->VisibleWindowRows());
        m_monitor = monitor;
        const double elapsed = RunReports();
        m_monitor = nullptr;
        const bool tookValues = TookValues(*monitor) && BlockRowsShowTheirWords(*monitor);
        monitor->OnCancel();
        delete monitor;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
        m_kind = ACQUISITION_KIND_REGISTERS;
        return tookValues ? elapsed : -1;
    }

    double Plain(int count)
    {
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings));
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS, 0);
        PlainList plain(count);
        plain.Register();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RUN_KIND, ACQUISITION_KIND_REGISTERS, 0);
        Pump();
        m_plain = &plain;
        const double elapsed = RunReports();
        m_plain = nullptr;
        const bool showsTheValues = plain.ShowsTheValues();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
        // A baseline that wrote no cell measured nothing.
        if (!plain.IsReady() || plain.Changes() == 0)
        {
            printf("the plain list took no values\n");
            return -1;
        }
        return showsTheValues ? elapsed : -1;
    }
};
} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = {100, 1000, 10000};

    SlotTableProcess process;
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    HINSTANCE database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    HINSTANCE acquisition = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
    HINSTANCE resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    if (!process.IsReady() || texts == nullptr || database == nullptr || acquisition == nullptr || resources == nullptr)
    {
        printf("the installed libraries cannot be loaded\n");
        return 1;
    }
    AfxSetResourceHandle(resources);
    {
        Bench bench;
        process.Table().RegisterSlot(SLOT_ONLINE, bench.m_online.Handle());
        process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, bench.m_devices.Handle());
        process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, bench.m_project.Handle());
        process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, bench.m_serializer.Handle());
        printf("register monitor refreshed by %d reports of the data-acquisition library\n", kReports);
        for (int size : sizes)
        {
            const double monitor = bench.Monitor(size);
            const double plain = bench.Plain(size);
            if (monitor < 0 || plain < 0)
                return 1;
            printf("%6d addresses: monitor %.1f ms | plain list %.1f ms\n", size, monitor, plain);
            fflush(stdout);
        }
        const double words = bench.WordBlock();
        const double plain = bench.Plain(32);
        if (words < 0 || plain < 0)
            return 1;
        printf("word block of 32: monitor %.1f ms | plain list %.1f ms\n", words, plain);
        for (int slot : {SLOT_ONLINE, SLOT_DEVICE_MANAGER, SLOT_PROJECT_MANAGER, SLOT_CURRENT_SERIALIZER})
            process.Table().RegisterSlot(slot, nullptr);
    }
    ::FreeLibrary(resources);
    for (HINSTANCE library : {acquisition, database, texts})
        AfxFreeLibrary(library);
    return 0;
}

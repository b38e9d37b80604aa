/*
 * Runs the tag browser window: it takes numbered messages from the application, logs them and acts
 * on some, and sends reports back. A message's data comes from a parameter file in the exchange
 * folder, not from wParam or lParam. Two messages set state the rest depends on: the parent
 * handle, needed for sending reports, and the working path, needed for listing and importing tags.
 * Text arriving by WM_COPYDATA takes the other direction, through SendReport to the parent. Notes
 * for the user wait in a queue until a posted message shows them.
 */
#include "TagEditorWindow.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "ExchangeFileText.h"
#include "TagEditorTexts.h"
#include "StationTags.h"
#include "TagListImport.h"
#include "Records/Devices/DeviceAllocationFiles.h"

const char TagEditorWindow::kClassName[] = "VQTagEditorStandIn";

namespace
{
// The numbers from here to kLastExternal are handled ahead of the window's own messages and
// answered with 1, even those that are merely logged.
constexpr UINT kFirstExternal = 6025;
constexpr UINT kLastExternal = 6120;
// The application closed its project: the window shows that project's tags, so it goes with it.
constexpr UINT kCloseProject = 6029;
constexpr UINT kParentHandle = 6035;
constexpr UINT kSetWorkingPath = 6033;
constexpr UINT kImportFile = 6068;
constexpr UINT kShutdown = 6038;
constexpr UINT kShow = 6053;
// Posted by the window to itself; it lies outside the external range, so it reaches the switch in
// OnMessage.
constexpr UINT kShowNote = WM_APP + 1;
constexpr int kListId = 100;
constexpr int kMargin = 8;
// The tag list's columns: caption and width.
const struct
{
    TagEditorTexts::Number caption;
    int width;
} kColumns[] = {{TagEditorTexts::kStationColumn, 60},
                {TagEditorTexts::kScopeColumn, 90},
                {TagEditorTexts::kTagColumn, 140},
                {TagEditorTexts::kDataTypeColumn, 90},
                {TagEditorTexts::kCommentColumn, 200}};

// The index is both the position and the subitem, so the order of kColumns must agree with the
// cell numbers ShowTags fills: 0 is the station, 4 the comment.
void AddColumns(HWND list)
{
    for (int i = 0; i < static_cast<int>(sizeof kColumns / sizeof kColumns[0]); ++i)
    {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<char*>(TagEditorTexts::Text(kColumns[i].caption));
        column.cx = kColumns[i].width;
        column.iSubItem = i;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
}

// Column 0 inserts the row and the others set a text in a row that is already there, so a row's
// column 0 must come first. LVM_INSERTITEMA takes the row from the item, LVM_SETITEMTEXTA from
// wParam.
void SetCell(HWND list, int row, int column, const std::string& text)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, column == 0 ? LVM_INSERTITEMA : LVM_SETITEMTEXTA, column == 0 ? 0 : static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

// The window's middle placed over the middle of the area.
void CentreOver(HWND window, const RECT& area)
{
    RECT own;
    GetWindowRect(window, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // An area from 0 to 1920 and a window 640 wide give (0 + 1920 - 640) / 2 = 640 for the left
    // edge, with 640 free on both sides.
    SetWindowPos(window, nullptr, (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
// The text after "name=" in a parameter file's description, up to the next field; empty without it.
std::string FieldOf(const std::string& description, const std::string& name)
{
    // The tab put in front lets the first field match like the later ones, and makes the whole
    // name count: "Value" is not found in "OldValue=1".
    const std::string fields = "\t" + description;
    const std::string key = "\t" + name + "=";
    const size_t at = fields.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + key.size();
    // For the last field no tab follows; the count is then huge and substr stops at the end of the
    // text.
    return fields.substr(start, fields.find('\t', start) - start);
}
} // namespace

TagEditorWindow::TagEditorWindow(const std::string& exchangeFolder, const std::string& logPath)
    : m_exchangeFolder(exchangeFolder), m_logPath(logPath)
{
}

TagEditorWindow::~TagEditorWindow()
{
    // WM_DESTROY clears m_window, so a window that is already gone after kShutdown is not
    // destroyed twice.
    if (m_window != nullptr)
        DestroyWindow(m_window);
}

BOOL TagEditorWindow::Create()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &TagEditorWindow::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    // Must come before CreateWindowA, because the list view is created inside that call, while
    // WM_CREATE is handled.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // The last argument carries this object to WM_NCCREATE, where WindowProc ties it to the
    // window.
    m_window = CreateWindowA(kClassName, "Tag Browser", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                             640, 360, nullptr, nullptr, windowClass.hInstance, this);
    return m_window != nullptr;
}

LRESULT CALLBACK TagEditorWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // CreateWindowA has not returned yet, but OnMessage already needs the handle: WM_CREATE
        // makes the list a child of m_window.
        static_cast<TagEditorWindow*>(create->lpCreateParams)->m_window = window;
    }
    auto* self = reinterpret_cast<TagEditorWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE; no object is tied
    // to the window then.
    if (self == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT TagEditorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= kFirstExternal && message <= kLastExternal)
    {
        // Comes before the actions below, as it also takes over the parent handle and working path
        // and runs an import. A shutdown is thus logged before the window goes.
        LogReceived(message);
        if (message == kShutdown)
            DestroyWindow(m_window);
        else if (message == kShow)
            ShowInFront();
        else if (message == kCloseProject)
            ShowWindow(m_window, SW_HIDE);
        return 1;
    }
    switch (message)
    {
    case kShowNote:
        ShowNote();
        return 0;
    case WM_CREATE:
    {
        // Created without a size; WM_SIZE fits it into the client area. A client width of 624
        // leaves 624 - 2 * 8 = 608 for the list.
        HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0, 0, 0,
                                    m_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                                    GetModuleHandleA(nullptr), nullptr);
        SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        AddColumns(list);
        return 0;
    }
    case WM_SIZE:
        MoveWindow(GetDlgItem(m_window, kListId), kMargin, kMargin, LOWORD(lParam) - 2 * kMargin,
                   HIWORD(lParam) - 2 * kMargin, TRUE);
        return 0;
    case WM_COPYDATA:
    {
        auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The length comes from cbData, so the sender needs no closing zero. The string is a copy,
        // as the data is valid only while this message is handled.
        if (data != nullptr && data->lpData != nullptr)
            SendReport(std::string(static_cast<const char*>(data->lpData), data->cbData));
        return 1;
    }
    case WM_DESTROY:
        // Cleared first so that the destructor leaves the window alone; the quit message then ends
        // the program's message loop.
        m_window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(m_window, message, wParam, lParam);
    }
}

// The editor's window comes up where the user asked for it, in front of the application: the first
// time over the middle of the application's window in front, or of the screen when none of it is.
void TagEditorWindow::ShowInFront()
{
    // Read anew on each request, so changes made to the files since the last one show up, even
    // when the window is already visible.
    ShowTags();
    if (!IsWindowVisible(m_window))
    {
        // Done for the first showing only: after a close of the project the window is hidden, and
        // it comes back where the user left it.
        if (!m_placed)
            CentreOver(m_window, ApplicationArea());
        m_placed = true;
        ShowWindow(m_window, SW_SHOWNORMAL);
    }
    SetForegroundWindow(m_window);
}

RECT TagEditorWindow::ApplicationArea() const
{
    RECT area = {};
    HWND front = GetForegroundWindow();
    DWORD frontProcess = 0;
    DWORD parentProcess = 0;
    GetWindowThreadProcessId(front, &frontProcess);
    GetWindowThreadProcessId(m_parent, &parentProcess);
    // The processes are compared, not the windows, so a dialog of the application in front counts
    // as well as the parent itself. Otherwise the area is the screen's work area, without the
    // taskbar.
    if (front != nullptr && m_parent != nullptr && frontProcess == parentProcess && GetWindowRect(front, &area))
        return area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// Every station's tags of the project folder, a row each, in place of what the list showed.
void TagEditorWindow::ShowTags()
{
    HWND list = GetDlgItem(m_window, kListId);
    if (list == nullptr)
        return;
    // Emptied before the path is checked, so that without a project folder the list shows nothing
    // rather than old rows.
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    if (m_workingPath.empty())
        return;
    int row = 0;
    for (const StationTag& tag : StationTags::ReadFolder(m_workingPath))
    {
        SetCell(list, row, 0, std::to_string(tag.station));
        SetCell(list, row, 1, tag.scope);
        SetCell(list, row, 2, tag.name);
        SetCell(list, row, 3, tag.dataType);
        SetCell(list, row, 4, tag.comment);
        ++row;
    }
}

// Writes number, name and file contents as one tabbed line, and stores what two of the messages
// bring. An unknown number is logged with "?"; a message without a file ends after its name.
void TagEditorWindow::LogReceived(UINT message)
{
    const KnownMessage* known = FindKnownMessage(message);
    std::string line = std::to_string(message) + "\t" + (known ? known->name : "?");
    if (known != nullptr && *known->fileName)
    {
        std::string file = m_exchangeFolder + known->fileName + ".LParam.xml";
        std::string contents = DescribeParameterFile(file);
        line += "\t" + contents;
        // The handle is written as decimal text. Without a Value field the conversion gives 0, so
        // m_parent becomes null and SendReport sends nothing until a new handle arrives.
        if (message == kParentHandle)
            m_parent = reinterpret_cast<HWND>(
                static_cast<uintptr_t>(strtoul(FieldOf(contents, "Value").c_str(), nullptr, 10)));
        else if (message == kSetWorkingPath && !FieldOf(contents, "Value").empty())
        {
            m_workingPath = FieldOf(contents, "Value");
            // ReadFolder and ImportTagList append file names directly to the path, so it must end
            // in a backslash.
            if (m_workingPath.back() != '\\')
                m_workingPath += '\\';
            ShowTags();
        }
    }
    // Written before the import starts, so the lines about its outcome follow the message that
    // asked for it.
    Log(line);
    if (known != nullptr && message == kImportFile)
        ImportTagList(DescribeParameterFile(m_exchangeFolder + known->fileName + ".LParam.xml"));
}

// The host tag file is named within the project folder; a list that cannot be read leaves it as it was.
void TagEditorWindow::ImportTagList(const std::string& programFile)
{
    const std::string names = FieldOf(programFile, "TagFileName");
    const size_t bar = names.find('|');
    if (bar == std::string::npos || m_workingPath.empty())
    {
        Log("not imported\t" + names);
        return;
    }
    const std::string list = names.substr(bar + 1);
    TagListReading reading;
    const bool imported = TagListImport::ImportFile(list, m_workingPath + names.substr(0, bar), reading);
    Log(std::string(imported ? "imported" : "not imported") + "\t" + list);
    if (imported)
        ShowTags();
    // Told once the application's request has its answer: a box inside the request would hold the
    // application until it is closed.
    const std::string note = TagEditorTexts::ImportNote(reading.rows, reading.tags.size(), imported, list);
    if (!note.empty())
    {
        // Queued before the post, one message for one note, so that several imports in a row each
        // get their box in order.
        m_notes.push_back(note);
        PostMessageA(m_window, kShowNote, 0, 0);
    }
}

void TagEditorWindow::ShowNote()
{
    if (m_notes.empty())
        return;
    // Taken out of the queue before the box opens. MessageBoxA runs a message loop of its own, and
    // another kShowNote arriving meanwhile would otherwise show the same note again.
    const std::string note = m_notes.front();
    m_notes.erase(m_notes.begin());
    Log("note\t" + note);
    MessageBoxA(nullptr, note.c_str(), TagEditorTexts::Text(TagEditorTexts::kImportCaption),
                MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
}

// The command is a number, a key and a value parted by tabs. The value is all that follows the
// second tab, further tabs included: in "6043", "name", "a", "b" the tabs at 4 and 9 give the key
// "name" (9 - 4 - 1 = 4 characters) and the value "a", tab, "b". The keys "item" and "items"
// choose the device formats. Without a second tab no file is written, but the message is still
// sent.
void TagEditorWindow::SendReport(const std::string& command)
{
    size_t first = command.find('\t');
    size_t second = first == std::string::npos ? std::string::npos : command.find('\t', first + 1);
    unsigned number = static_cast<unsigned>(strtoul(command.c_str(), nullptr, 10));
    const KnownMessage* known = FindKnownMessage(number);
    if (known != nullptr && *known->fileName && second != std::string::npos)
    {
        std::string key = command.substr(first + 1, second - first - 1);
        std::string value = command.substr(second + 1);
        const std::string file = m_exchangeFolder + known->fileName + ".LParam.xml";
        if (key == "item")
            DeviceAllocationFiles::WriteItem(file.c_str(), DeviceAllocationFiles::ParseFields(value.c_str()), "TCE");
        else if (key == "items")
            DeviceAllocationFiles::WriteReplacementList(file.c_str(), DeviceAllocationFiles::ParseItems(value.c_str()));
        else
            WriteKeyValueFile(file, key, value);
    }
    // Comes after the file is written, since the receiver may read it while handling the message;
    // SendMessageA returns when that is done. Without a parent the result is logged as 0.
    LRESULT result = m_parent != nullptr ? SendMessageA(m_parent, number, 0, 0) : 0;
    Log("sent\t" + std::to_string(number) + "\t" + std::to_string(static_cast<long>(result)));
}

// Opened, written and closed per line, so a reader sees every line at once.
void TagEditorWindow::Log(const std::string& line) const
{
    // Binary mode keeps the "\r\n" below as it is; text mode would add a second "\r".
    FILE* file = fopen(m_logPath.c_str(), "ab");
    if (file == nullptr)
        return;
    fprintf(file, "%s\r\n", line.c_str());
    fclose(file);
}

/*
 * Locates the editor's tree control once, in the constructor, and then answers each question about
 * it with tree-view messages sent from outside its process. A message that carries a structure
 * needs an address valid in the receiving process, so the structure is first written to m_buffer,
 * the message passes that address, and the result is read back from there. Label and rectangle
 * requests share this one buffer, so they must not overlap on the same object. Walking the items
 * needs no buffer, because item handles travel by value. Mouse input uses no object state and goes
 * through the system's input queue to whatever lies under the pointer.
 */
#include "ProjectTreeRemote.h"

#include <cstring>

namespace
{
constexpr UINT kShowProjectTree = 32878;
constexpr int kProjectTreePaneId = 35145;
constexpr DWORD kAnswerLimit = 30000;
constexpr DWORD kWaitLimit = 20000;
constexpr DWORD kPollStep = 100;
constexpr SIZE_T kBufferSize = 4096;
// The request structure sits at the buffer's start and the label text begins here, so the tree's
// text cannot overwrite the request that describes it.
constexpr SIZE_T kTextOffset = 1024;

struct MainSearch
{
    DWORD process;
    HWND found;
};

BOOL CALLBACK TakeMainWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<MainSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Returning TRUE continues the enumeration, so the first window that passes both tests wins.
    if (owner != search->process || FindWindowExA(window, nullptr, "MDIClient", nullptr) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK TakeProjectTree(HWND window, LPARAM data)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    HWND pane = GetParent(window);
    // The identifier belongs to the pane, not to the tree inside it, so the tree's direct parent
    // is tested.
    if (std::strcmp(name, WC_TREEVIEWA) != 0 || pane == nullptr || GetDlgCtrlID(pane) != kProjectTreePaneId)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}
} // namespace

ProjectTreeRemote::ProjectTreeRemote(DWORD process) : m_mainWindow(MainWindowOf(process))
{
    if (m_mainWindow == nullptr)
        return;
    // The command is sent, not posted, so its handler has normally returned before the child
    // windows are searched.
    Ask(m_mainWindow, WM_COMMAND, kShowProjectTree, 0);
    EnumChildWindows(m_mainWindow, TakeProjectTree, reinterpret_cast<LPARAM>(&m_tree));
    m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (m_process != nullptr)
        m_buffer =
            static_cast<char*>(VirtualAllocEx(m_process, nullptr, kBufferSize, MEM_COMMIT, PAGE_READWRITE));
}

ProjectTreeRemote::~ProjectTreeRemote()
{
    // Freeing the buffer needs the process handle, so it comes before the handle is closed.
    if (m_buffer != nullptr)
        VirtualFreeEx(m_process, m_buffer, 0, MEM_RELEASE);
    if (m_process != nullptr)
        CloseHandle(m_process);
}

HWND ProjectTreeRemote::MainWindowOf(DWORD process)
{
    MainSearch search = {process, nullptr};
    EnumWindows(TakeMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

LRESULT ProjectTreeRemote::Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR answer = 0;
    // A timeout yields 0, which callers cannot tell from a real answer of 0.
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimit, &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

bool ProjectTreeRemote::Write(const void* data, SIZE_T size) const
{
    return WriteProcessMemory(m_process, m_buffer, data, size, nullptr) != 0;
}

std::string ProjectTreeRemote::ItemText(HTREEITEM item) const
{
    TVITEMA request = {};
    request.mask = TVIF_TEXT | TVIF_HANDLE;
    request.hItem = item;
    // The tree writes the label through this pointer, so it must be an address in the tree's
    // process.
    request.pszText = m_buffer + kTextOffset;
    request.cchTextMax = 256;
    // One byte more than is read back, so the text stays terminated even when all 256 bytes are
    // filled.
    char text[257] = {};
    if (!Write(&request, sizeof request) ||
        Ask(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(m_buffer)) == 0 ||
        !ReadProcessMemory(m_process, m_buffer + kTextOffset, text, 256, nullptr))
        return std::string();
    return text;
}

HTREEITEM ProjectTreeRemote::Next(HTREEITEM item, UINT code) const
{
    return reinterpret_cast<HTREEITEM>(Ask(m_tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM ProjectTreeRemote::Root() const
{
    return Next(nullptr, TVGN_ROOT);
}

HTREEITEM ProjectTreeRemote::Folder(int kind) const
{
    HTREEITEM folder = Next(Root(), TVGN_CHILD);
    return kind == 0 || folder == nullptr ? folder : Next(folder, TVGN_NEXT);
}

bool ProjectTreeRemote::WaitForFolder(int kind) const
{
    // Only the sleeps are counted, so slow answers from the tree lengthen the wait beyond the
    // limit.
    for (DWORD waited = 0; waited <= kWaitLimit; waited += kPollStep)
    {
        if (Folder(kind) != nullptr)
            return true;
        Sleep(kPollStep);
    }
    return false;
}

std::vector<ProjectTreeRemote::Node> ProjectTreeRemote::Children(HTREEITEM parent) const
{
    std::vector<Node> children;
    for (HTREEITEM child = Next(parent, TVGN_CHILD); child != nullptr; child = Next(child, TVGN_NEXT))
        children.push_back({child, ItemText(child)});
    return children;
}

HTREEITEM ProjectTreeRemote::ScreenNode(int kind, int number) const
{
    // A folder that never appears costs the whole wait before null is returned.
    HTREEITEM folder = WaitForFolder(kind) ? Folder(kind) : nullptr;
    if (folder == nullptr)
        return nullptr;
    Ask(m_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(folder));
    for (const Node& child : Children(folder))
        if (IsNodeOf(child.second, number))
            return child.first;
    return nullptr;
}

bool ProjectTreeRemote::LabelCentre(HTREEITEM node, POINT& centre) const
{
    // The tree gives no rectangle for an item that is not visible, so scrolling comes first.
    Ask(m_tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));
    RECT label = {};
    // TVM_GETITEMRECT expects the item handle in the first bytes of the rectangle it is about to
    // fill.
    std::memcpy(&label, &node, sizeof node);
    // TRUE in the request limits the rectangle to the label's text.
    if (!Write(&label, sizeof label) ||
        Ask(m_tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(m_buffer)) == 0 ||
        !ReadProcessMemory(m_process, m_buffer, &label, sizeof label, nullptr))
        return false;
    centre = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    ClientToScreen(m_tree, &centre);
    return true;
}

bool ProjectTreeRemote::IsNodeOf(const std::string& label, int number)
{
    const std::string prefix = std::to_string(number);
    // For number 12, "12" and "12 Pump" match, but "123 Pump" does not, as '3' follows the prefix.
    return label.compare(0, prefix.size(), prefix) == 0 &&
           (label.size() == prefix.size() || label[prefix.size()] == ' ');
}

HWND ProjectTreeRemote::ScreenFrame(int number) const
{
    HWND client = FindWindowExA(m_mainWindow, nullptr, "MDIClient", nullptr);
    for (HWND child = client != nullptr ? GetWindow(client, GW_CHILD) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        char title[256] = {};
        GetWindowTextA(child, title, sizeof title);
        // IsNodeOf compares from the first character, so leading blanks are skipped here.
        if (IsNodeOf(title + std::strspn(title, " "), number))
            return child;
    }
    return nullptr;
}

std::string ProjectTreeRemote::ScreenTitles() const
{
    std::string titles;
    HWND client = FindWindowExA(m_mainWindow, nullptr, "MDIClient", nullptr);
    for (HWND frame = client != nullptr ? GetWindow(client, GW_CHILD) : nullptr; frame != nullptr;
         frame = GetWindow(frame, GW_HWNDNEXT))
    {
        char title[256] = {};
        GetWindowTextA(frame, title, sizeof title);
        titles += std::string(" [") + title + "]";
    }
    return titles;
}

void ProjectTreeRemote::MoveTo(POINT point)
{
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
    const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT move = {};
    move.type = INPUT_MOUSE;
    // Absolute input runs from 0 to 65535 across the primary display: at 1920 pixels wide, x =
    // 1919 gives 65535 and x = 960 gives 32784.
    move.mi.dx = point.x * 65535 / width;
    move.mi.dy = point.y * 65535 / height;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
}

void ProjectTreeRemote::Click()
{
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // Press and release go in one call, so no other input can fall between them.
    SendInput(2, press, sizeof press[0]);
}

void ProjectTreeRemote::RightClick()
{
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, press, sizeof press[0]);
}

void ProjectTreeRemote::DoubleClickAt(POINT point)
{
    MoveTo(point);
    Sleep(50);
    // The two clicks count as a double click only if they fall within the system's double-click
    // time, hence the short pause.
    for (int click = 0; click < 2; ++click)
    {
        Click();
        Sleep(30);
    }
}

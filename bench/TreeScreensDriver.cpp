// Opens screens of the running editor as its user does: shows the project tree (the View command),
// finds the screen's node in the tree's base or popup folder by its label ("<number> <title>"), and
// double-clicks it with real mouse input on the display; then waits for the screen's window. With
// --list it prints the labels of both folders instead ("base: ..." and "popup: ...", one line each);
// "node:<label>" double-clicks the project node's child of that label (a settings node, whose dialog
// the caller waits for).
// The tree belongs to another process: its items are read through a buffer in that process.
// Usage: TreeScreensDriver.exe [--list] [node:<label>] <kind>:<number>... with kind "base" or
// "popup"; exit code 0 when every screen opened and every node was found and clicked.
#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
const char kProgram[] = "Vistrel-VQ2.exe";
constexpr UINT kShowProjectTree = 32878;
constexpr int kProjectTreePaneId = 35145;
constexpr DWORD kAnswerLimit = 30000;
constexpr DWORD kWaitLimit = 20000;
constexpr DWORD kPollStep = 100;

DWORD FindProgram()
{
    DWORD found = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0; more = Process32Next(snapshot, &entry))
        if (_stricmp(entry.szExeFile, kProgram) == 0)
            found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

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
    if (owner != search->process || FindWindowExA(window, nullptr, "MDIClient", nullptr) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

// The program's frame: its top-level window with an MDI client.
HWND MainWindowOf(DWORD process)
{
    MainSearch search = {process, nullptr};
    EnumWindows(TakeMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK TakeProjectTree(HWND window, LPARAM data)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    HWND pane = GetParent(window);
    if (std::strcmp(name, WC_TREEVIEWA) != 0 || pane == nullptr || GetDlgCtrlID(pane) != kProjectTreePaneId)
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

// The tree control inside the project tree's pane.
HWND ProjectTreeOf(HWND mainWindow)
{
    HWND found = nullptr;
    EnumChildWindows(mainWindow, TakeProjectTree, reinterpret_cast<LPARAM>(&found));
    return found;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimit, &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

// A buffer in the program's process for the tree's item and rectangle requests.
class RemoteBuffer
{
public:
    static constexpr SIZE_T kSize = 4096;
    static constexpr SIZE_T kTextOffset = 1024;

    explicit RemoteBuffer(DWORD process)
        : m_process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process))
    {
        if (m_process != nullptr)
            m_address = static_cast<char*>(VirtualAllocEx(m_process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteBuffer()
    {
        if (m_address != nullptr)
            VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        if (m_process != nullptr)
            CloseHandle(m_process);
    }
    bool IsReady() const { return m_address != nullptr; }

    std::string ItemText(HWND tree, HTREEITEM item)
    {
        TVITEMA request = {};
        request.mask = TVIF_TEXT | TVIF_HANDLE;
        request.hItem = item;
        request.pszText = m_address + kTextOffset;
        request.cchTextMax = 256;
        char text[257] = {};
        if (!Write(&request, sizeof request) || Ask(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(m_address)) == 0 ||
            !ReadProcessMemory(m_process, m_address + kTextOffset, text, 256, nullptr))
            return std::string();
        return text;
    }
    bool ItemRect(HWND tree, HTREEITEM item, RECT& rect)
    {
        std::memcpy(&rect, &item, sizeof item);
        return Write(&rect, sizeof rect) && Ask(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(m_address)) != 0 &&
               ReadProcessMemory(m_process, m_address, &rect, sizeof rect, nullptr);
    }

private:
    bool Write(const void* data, SIZE_T size) { return WriteProcessMemory(m_process, m_address, data, size, nullptr); }

    HANDLE m_process = nullptr;
    char* m_address = nullptr;
};

HTREEITEM Next(HWND tree, HTREEITEM item, UINT code)
{
    return reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// The base folder (kind 0) or the popup folder (kind 1): the first two children of the project node.
HTREEITEM FolderOf(HWND tree, int kind)
{
    HTREEITEM folder = Next(tree, Next(tree, nullptr, TVGN_ROOT), TVGN_CHILD);
    return kind == 0 || folder == nullptr ? folder : Next(tree, folder, TVGN_NEXT);
}

std::vector<std::pair<HTREEITEM, std::string>> ChildrenOf(HWND tree, RemoteBuffer& buffer, HTREEITEM folder)
{
    std::vector<std::pair<HTREEITEM, std::string>> children;
    for (HTREEITEM child = Next(tree, folder, TVGN_CHILD); child != nullptr; child = Next(tree, child, TVGN_NEXT))
        children.push_back({child, buffer.ItemText(tree, child)});
    return children;
}

// "base:1" or "popup:3": the kind (0, 1) and the number; false for any other text.
bool ParseScreen(const char* text, int& kind, int& number)
{
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr)
        return false;
    std::string name(text, colon);
    kind = name == "base" ? 0 : name == "popup" ? 1 : -1;
    number = std::atoi(colon + 1);
    return kind >= 0 && number > 0;
}

bool IsNodeOf(const std::string& label, int number)
{
    const std::string prefix = std::to_string(number);
    return label.compare(0, prefix.size(), prefix) == 0 && (label.size() == prefix.size() || label[prefix.size()] == ' ');
}

// The MDI child whose title begins with the screen's number and a space (after the blanks before it).
bool ScreenWindowShown(HWND mainWindow, int number)
{
    HWND client = FindWindowExA(mainWindow, nullptr, "MDIClient", nullptr);
    for (HWND child = client != nullptr ? GetWindow(client, GW_CHILD) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        char title[256] = {};
        GetWindowTextA(child, title, sizeof title);
        const char* text = title + std::strspn(title, " ");
        if (IsNodeOf(text, number))
            return true;
    }
    return false;
}

void DoubleClickAt(POINT point)
{
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
    const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT move = {};
    move.type = INPUT_MOUSE;
    move.mi.dx = point.x * 65535 / width;
    move.mi.dy = point.y * 65535 / height;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    Sleep(50);
    for (int click = 0; click < 2; ++click)
    {
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, press, sizeof press[0]);
        Sleep(30);
    }
}

bool WaitForTree(HWND tree, int kind)
{
    for (DWORD waited = 0; waited <= kWaitLimit; waited += kPollStep)
    {
        if (FolderOf(tree, kind) != nullptr)
            return true;
        Sleep(kPollStep);
    }
    return false;
}

bool OpenByDoubleClick(HWND mainWindow, HWND tree, RemoteBuffer& buffer, int kind, int number)
{
    HTREEITEM folder = WaitForTree(tree, kind) ? FolderOf(tree, kind) : nullptr;
    if (folder == nullptr)
    {
        printf("the project tree shows no folder of that kind\n");
        return false;
    }
    Ask(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(folder));
    for (const auto& child : ChildrenOf(tree, buffer, folder))
    {
        if (!IsNodeOf(child.second, number))
            continue;
        Ask(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(child.first));
        RECT label = {};
        if (!buffer.ItemRect(tree, child.first, label))
        {
            printf("the node [%s] has no place in the tree\n", child.second.c_str());
            return false;
        }
        POINT centre = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        ClientToScreen(tree, &centre);
        SetForegroundWindow(mainWindow);
        DoubleClickAt(centre);
        for (DWORD waited = 0; waited <= kWaitLimit; waited += kPollStep)
        {
            if (ScreenWindowShown(mainWindow, number))
                return true;
            Sleep(kPollStep);
        }
        printf("no window came for the node [%s]; the screen windows:", child.second.c_str());
        HWND client = FindWindowExA(mainWindow, nullptr, "MDIClient", nullptr);
        for (HWND frame = client != nullptr ? GetWindow(client, GW_CHILD) : nullptr; frame != nullptr;
             frame = GetWindow(frame, GW_HWNDNEXT))
        {
            char title[256] = {};
            GetWindowTextA(frame, title, sizeof title);
            printf(" [%s]", title);
        }
        printf("\n");
        return false;
    }
    printf("no node of that number\n");
    return false;
}

// The project node's child of that label, double-clicked where it shows.
bool DoubleClickNode(HWND mainWindow, HWND tree, RemoteBuffer& buffer, const std::string& label)
{
    if (!WaitForTree(tree, 0))
    {
        printf("the project tree shows no project node\n");
        return false;
    }
    for (const auto& child : ChildrenOf(tree, buffer, Next(tree, nullptr, TVGN_ROOT)))
    {
        if (child.second != label)
            continue;
        Ask(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(child.first));
        RECT place = {};
        if (!buffer.ItemRect(tree, child.first, place))
        {
            printf("the node [%s] has no place in the tree\n", label.c_str());
            return false;
        }
        POINT centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        ClientToScreen(tree, &centre);
        SetForegroundWindow(mainWindow);
        DoubleClickAt(centre);
        return true;
    }
    printf("the project node has no child [%s]\n", label.c_str());
    return false;
}

void PrintFolders(HWND tree, RemoteBuffer& buffer)
{
    for (int kind : {0, 1})
    {
        std::string line = kind == 0 ? "base:" : "popup:";
        if (WaitForTree(tree, kind))
            for (const auto& child : ChildrenOf(tree, buffer, FolderOf(tree, kind)))
                line += " [" + child.second + "]";
        printf("%s\n", line.c_str());
    }
}
} // namespace

int main(int argc, char** argv)
{
    const DWORD program = FindProgram();
    HWND mainWindow = program != 0 ? MainWindowOf(program) : nullptr;
    if (mainWindow == nullptr)
    {
        printf("no running %s with a main window\n", kProgram);
        return 1;
    }
    Ask(mainWindow, WM_COMMAND, kShowProjectTree, 0);
    HWND tree = ProjectTreeOf(mainWindow);
    RemoteBuffer buffer(program);
    if (tree == nullptr || !buffer.IsReady())
    {
        printf("the program shows no project tree\n");
        return 1;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--list") == 0)
        {
            PrintFolders(tree, buffer);
            continue;
        }
        if (std::strncmp(argv[i], "node:", 5) == 0)
        {
            if (!DoubleClickNode(mainWindow, tree, buffer, argv[i] + 5))
                ++failures;
            continue;
        }
        int kind = 0, number = 0;
        if (!ParseScreen(argv[i], kind, number) || !OpenByDoubleClick(mainWindow, tree, buffer, kind, number))
        {
            printf("screen %s did not open from the project tree\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

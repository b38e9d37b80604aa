// Opens screens of the running editor as its user does: shows the project tree (the View command),
// finds the screen's node in the tree's base or popup folder by its label ("<number> <title>"), and
// double-clicks it with real mouse input on the display; then waits for the screen's window. With
// --list it prints the labels of both folders instead ("base: ..." and "popup: ...", one line each);
// "node:<label>" double-clicks the project node's child of that label (a settings node, whose dialog
// the caller waits for); --exit closes the program as its close box does, answering No should it ask
// to save, and waits for it to end, so that it leaves no working copy behind.
// The tree belongs to another process: its items are read through a buffer in that process.
// Usage: TreeScreensDriver.exe [--list] [node:<label>] <kind>:<number>... [--exit] with kind "base"
// or "popup"; exit code 0 when every screen opened, every node was found and clicked and the program
// ended.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ProjectTreeRemote.h"

namespace
{
const char kProgram[] = "Vistrel-VQ2.exe";
constexpr DWORD kWaitLimit = 20000;
constexpr DWORD kPollStep = 100;
constexpr int kDoubleClickAttempts = 3;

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

// Waits for the screen's window: whether it came within the limit.
bool ScreenWindowCame(ProjectTreeRemote& tree, int number, DWORD limit)
{
    for (DWORD waited = 0; waited <= limit; waited += kPollStep)
    {
        if (tree.ScreenFrame(number) != nullptr)
            return true;
        Sleep(kPollStep);
    }
    return false;
}

// A busy display can split a double click into two single ones, which only select the node: as its
// user would, the driver double-clicks again when no window came.
bool OpenByDoubleClick(ProjectTreeRemote& tree, int kind, int number)
{
    if (!tree.WaitForFolder(kind))
    {
        printf("the project tree shows no folder of that kind\n");
        return false;
    }
    HTREEITEM node = tree.ScreenNode(kind, number);
    if (node == nullptr)
    {
        printf("no node of that number\n");
        return false;
    }
    for (int attempt = 0; attempt < kDoubleClickAttempts; ++attempt)
    {
        POINT centre = {};
        if (!tree.LabelCentre(node, centre))
        {
            printf("the node of screen %d has no place in the tree\n", number);
            return false;
        }
        SetForegroundWindow(tree.MainWindow());
        ProjectTreeRemote::DoubleClickAt(centre);
        if (ScreenWindowCame(tree, number, kWaitLimit / 2))
            return true;
    }
    printf("no window came for the node of screen %d; the screen windows:%s\n", number, tree.ScreenTitles().c_str());
    return false;
}

// The project node's child of that label, double-clicked where it shows.
bool DoubleClickNode(ProjectTreeRemote& tree, const std::string& label)
{
    if (!tree.WaitForFolder(0))
    {
        printf("the project tree shows no project node\n");
        return false;
    }
    for (const ProjectTreeRemote::Node& child : tree.Children(tree.Root()))
    {
        if (child.second != label)
            continue;
        POINT centre = {};
        if (!tree.LabelCentre(child.first, centre))
        {
            printf("the node [%s] has no place in the tree\n", label.c_str());
            return false;
        }
        SetForegroundWindow(tree.MainWindow());
        ProjectTreeRemote::DoubleClickAt(centre);
        return true;
    }
    printf("the project node has no child [%s]\n", label.c_str());
    return false;
}

// A window of the program's thread that asks a question: a dialog other than the main window.
BOOL CALLBACK FindQuestion(HWND window, LPARAM found)
{
    char kind[16] = {};
    GetClassNameA(window, kind, sizeof kind);
    if (IsWindowVisible(window) && std::strcmp(kind, "#32770") == 0)
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

bool ExitProgram(ProjectTreeRemote& tree, DWORD program)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, program);
    if (process == nullptr)
        return false;
    PostMessageA(tree.MainWindow(), WM_CLOSE, 0, 0);
    bool ended = false;
    for (DWORD waited = 0; waited <= kWaitLimit && !ended; waited += kPollStep)
    {
        ended = WaitForSingleObject(process, kPollStep) == WAIT_OBJECT_0;
        HWND question = nullptr;
        EnumThreadWindows(GetWindowThreadProcessId(tree.MainWindow(), nullptr), FindQuestion,
                          reinterpret_cast<LPARAM>(&question));
        if (question != nullptr && GetDlgItem(question, IDNO) != nullptr)
            PostMessageA(question, WM_COMMAND, IDNO, 0);
    }
    CloseHandle(process);
    if (!ended)
        printf("the program did not end\n");
    return ended;
}

void PrintFolders(ProjectTreeRemote& tree)
{
    for (int kind : {0, 1})
    {
        std::string line = kind == 0 ? "base:" : "popup:";
        if (tree.WaitForFolder(kind))
            for (const ProjectTreeRemote::Node& child : tree.Children(tree.Folder(kind)))
                line += " [" + child.second + "]";
        printf("%s\n", line.c_str());
    }
}
} // namespace

int main(int argc, char** argv)
{
    const DWORD program = FindProgram();
    if (program == 0 || ProjectTreeRemote::MainWindowOf(program) == nullptr)
    {
        printf("no running %s with a main window\n", kProgram);
        return 1;
    }
    ProjectTreeRemote tree(program);
    if (!tree.IsReady())
    {
        printf("the program shows no project tree\n");
        return 1;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--list") == 0)
        {
            PrintFolders(tree);
            continue;
        }
        if (std::strcmp(argv[i], "--exit") == 0)
        {
            if (!ExitProgram(tree, program))
                ++failures;
            continue;
        }
        if (std::strncmp(argv[i], "node:", 5) == 0)
        {
            if (!DoubleClickNode(tree, argv[i] + 5))
                ++failures;
            continue;
        }
        int kind = 0, number = 0;
        if (!ParseScreen(argv[i], kind, number) || !OpenByDoubleClick(tree, kind, number))
        {
            printf("screen %s did not open from the project tree\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

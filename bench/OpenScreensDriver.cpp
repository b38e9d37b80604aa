// Opens screens of the running editor as a double click in its project tree will, while the editor has
// no project tree: finds the running main program, reads its slot table through the mapping named by
// its process id, asks its project manager (slot 2) for each screen's key by kind and number
// (WM_PM_FIND_SCREEN) and opens the screen by key (WM_PM_OPEN_SCREEN). Only numbers cross the process
// border. Usage: OpenScreensDriver.exe <kind>:<number>... with kind "base" or "popup"; exit code 0
// when every screen opened.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

namespace
{
const char kProgram[] = "Vistrel-VQ2.exe";
constexpr DWORD kAnswerLimit = 30000;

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

HWND ProjectManagerOf(DWORD processId)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, std::to_string(processId).c_str());
    if (mapping == nullptr)
        return nullptr;
    SlotTableLayout table = {};
    if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof table))
    {
        std::memcpy(&table, view, sizeof table);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return SlotEntryToWindow(table.windows[SLOT_PROJECT_MANAGER]);
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerLimit, &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

// "base:1" or "popup:3": the kind (0, 1) and the number; false for any other text.
bool ParseScreen(const char* text, int32_t& kind, int32_t& number)
{
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr)
        return false;
    std::string name(text, colon);
    kind = name == "base" ? 0 : name == "popup" ? 1 : -1;
    number = std::atoi(colon + 1);
    return kind >= 0 && number > 0;
}
} // namespace

int main(int argc, char** argv)
{
    const DWORD program = FindProgram();
    HWND projectManager = program != 0 ? ProjectManagerOf(program) : nullptr;
    if (projectManager == nullptr)
    {
        printf("no running %s with a project manager\n", kProgram);
        return 1;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i)
    {
        int32_t kind = 0, number = 0;
        if (!ParseScreen(argv[i], kind, number))
        {
            printf("not a screen: %s (base:N or popup:N)\n", argv[i]);
            ++failures;
            continue;
        }
        const LRESULT key = Ask(projectManager, WM_PM_FIND_SCREEN, static_cast<WPARAM>(number), kind);
        if (key == 0 || Ask(projectManager, WM_PM_OPEN_SCREEN, 0, key) != 1)
        {
            printf("screen %s did not open\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

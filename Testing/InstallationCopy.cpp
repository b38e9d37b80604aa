/*
 * Compares the folder of the running program with the installation folder and, when they differ,
 * copies the executable there, starts the copy and waits for it to end.
 */
#include "InstallationCopy.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "InstallationFolder.h"

namespace
{
std::string OwnFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1);
}
} // namespace

int RunCopyInInstallationFolder(int argc, char** argv, const char* copyName)
{
    const std::string installation = InstallationFolder();
    // This test ends the recursion: the copy runs the same code, finds itself in the installation
    // folder and gets -1 instead of copying itself again. Case is ignored, as in Windows paths.
    if (::lstrcmpiA(OwnFolder().c_str(), installation.c_str()) == 0)
        return -1;
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string copy = installation + copyName;
    if (!::CopyFileA(self, copy.c_str(), FALSE))
    {
        printf("cannot copy the program into %s\n", installation.c_str());
        return 1;
    }
    // The quoted path comes first because the copy sees it as its argv[0]; the loop therefore
    // starts at 1.
    std::string command = "\"" + copy + "\"";
    for (int i = 1; i < argc; ++i)
        command += std::string(" \"") + argv[i] + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION running = {};
    // Stays 1 when CreateProcessA fails, so a copy that never started counts as a failure.
    DWORD code = 1;
    // Writes out the buffered text first, so that it comes before the output of the copy.
    fflush(stdout);
    if (::CreateProcessA(copy.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr, installation.c_str(),
                         &startup, &running))
    {
        ::WaitForSingleObject(running.hProcess, INFINITE);
        ::GetExitCodeProcess(running.hProcess, &code);
        ::CloseHandle(running.hThread);
        ::CloseHandle(running.hProcess);
    }
    ::DeleteFileA(copy.c_str());
    return static_cast<int>(code);
}

#include "InstallationFolder.h"

#include <windows.h>

std::string TestProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1);
}

std::string InstallationFolder()
{
    std::string relative = TestProgramFolder() + "..\\dist\\";
    char full[MAX_PATH] = {};
    GetFullPathNameA(relative.c_str(), MAX_PATH, full, nullptr);
    return full;
}

std::string InstalledFile(const std::string& relativePath)
{
    return InstallationFolder() + relativePath;
}

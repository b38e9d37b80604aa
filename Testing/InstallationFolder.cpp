/*
 * Settles which installation folder a test program works on: the one named in the environment if
 * there is one, else the dist folder beside the program's own.
 */
#include "InstallationFolder.h"

#include <windows.h>

namespace
{
// The installation this run gave the program, empty when it runs on the build's own.
std::string OwnInstallation()
{
    char folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("VQ_INSTALLATION_FOLDER", folder, MAX_PATH);
    // A result of MAX_PATH or more is the size the value would need, not a copied length, so an
    // overlong value counts as unset.
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    std::string path(folder, length);
    if (path.back() != '\\')
        path += '\\';
    return path;
}
} // namespace

std::string TestProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1);
}

std::string InstallationFolder()
{
    std::string relative = OwnInstallation();
    if (relative.empty())
        relative = TestProgramFolder() + "..\\dist\\";
    char full[MAX_PATH] = {};
    GetFullPathNameA(relative.c_str(), MAX_PATH, full, nullptr);
    return full;
}

std::string InstalledFile(const std::string& relativePath)
{
    return InstallationFolder() + relativePath;
}

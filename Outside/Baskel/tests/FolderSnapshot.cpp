/*
 * Walks a folder tree into a map of file bytes and a set of folder names, and writes single files
 * below a folder. Of fixes the trailing backslash, then Collect recurses with one shared snapshot,
 * so keys stay relative to the starting folder.
 */
#include "FolderSnapshot.h"

#include <windows.h>

#include "TempFolder.h"

namespace
{
// The base must end in a backslash, and relative must be empty or end in one, because the paths
// are joined as plain text.
void Collect(const std::string& base, const std::string& relative, FolderSnapshot& snapshot)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((base + relative + "*").c_str(), &found);
    // A folder that is missing or cannot be listed adds nothing, so its snapshot is empty rather
    // than an error.
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // Recorded before the recursion, so an empty folder still shows.
            snapshot.folders.insert(relative + name);
            Collect(base, relative + name + "\\", snapshot);
        }
        else
        {
            snapshot.files[relative + name] = TempFolder::Read(base + relative + name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}
} // namespace

FolderSnapshot FolderSnapshot::Of(const std::string& folder)
{
    FolderSnapshot snapshot;
    std::string base = folder;
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    Collect(base, "", snapshot);
    return snapshot;
}

std::string WriteNestedFile(const std::string& folder, const std::string& relativePath,
                            const std::string& bytes)
{
    // Makes the parents outermost first: "a\\b\\c.txt" makes "a", then "a\\b". A folder that
    // already exists only makes the call fail, which is ignored.
    for (size_t slash = relativePath.find('\\'); slash != std::string::npos;
         slash = relativePath.find('\\', slash + 1))
        CreateDirectoryA((folder + relativePath.substr(0, slash)).c_str(), nullptr);
    std::string path = folder + relativePath;
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file != INVALID_HANDLE_VALUE)
    {
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    // The path comes back even when the file could not be opened.
    return path;
}

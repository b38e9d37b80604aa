#include "ArchivePath.h"

#include <windows.h>

std::wstring ArchivePath::FromAnsi(const char* text)
{
    if (text == nullptr || *text == '\0')
        return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

std::wstring ArchivePath::FullPath(const std::wstring& path)
{
    if (path.empty())
        return std::wstring();
    DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return std::wstring();
    std::wstring full(length, L'\0');
    length = GetFullPathNameW(path.c_str(), length, &full[0], nullptr);
    if (length == 0 || length >= full.size())
        return std::wstring();
    full.resize(length);
    return full;
}

std::wstring ArchivePath::AsFolder(const std::wstring& path)
{
    if (path.empty() || path.back() == L'\\' || path.back() == L'/')
        return path;
    return path + L'\\';
}

std::wstring ArchivePath::FolderOf(const std::wstring& path)
{
    size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring ArchivePath::NameOf(const std::wstring& path)
{
    size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

bool ArchivePath::SameText(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

bool ArchivePath::IsBelow(const std::wstring& fullPath, const std::wstring& fullFolder)
{
    return !fullFolder.empty() && fullPath.size() > fullFolder.size() &&
           SameText(fullPath.substr(0, fullFolder.size()), fullFolder);
}

bool ArchivePath::IsFile(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool ArchivePath::IsFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool ArchivePath::CreateFolders(const std::wstring& folder, std::vector<std::wstring>* created)
{
    std::wstring path = folder;
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    if (path.empty() || IsFolder(path))
        return !path.empty();
    // A drive root or a share that does not exist cannot be made.
    std::wstring parent = FolderOf(path);
    if (parent.empty() || parent == path || (path.size() == 2 && path[1] == L':'))
        return false;
    if (!CreateFolders(parent, created))
        return false;
    if (!CreateDirectoryW(path.c_str(), nullptr))
        return IsFolder(path); // made meanwhile by someone else
    if (created != nullptr)
        created->push_back(path);
    return true;
}

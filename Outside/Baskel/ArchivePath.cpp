#include "ArchivePath.h"

#include <windows.h>

static_assert(ArchivePath::kMaxFilePath == MAX_PATH - 1, "a file path and its terminator");
static_assert(ArchivePath::kMaxTempFileFolder == MAX_PATH - 14, "a temporary name is 13 characters");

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

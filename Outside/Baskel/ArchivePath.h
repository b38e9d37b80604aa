// Path helpers of the packer, on wide-character paths so that names reach the file system unchanged:
// conversion from the system's ANSI texts, full paths (GetFullPathNameW), containment and relative
// names, and folder creation at every level.
#pragma once
#include <string>
#include <vector>

class ArchivePath
{
public:
    // An ANSI text of the system as a wide path.
    static std::wstring FromAnsi(const char* text);
    // The absolute, normalised form ("a\\.\\b\\\\c" becomes "a\\b\\c"); empty when it cannot be formed.
    static std::wstring FullPath(const std::wstring& path);
    // The path with one trailing backslash.
    static std::wstring AsFolder(const std::wstring& path);
    // The folder part of a file path, with its trailing backslash; empty when there is none.
    static std::wstring FolderOf(const std::wstring& path);
    // The name after the last separator.
    static std::wstring NameOf(const std::wstring& path);
    // Ordinal comparison without regard to case, as the file system compares names.
    static bool SameText(const std::wstring& a, const std::wstring& b);
    // True when the full path lies below the folder (a full path with its trailing backslash).
    static bool IsBelow(const std::wstring& fullPath, const std::wstring& fullFolder);
    static bool IsFile(const std::wstring& path);
    static bool IsFolder(const std::wstring& path);
    // Creates the folder and every missing level above it; the folders made are appended to created,
    // outermost first, so that a caller can take them away again.
    static bool CreateFolders(const std::wstring& folder, std::vector<std::wstring>* created);
};

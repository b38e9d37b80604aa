// Path helpers of the packer, on wide-character paths so that names reach the file system unchanged:
// conversion from the system's ANSI texts, full paths (GetFullPathNameW), containment and relative
// names, and the lengths the platform's calls take.
#pragma once
#include <string>

class ArchivePath
{
public:
    // The longest file path and folder path the platform's calls take without the long-path prefix; a
    // folder leaves room for an 8.3 name, as CreateDirectory asks.
    static constexpr size_t kMaxFilePath = 259;   // MAX_PATH - 1
    static constexpr size_t kMaxFolderPath = 247; // MAX_PATH - 12 - 1, without the terminator
    // GetTempFileName writes the folder and a 13-character name into a MAX_PATH buffer; a longer
    // folder would run past it.
    static constexpr size_t kMaxTempFileFolder = 246; // MAX_PATH - 14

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
};

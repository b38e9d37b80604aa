#include "FolderServices.h"

namespace
{
// One listing of a folder; the entries come in the order the file system gives them.
class FolderListing
{
public:
    explicit FolderListing(LPCSTR pattern) : m_find(FindFirstFileA(pattern, &m_entry)) {}
    ~FolderListing()
    {
        if (m_find != INVALID_HANDLE_VALUE)
            FindClose(m_find);
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool IsOpen() const { return m_find != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAA& Entry() const { return m_entry; }
    bool Next() { return FindNextFileA(m_find, &m_entry) != FALSE; }

    CString Name() const { return m_entry.cFileName; }
    DWORD Attributes() const { return m_entry.dwFileAttributes; }
    bool NameStartsWithDot() const { return m_entry.cFileName[0] == '.'; }
    bool IsDots() const { return Name() == "." || Name() == ".."; }
    bool IsLink() const { return (Attributes() & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
    bool IsFolder() const { return (Attributes() & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    // The tree walks take an entry marked only "system" or only "hidden" as not theirs, and descend
    // only into an entry marked only "directory".
    bool IsOnlySystemOrHidden() const
    {
        return Attributes() == FILE_ATTRIBUTE_SYSTEM || Attributes() == FILE_ATTRIBUTE_HIDDEN;
    }
    bool IsPlainFolder() const { return Attributes() == FILE_ATTRIBUTE_DIRECTORY; }
    uint64_t Size() const
    {
        return (static_cast<uint64_t>(m_entry.nFileSizeHigh) << 32) | m_entry.nFileSizeLow;
    }

private:
    WIN32_FIND_DATAA m_entry = {};
    HANDLE m_find;
};

bool EndsWithSeparator(const CString& path)
{
    int length = path.GetLength();
    return length > 0 && (path[length - 1] == '\\' || path[length - 1] == '/');
}

CString WithoutTrailingSeparator(CString path)
{
    while (EndsWithSeparator(path) && path.GetLength() > 1)
        path = path.Left(path.GetLength() - 1);
    return path;
}

CString Join(const CString& folder, const CString& name)
{
    return EndsWithSeparator(folder) ? folder + name : folder + "\\" + name;
}

// A working folder's own "*.tmp" files: the start's clean-up judges the folder by them.
constexpr char kWorkingFileEnding[] = ".tmp";

bool IsWorkingFileName(const CString& name)
{
    const int length = static_cast<int>(sizeof kWorkingFileEnding) - 1;
    return name.GetLength() > length && name.Right(length).CompareNoCase(kWorkingFileEnding) == 0;
}

// Deletes the files of the tree; with removeFolders the emptied folders go too. With keepWorkingFiles
// the folder's own "*.tmp" files stay (those of its sub-folders go).
void DeleteTreeEntries(const CString& folder, bool removeFolders, bool keepWorkingFiles = false)
{
    FolderListing entries(folder + "\\*");
    if (!entries.IsOpen())
        return;
    do
    {
        if (entries.NameStartsWithDot() || entries.IsOnlySystemOrHidden() || entries.IsLink())
            continue;
        CString path = folder + "\\" + entries.Name();
        if (entries.IsPlainFolder())
        {
            DeleteTreeEntries(path, removeFolders);
            if (removeFolders)
                RemoveDirectoryA(path);
        }
        else if (!keepWorkingFiles || !IsWorkingFileName(entries.Name()))
            DeleteFileA(path);
    } while (entries.Next());
}

// Whether the folder holds nothing but its own "*.tmp" files.
bool HoldsOnlyWorkingFiles(const CString& folder)
{
    FolderListing entries(folder + "\\*");
    if (!entries.IsOpen())
        return false;
    do
    {
        if (!entries.IsDots() && (entries.IsFolder() || !IsWorkingFileName(entries.Name())))
            return false;
    } while (entries.Next());
    return true;
}

bool IsLink(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool IsDiskFull(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

enum class CopyResult
{
    Copied,
    DestinationMissing,
    DiskFull,
};

// Copies the tree; a full disk stops the whole copy, any other failure only that entry.
CopyResult CopyTree(const CString& from, const CString& to)
{
    if (!FolderServices::IsFolder(to) && !FolderServices::CreateFolderPath(to))
        return CopyResult::DestinationMissing;
    FolderListing entries(Join(from, "*.*"));
    if (!entries.IsOpen())
        return CopyResult::Copied;
    do
    {
        if (entries.NameStartsWithDot() || entries.IsOnlySystemOrHidden() || entries.IsLink())
            continue;
        CString sourcePath = Join(from, entries.Name());
        CString destinationPath = Join(to, entries.Name());
        if (entries.IsPlainFolder())
        {
            if (CopyTree(sourcePath, destinationPath) == CopyResult::DiskFull)
                return CopyResult::DiskFull;
        }
        else if (!CopyFileA(sourcePath, destinationPath, FALSE) && IsDiskFull(GetLastError()))
            return CopyResult::DiskFull;
    } while (entries.Next());
    return CopyResult::Copied;
}

} // namespace

BOOL FolderServices::IsFolder(LPCSTR path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL FolderServices::PathExists(LPCSTR pattern)
{
    return FolderListing(pattern).IsOpen();
}

BOOL FolderServices::GetFileSize(LPCSTR path, uint32_t& size)
{
    FolderListing entries(path);
    if (!entries.IsOpen())
        return FALSE;
    size = entries.Entry().nFileSizeLow;
    return TRUE;
}

uint64_t FolderServices::GetFolderSize(LPCSTR folder, LPCSTR separator)
{
    FolderListing entries(CString(folder) + "*.*");
    if (!entries.IsOpen())
        return 0;
    uint64_t total = 0;
    do
    {
        if (entries.IsDots())
            continue;
        if (entries.IsFolder() && !entries.NameStartsWithDot())
        {
            if (!entries.IsLink())
                total += GetFolderSize(CString(folder) + entries.Name() + separator, separator);
        }
        else
            total += entries.Size();
    } while (entries.Next());
    return total;
}

BOOL FolderServices::CreateFolderPath(LPCSTR folder)
{
    CString path = WithoutTrailingSeparator(folder);
    if (path.IsEmpty() || IsFolder(path))
        return !path.IsEmpty();
    int parentEnd = path.ReverseFind('\\');
    if (parentEnd > 0 && !IsEmptyOrRoot(path.Left(parentEnd + 1)))
        CreateFolderPath(path.Left(parentEnd));
    return CreateDirectoryA(path, nullptr) || IsFolder(path);
}

BOOL FolderServices::DeleteFolder(LPCSTR folder)
{
    if (IsEmptyOrRoot(folder))
        return FALSE;
    CString path = WithoutTrailingSeparator(folder);
    if (IsLink(path))
        return RemoveDirectoryA(path) || DeleteFileA(path); // the link goes, what it points at stays
    if (!FolderListing(path + "\\*").IsOpen())
        return FALSE;
    // The folder's "*.tmp" files go last: a deletion that fails part-way (a file still held) keeps
    // them, so that the next start's clean-up still takes the folder as an abandoned working folder.
    DeleteTreeEntries(path, true, true);
    if (!HoldsOnlyWorkingFiles(path))
        return FALSE;
    DeleteTreeEntries(path, true);
    return RemoveDirectoryA(path);
}

BOOL FolderServices::DeleteTreeFiles(LPCSTR folder)
{
    if (IsEmptyOrRoot(folder))
        return FALSE;
    CString path = WithoutTrailingSeparator(folder);
    if (!IsLink(path))
        DeleteTreeEntries(path, false);
    return TRUE;
}

BOOL FolderServices::CopyFolder(LPCSTR source, LPCSTR destination)
{
    CString from(source);
    CString to(destination);
    if (from.IsEmpty() || to.IsEmpty())
        return FALSE;
    return CopyTree(from, to) == CopyResult::Copied;
}

BOOL FolderServices::IsEmptyOrRoot(LPCSTR path)
{
    CString text(path);
    text.Trim();
    text.Replace('/', '\\');
    while (EndsWithSeparator(text))
        text = text.Left(text.GetLength() - 1);
    if (text.IsEmpty())
        return TRUE;
    if (text.GetLength() == 2 && text[1] == ':')
        return TRUE;
    if (text.Left(2) == "\\\\")
    {
        // "\\server" or "\\server\share": nothing below the share.
        int share = text.Find('\\', 2);
        return share < 0 || text.Find('\\', share + 1) < 0;
    }
    return FALSE;
}

/*
 * Replaces a panel's "FILES" folder as a whole. SendFiles builds the next content in "FILES.new",
 * then Swap renames the current folder to "FILES.old" and the staged one into its place.
 * RecoverInterruptedSwap runs before that, because a leftover "FILES.old" may be the only complete
 * copy and would also block the first rename.
 */
#include "PanelTransfer.h"

#include <set>
#include <string>

#include "Contracts/DialogLoader/CommProgressRecord.h"

namespace
{
const char kFilesName[] = "FILES";
const char kStagingSuffix[] = ".new";
const char kReplacedSuffix[] = ".old";

DWORD AttributesOf(const CString& path)
{
    return GetFileAttributesA(path);
}

bool IsFolder(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

CString WithoutTrailingBackslash(const CString& path)
{
    CString result = path;
    while (result.GetLength() > 1 && result[result.GetLength() - 1] == '\\')
        result = result.Left(result.GetLength() - 1);
    return result;
}

CString NameOf(const CString& path)
{
    // Trimming first gives a folder path a name too: "C:\data\" yields "data" instead of an empty
    // string.
    CString trimmed = WithoutTrailingBackslash(path);
    return trimmed.Mid(trimmed.ReverseFind('\\') + 1);
}
} // namespace

PanelTransfer::PanelTransfer(const CString& panelFolder, HWND progressWindow)
    : m_panelFolder(panelFolder), m_progress(progressWindow)
{
}

CString PanelTransfer::FilesFolder() const
{
    return m_panelFolder + kFilesName;
}

BOOL PanelTransfer::SendFiles(const CStringArray& files, BOOL keepEarlier)
{
    if (files.GetSize() == 0)
        return FALSE;
    RecoverInterruptedSwap();
    CString staged = FilesFolder() + kStagingSuffix;
    RemoveTree(staged);
    // Staging starts as a copy of the current files when they are to be kept, otherwise as an
    // empty folder. Both ways create the folder anew and fail if the removal above left it behind.
    BOOL copied = keepEarlier && IsFolder(AttributesOf(FilesFolder())) ? CopyFolder(FilesFolder(), staged)
                                                                      : CreateDirectoryA(staged, nullptr);
    std::set<std::string> sent;
    for (int i = 0; copied && i < files.GetSize(); ++i)
    {
        CString name = NameOf(files[i]);
        CString upper = name;
        upper.MakeUpper();
        Report(PROGRESS_SET_STATUS, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
        // The order matters: the name is claimed, then a kept namesake is removed, then the file
        // is copied, since CopyPath does not overwrite. Names are compared in upper case because
        // Windows file names ignore case, so "a.csv" and "A.CSV" count as a repeat.
        copied = !name.IsEmpty() && sent.insert(static_cast<LPCSTR>(upper)).second &&
                 RemoveTree(staged + "\\" + name) && CopyPath(files[i], staged + "\\" + name);
        // Whole percent, rounded down: three files give 33, 66 and 100.
        Report(PROGRESS_SET_POSITION, (i + 1) * 100 / files.GetSize());
    }
    if (copied && Swap(staged))
        return TRUE;
    RemoveTree(staged);
    return FALSE;
}

// A name listed twice fails the copy rather than keep only one of the two files.
BOOL PanelTransfer::CopyPath(const CString& source, const CString& target)
{
    DWORD attributes = AttributesOf(source);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    if (IsFolder(attributes))
        return CopyFolder(WithoutTrailingBackslash(source), target);
    // TRUE makes CopyFileA fail when the target already exists.
    return CopyFileA(source, target, TRUE);
}

BOOL PanelTransfer::CopyFolder(const CString& source, const CString& target)
{
    if (!CreateDirectoryA(target, nullptr))
        return FALSE;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(source + "\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL copied = TRUE;
    do
    {
        CString name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        // The first failure ends the loop through its condition, and the search handle is still
        // closed below.
        copied = CopyPath(source + "\\" + name, target + "\\" + name);
    } while (copied && FindNextFileA(search, &found));
    FindClose(search);
    return copied;
}

BOOL PanelTransfer::Swap(const CString& staged)
{
    CString current = FilesFolder();
    CString replaced = current + kReplacedSuffix;
    BOOL hadFiles = IsFolder(AttributesOf(current));
    // MoveFileA does not replace an existing folder, so the current one has to be moved aside
    // before the staged one can take its name.
    if (hadFiles && !MoveFileA(current, replaced))
        return FALSE;
    if (!MoveFileA(staged, current))
    {
        if (hadFiles)
            MoveFileA(replaced, current);
        return FALSE;
    }
    // The new files are already in place, so a failed removal does not change the answer; the next
    // transfer's recovery tries again.
    if (hadFiles)
        RemoveTree(replaced);
    return TRUE;
}

// A swap cut short between its two moves left the complete earlier files under the replaced name.
void PanelTransfer::RecoverInterruptedSwap() const
{
    CString current = FilesFolder();
    CString replaced = current + kReplacedSuffix;
    if (!IsFolder(AttributesOf(replaced)))
        return;
    // With both folders present the swap had finished except for its cleanup, so the replaced
    // files are outdated. With only the replaced one, it is renamed back.
    if (IsFolder(AttributesOf(current)))
        RemoveTree(replaced);
    else
        MoveFileA(replaced, current);
}

BOOL PanelTransfer::RemoveTree(const CString& folder)
{
    CString path = WithoutTrailingBackslash(folder);
    DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return TRUE;
    if (!IsFolder(attributes))
    {
        // DeleteFileA refuses a read-only file, so the attributes are reset first.
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
        return DeleteFileA(path);
    }
    // A linked folder loses only the link, never what it points at.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return RemoveDirectoryA(path);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path + "\\*", &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            CString name = found.cFileName;
            if (name != "." && name != "..")
                RemoveTree(path + "\\" + name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Fails while the folder still holds something, so a child that could not be deleted shows in
    // this result although its own was not looked at.
    return RemoveDirectoryA(path);
}

void PanelTransfer::Report(WPARAM command, LPARAM value) const
{
    // The window may be closed during a transfer, hence the check on each report. SendMessageA
    // returns after the message is handled, so the name that SendFiles passes by pointer is still
    // alive.
    if (m_progress != nullptr && IsWindow(m_progress))
        SendMessageA(m_progress, WM_USER, command, value);
}

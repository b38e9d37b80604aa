/*
 * Copies the files that match a set of patterns into a subfolder, and later moves them back or
 * deletes the copies. Take records the folder, the patterns and the names found; Restore lists the
 * folder again with the same patterns and compares the two lists to tell old files from new ones.
 * The flag m_taken says whether there are copies to look after: cleanup and Restore do nothing
 * while it is false, so one Take serves at most one Restore.
 */
#include "Service/RebuildFileSnapshot.h"

#include <windows.h>

#include <algorithm>

namespace
{
const char kSnapshotFolder[] = "~Rebuild\\";

bool SameName(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}
} // namespace

RebuildFileSnapshot::~RebuildFileSnapshot()
{
    RemoveCopies();
}

CString RebuildFileSnapshot::FolderFor(const CString& folder)
{
    return folder + kSnapshotFolder;
}

// One name once, even where two patterns match it.
std::vector<CString> RebuildFileSnapshot::Matches() const
{
    std::vector<CString> names;
    for (const CString& pattern : m_patterns)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(m_folder + pattern, &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do
        {
            const CString name = found.cFileName;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                std::none_of(names.begin(), names.end(), [&](const CString& n) { return SameName(n, name); }))
                names.push_back(name);
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    return names;
}

bool RebuildFileSnapshot::Take(const CString& folder, const std::vector<CString>& patterns)
{
    // Runs before m_folder changes, because the cleanup finds the earlier snapshot through it.
    RemoveCopies();
    m_folder = folder;
    m_patterns = patterns;
    const CString copies = FolderFor(folder);
    // A snapshot an interrupted rebuild left behind is of no use now.
    m_taken = true;
    // RemoveCopies returns at once unless m_taken is set, hence the brief true; a folder left
    // standing would make CreateDirectoryA fail.
    RemoveCopies();
    m_taken = false;
    if (!::CreateDirectoryA(copies, nullptr))
        return false;
    // Set before the copying, so that RemoveCopies can clear a half-made snapshot when one copy
    // fails.
    m_taken = true;
    m_kept = Matches();
    for (const CString& name : m_kept)
        if (!::CopyFileA(m_folder + name, copies + name, FALSE))
        {
            RemoveCopies();
            return false;
        }
    return true;
}

bool RebuildFileSnapshot::Restore()
{
    if (!m_taken)
        return false;
    for (const CString& name : Matches())
        if (std::none_of(m_kept.begin(), m_kept.end(), [&](const CString& k) { return SameName(k, name); }))
            ::DeleteFileA(m_folder + name);
    bool restored = true;
    const CString copies = FolderFor(m_folder);
    for (const CString& name : m_kept)
        if (!::MoveFileExA(copies + name, m_folder + name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
            restored = false;
    // Clearing m_taken after a failure keeps the destructor from deleting the copies that remain.
    if (restored)
        RemoveCopies();
    else
        m_taken = false; // a copy that could not go back stays where the user can find it
    return restored;
}

void RebuildFileSnapshot::RemoveCopies()
{
    if (!m_taken)
        return;
    const CString copies = FolderFor(m_folder);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(copies + "*", &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                ::DeleteFileA(copies + found.cFileName);
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(copies);
    m_taken = false;
    m_kept.clear();
}

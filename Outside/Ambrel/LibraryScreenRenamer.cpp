#include "LibraryScreenRenamer.h"

#include <windows.h>

#include <vector>

namespace
{
// "<title> LSS 999" is the last name tried for one file.
constexpr int kLastAttempt = 999;

bool IsDirectory(const WIN32_FIND_DATAA& found)
{
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The names the pattern finds, taken before anything is renamed, so that a rename cannot move a file
// into or out of the listing while it runs.
std::vector<CString> NamesFound(const CString& pattern, bool directories)
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const CString name(found.cFileName);
        if (IsDirectory(found) == directories && name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}
} // namespace

LibraryScreenRenamer::LibraryScreenRenamer(const char* formerEnding, const char* ending)
    : m_formerEnding(formerEnding), m_ending(ending)
{
}

void LibraryScreenRenamer::RenameIn(const CString& folder) const
{
    if (m_formerEnding.IsEmpty())
        return;
    for (const CString& name : NamesFound(folder + "*." + m_formerEnding, false))
        if (HasFormerEnding(name))
            Rename(folder, name);
}

void LibraryScreenRenamer::RenameInSubfolders(const CString& folder) const
{
    for (const CString& name : NamesFound(folder + "*", true))
        RenameIn(folder + name + "\\");
}

// The file system's pattern also finds longer endings through their short names ("*.LSS" finds
// "a.LSSX"): only the ending itself counts, in any case.
bool LibraryScreenRenamer::HasFormerEnding(const CString& fileName) const
{
    const int dot = fileName.ReverseFind('.');
    return dot > 0 && fileName.Mid(dot + 1).CompareNoCase(m_formerEnding) == 0;
}

// Each name is tried by the rename itself, which never replaces a file: no other program can take the
// name between a look and the rename.
void LibraryScreenRenamer::Rename(const CString& folder, const CString& fileName) const
{
    const CString title = fileName.Left(fileName.ReverseFind('.'));
    for (int attempt = 0; attempt <= kLastAttempt; ++attempt)
    {
        if (::MoveFileA(folder + fileName, folder + Candidate(title, attempt) + "." + m_ending))
            return;
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return;
    }
}

CString LibraryScreenRenamer::Candidate(const CString& title, int attempt) const
{
    if (attempt == 0)
        return title;
    CString name = title + " " + m_formerEnding;
    if (attempt > 1)
    {
        CString number;
        number.Format(" %d", attempt);
        name += number;
    }
    return name;
}

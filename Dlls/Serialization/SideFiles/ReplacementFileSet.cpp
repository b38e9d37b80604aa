#include "SideFiles/ReplacementFileSet.h"

#include <windows.h>

#include "WholeFileWriter.h"

namespace
{
constexpr DWORD kMoveInPlace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

bool Exists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

ReplacementFileSet::~ReplacementFileSet()
{
    if (m_committed)
        return;
    for (const Replacement& file : m_files)
        ::DeleteFileA(file.side);
}

CString ReplacementFileSet::Add(const CString& path)
{
    Replacement file{path, path + ".new", path + ".replaced", false, false};
    ::DeleteFileA(file.side);
    m_files.push_back(file);
    return file.side;
}

// Every side file is on the disk before the first target changes. Each old target is copied aside
// before its side file takes its place (so the target is never missing); when one replacement
// fails, the files already replaced go back, and the set stays the old one whole. The last target
// needs no copy: once it is replaced no replacement is left to fail, and the move itself replaces the
// old file whole or not at all.
bool ReplacementFileSet::Commit()
{
    for (const Replacement& file : m_files)
        if (!WholeFileWriter::FlushFile(file.side))
            return false;
    for (size_t index = 0; index < m_files.size(); ++index)
        if (!Replace(m_files[index], index + 1 < m_files.size()))
        {
            RollBack();
            return false;
        }
    m_committed = true;
    for (const Replacement& file : m_files)
        ::DeleteFileA(file.kept);
    return true;
}

bool ReplacementFileSet::Replace(Replacement& file, bool keepOld)
{
    if (keepOld)
        ::DeleteFileA(file.kept);
    if (keepOld && Exists(file.target))
    {
        // A copy rather than a second link: another program holding the target would hold a link too,
        // and the link could not go again.
        if (!::CopyFileA(file.target, file.kept, FALSE))
            return false;
        file.oldKept = true;
    }
    file.replaced = ::MoveFileExA(file.side, file.target, kMoveInPlace) != FALSE;
    return file.replaced;
}

void ReplacementFileSet::RollBack()
{
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file)
    {
        if (file->replaced && file->oldKept)
            ::MoveFileExA(file->kept, file->target, kMoveInPlace);
        else if (file->replaced)
            ::DeleteFileA(file->target); // the old set had no such file
        else if (file->oldKept)
            ::DeleteFileA(file->kept);
        file->replaced = file->oldKept = false;
    }
}

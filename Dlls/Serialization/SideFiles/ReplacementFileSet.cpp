#include "SideFiles/ReplacementFileSet.h"

#include <windows.h>

ReplacementFileSet::~ReplacementFileSet()
{
    if (m_committed)
        return;
    for (const Replacement& file : m_files)
        ::DeleteFileA(file.side);
}

CString ReplacementFileSet::Add(const CString& path)
{
    Replacement file{path, path + ".new"};
    ::DeleteFileA(file.side);
    m_files.push_back(file);
    return file.side;
}

bool ReplacementFileSet::Commit()
{
    bool moved = true;
    for (const Replacement& file : m_files)
        moved = ::MoveFileExA(file.side, file.target, MOVEFILE_REPLACE_EXISTING) && moved;
    m_committed = true;
    for (const Replacement& file : m_files)
        ::DeleteFileA(file.side);
    return moved;
}

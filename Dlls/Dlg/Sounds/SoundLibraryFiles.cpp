/*
 * Carries out imports on disk at once and keeps notes to undo them, while new names that cannot be
 * given at once wait in m_newNames until Commit. Each note ties a new name to the file that now
 * holds its content, so a lookup by name goes through PathOf rather than straight to the folder. A
 * run ends with either Commit or Revert, and both clear the notes. Names are compared without
 * letter case, except where Rename asks whether anything changed.
 */
#include "Sounds/SoundLibraryFiles.h"

#include <windows.h>

#include "CFileFind.h"

namespace
{
bool SameName(const CString& first, const CString& second)
{
    return first.CompareNoCase(second) == 0;
}

bool IsListed(const std::vector<CString>& names, const CString& name)
{
    for (const CString& each : names)
        if (SameName(each, name))
            return true;
    return false;
}

bool FileExists(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

SoundLibraryFiles::NewName* SoundLibraryFiles::PendingTo(const CString& newName)
{
    for (NewName& pending : m_newNames)
        if (!pending.superseded && SameName(pending.newName, newName))
            return &pending;
    return nullptr;
}

// Superseded notes match too: their file must still be there for Revert, so an import may not
// overwrite it.
SoundLibraryFiles::NewName* SoundLibraryFiles::PendingFrom(const CString& originalName)
{
    for (NewName& pending : m_newNames)
        if (SameName(pending.currentFile, originalName))
            return &pending;
    return nullptr;
}

CString SoundLibraryFiles::PathOf(const CString& name) const
{
    for (const NewName& pending : m_newNames)
        if (!pending.superseded && SameName(pending.newName, name))
            return FullPath(pending.currentFile);
    return FullPath(name);
}

bool SoundLibraryFiles::Exists(const CString& name) const
{
    return FileExists(PathOf(name));
}

CString SoundLibraryFiles::FreeName(const CString& stem) const
{
    for (int index = 1;; ++index)
    {
        // With "bell.wav.~1" taken, the result is "bell.wav.~2". A directory of that name counts
        // as taken as well.
        CString name;
        name.Format("%s.~%d", static_cast<LPCSTR>(stem), index);
        if (::GetFileAttributesA(FullPath(name)) == INVALID_FILE_ATTRIBUTES)
            return name;
    }
}

// The name is made free for the import: a file that only waits for its new name moves aside under a
// name of its own, any other is kept aside for Cancel.
void SoundLibraryFiles::MakeRoomFor(const CString& name, Imported& imported)
{
    if (NewName* waiting = PendingFrom(name))
    {
        const CString aside = FreeName(name);
        if (::MoveFileA(FullPath(name), FullPath(aside)))
            waiting->currentFile = aside;
    }
    // The import now owns this name, so Commit must not move the renamed file over it.
    if (NewName* renamedHere = PendingTo(name))
        renamedHere->superseded = true;
    if (!FileExists(FullPath(name)))
        return;
    bool importedBefore = false;
    for (const Imported& earlier : m_imported)
        importedBefore = importedBefore || SameName(earlier.name, name);
    // A file this run imported itself needs no keeping: Cancel deletes it anyway.
    if (importedBefore)
        return;
    const CString aside = FreeName(name);
    if (::MoveFileA(FullPath(name), FullPath(aside)))
    {
        imported.keptAside = aside;
        imported.replacedName = name;
    }
}

bool SoundLibraryFiles::Import(const CString& sourcePath, const CString& name)
{
    if (m_folder.IsEmpty() || !FileExists(sourcePath))
        return false;
    ::CreateDirectoryA(m_folder, nullptr);
    Imported imported{name, CString(), CString()};
    MakeRoomFor(name, imported);
    if (!::CopyFileA(sourcePath, FullPath(name), FALSE))
    {
        if (!imported.keptAside.IsEmpty())
            ::MoveFileA(FullPath(imported.keptAside), FullPath(name));
        return false;
    }
    m_imported.push_back(imported);
    return true;
}

void SoundLibraryFiles::Rename(const CString& oldName, const CString& newName)
{
    if (oldName == newName)
        return;
    // A second rename changes the open note: a to b, then b to c, leaves one note from a to c,
    // with the original name still known to Revert.
    if (NewName* pending = PendingTo(oldName))
    {
        pending->newName = newName;
        return;
    }
    for (Imported& imported : m_imported)
        if (SameName(imported.name, oldName))
        {
            // An import of this run takes a free new name at once: Cancel removes it by that name.
            if (::MoveFileA(FullPath(oldName), FullPath(newName)))
            {
                imported.name = newName;
                return;
            }
            break;
        }
    // Either the file is not an import of this run or the move failed, so the change is only noted
    // and waits for Commit.
    m_newNames.push_back({newName, oldName, oldName, false});
}

bool SoundLibraryFiles::Export(const CString& name, const CString& targetFolder) const
{
    CString target = targetFolder;
    if (!target.IsEmpty() && target[target.GetLength() - 1] != '\\')
        target += "\\";
    return ::CopyFileA(PathOf(name), target + name, FALSE) != FALSE;
}

std::vector<CString> SoundLibraryFiles::ImportedNames() const
{
    std::vector<CString> names;
    for (const Imported& imported : m_imported)
        names.push_back(imported.name);
    return names;
}

void SoundLibraryFiles::Commit(const std::vector<CString>& namesInUse)
{
    // Through names of their own first, so that two files may swap their names.
    std::vector<std::pair<CString, CString>> moving;
    for (const NewName& pending : m_newNames)
    {
        if (pending.superseded)
            continue;
        // For a to b and b to a, the first file waits as b.~1 and the second as a.~1, so neither
        // overwrites the other.
        const CString aside = FreeName(pending.newName);
        if (::MoveFileA(FullPath(pending.currentFile), FullPath(aside)))
            moving.emplace_back(aside, pending.newName);
    }
    for (const auto& move : moving)
        ::MoveFileExA(FullPath(move.first), FullPath(move.second), MOVEFILE_REPLACE_EXISTING);
    m_newNames.clear();
    m_imported.clear();
    // Without a folder the pattern would be a bare "*.*", and the sweep would delete files in the
    // current directory.
    if (m_folder.IsEmpty())
        return;
    CFileFind finder;
    // Names are gathered first and deleted after the search is closed, so the folder does not
    // change during the search.
    std::vector<CString> orphans;
    for (BOOL more = finder.FindFile(FullPath("*.*")); more;)
    {
        // FindNextFile returns 0 for the last file while its data is still valid, so the body must
        // run for that file too.
        more = finder.FindNextFile();
        if (!finder.IsDirectory() && !finder.IsDots() && !IsListed(namesInUse, finder.GetFileName()))
            orphans.push_back(finder.GetFileName());
    }
    finder.Close();
    for (const CString& orphan : orphans)
        ::DeleteFileA(FullPath(orphan));
}

void SoundLibraryFiles::Revert()
{
    // Newest first. Import a over an old a, rename the import to b, then import a again: the
    // second a must be gone before the old a can come back, since MoveFileA does not replace a
    // file.
    for (auto imported = m_imported.rbegin(); imported != m_imported.rend(); ++imported)
    {
        ::DeleteFileA(FullPath(imported->name));
        if (!imported->keptAside.IsEmpty())
            ::MoveFileA(FullPath(imported->keptAside), FullPath(imported->replacedName));
    }
    // This comes after the imports are deleted, since one of them may hold the original name.
    for (const NewName& pending : m_newNames)
        if (pending.currentFile != pending.originalName)
            ::MoveFileA(FullPath(pending.currentFile), FullPath(pending.originalName));
    m_imported.clear();
    m_newNames.clear();
}

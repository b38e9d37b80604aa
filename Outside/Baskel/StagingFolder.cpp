/*
 * Collects unpacked files in a private folder and then moves them into the target as one step that
 * can be undone. The caller runs Create, then AddFolder or AddFile for the entries, writing each
 * file to the path it is given, and at last Place. Every folder made and every move done is
 * recorded in order, and undoing walks those records backwards. The destructor does the cleaning
 * up, so a caller may simply return at the first failure.
 */
#include "StagingFolder.h"

#include <windows.h>
#include <algorithm>

#include "ArchivePath.h"

namespace
{
const wchar_t kNewFolder[] = L"new\\";
const wchar_t kOldFolder[] = L"old\\";
const size_t kRootNameLength = 9; // "~bskXXXX\"
const int kRootAttempts = 4096;

// Writes the low 16 bits as four hex digits: 0x12AB gives "~bsk12AB\". Higher bits are dropped, so
// counting on past 0xFFFF starts again at 0000.
std::wstring RootName(unsigned value)
{
    std::wstring name = L"~bsk";
    for (int shift = 12; shift >= 0; shift -= 4)
        name += L"0123456789ABCDEF"[(value >> shift) & 0xF];
    return name + L'\\';
}

std::wstring WithoutSeparator(const std::wstring& folder)
{
    std::wstring path = folder;
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

// The folder part of a relative file name, without a closing backslash.
std::wstring RelativeFolderOf(const std::wstring& relative)
{
    return WithoutSeparator(ArchivePath::FolderOf(relative));
}
} // namespace

// For "D:\Data\Out\" the parent is "D:\Data\". The parent is computed from m_target, which must
// therefore stay declared before m_parent.
StagingFolder::StagingFolder(const std::wstring& target)
    : m_target(ArchivePath::AsFolder(target)), m_parent(ArchivePath::FolderOf(WithoutSeparator(m_target)))
{
    // A drive root has no folder beside it; its private folder goes inside.
    if (m_parent.empty())
        m_parent = m_target;
}

StagingFolder::~StagingFolder()
{
    // The moves are undone first, so that the new files are back in the private folder when
    // RemoveStaging deletes them.
    if (!m_placed)
        TakeBack();
    // The private folder must go before the folders made for the target, because it may lie inside
    // one of them and RemoveDirectoryW takes only empty folders. For the same reason a folder that
    // holds anything else stays.
    RemoveStaging();
    if (!m_placed)
        for (auto folder = m_madeForTarget.rbegin(); folder != m_madeForTarget.rend(); ++folder)
            RemoveDirectoryW(folder->c_str());
}

size_t StagingFolder::LongestPrefix() const
{
    // For "D:\Data\Out\" the target has 12 characters and the private path 8 + 9 + 4 = 21, so 21
    // is answered. The "old\" folder gives the same length as "new\".
    return std::max(m_target.size(), m_parent.size() + kRootNameLength + wcslen(kNewFolder));
}

bool StagingFolder::Create()
{
    // The missing levels above the target, found from the inside out and made from the outside in.
    std::vector<std::wstring> missing;
    // Climbs until a folder exists; an existing parent leaves the list empty.
    for (std::wstring folder = WithoutSeparator(m_parent); !ArchivePath::IsFolder(folder);
         folder = WithoutSeparator(ArchivePath::FolderOf(folder)))
    {
        if (folder.empty() || (folder.size() == 2 && folder[1] == L':'))
            return false; // a drive or a share that is not there
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
        if (!MakeFolder(*folder, m_madeForTarget))
            return false;

    // Mixing in the process id makes two processes that start together unlikely to try the same
    // names.
    unsigned start = GetTickCount() ^ GetCurrentProcessId();
    for (int attempt = 0; attempt < kRootAttempts && m_root.empty(); ++attempt)
    {
        std::wstring root = m_parent + RootName(start + attempt);
        // CreateDirectoryW fails on a name that exists, so success proves that the folder is new
        // and belongs to this object. Only a taken name is worth another attempt; any other error
        // would meet the next name too.
        if (CreateDirectoryW(root.c_str(), nullptr))
            m_root = root;
        else if (GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    if (m_root.empty())
        return false;
    // Recorded before its subfolders, so that the backward walk removes it last.
    m_privateFolders.push_back(m_root);
    return MakeFolder(m_root + kNewFolder, m_privateFolders) &&
           MakeFolder(m_root + kOldFolder, m_privateFolders);
}

// Only a folder created by this call is recorded, so cleaning up leaves folders that were there
// before. An existing folder counts as success; a file of that name does not.
bool StagingFolder::MakeFolder(const std::wstring& path, std::vector<std::wstring>& made)
{
    std::wstring folder = WithoutSeparator(path);
    if (CreateDirectoryW(folder.c_str(), nullptr))
    {
        made.push_back(folder);
        return true;
    }
    return ArchivePath::IsFolder(folder);
}

// One folder a level, each made once: the cost of a name is linear in its depth.
bool StagingFolder::MakeLevels(const std::wstring& root, const std::wstring& relative,
                               std::set<std::wstring>& known, std::vector<std::wstring>* added)
{
    // For "a\b\c" the levels are "a", "a\b" and "a\b\c"; the last comes when find answers npos and
    // substr takes the whole text. An empty name makes nothing and succeeds.
    for (size_t end = relative.find(L'\\');; end = relative.find(L'\\', end + 1))
    {
        std::wstring level = relative.substr(0, end);
        if (!level.empty() && known.insert(level).second)
        {
            if (!MakeFolder(root + level, m_privateFolders))
                return false;
            if (added != nullptr)
                added->push_back(level);
        }
        if (end == std::wstring::npos)
            return true;
    }
}

bool StagingFolder::AddFolder(const std::wstring& relative)
{
    return !m_root.empty() && MakeLevels(m_root + kNewFolder, relative, m_stagedFolders, &m_folderOrder);
}

bool StagingFolder::AddFile(const std::wstring& relative, std::wstring& stagedPath)
{
    if (m_root.empty() ||
        !MakeLevels(m_root + kNewFolder, RelativeFolderOf(relative), m_stagedFolders, &m_folderOrder))
        return false;
    stagedPath = m_root + kNewFolder + relative;
    // This looks at the disk, so the caller must create the file at stagedPath before it adds the
    // next one; otherwise a repeated name would not be noticed.
    if (ArchivePath::IsFolder(stagedPath))
        return false; // a folder entry of the same name
    // A name listed twice is placed once, with the later entry's bytes.
    if (!ArchivePath::IsFile(stagedPath))
        m_fileOrder.push_back(relative);
    return true;
}

// Everything that would stop a move is looked at before the first one.
bool StagingFolder::CanPlace() const
{
    if (ArchivePath::IsFile(WithoutSeparator(m_target)))
        return false;
    for (const std::wstring& folder : m_folderOrder)
        if (ArchivePath::IsFile(m_target + folder))
            return false;
    for (const std::wstring& file : m_fileOrder)
    {
        // A name that does not exist yet is no obstacle. A folder in the file's place or a
        // read-only file refuses the whole placement while nothing has been moved.
        DWORD attributes = GetFileAttributesW((m_target + file).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
            return false;
    }
    return true;
}

bool StagingFolder::Place()
{
    if (m_root.empty() || m_placed || !CanPlace())
        return false;
    // Folders go first because a move does not create the folder it moves into; m_folderOrder
    // lists parents before their children.
    bool ok = MakeFolder(m_target, m_madeForTarget);
    for (size_t index = 0; ok && index < m_folderOrder.size(); ++index)
        ok = PlaceFolder(m_folderOrder[index]);
    for (size_t index = 0; ok && index < m_fileOrder.size(); ++index)
        ok = PlaceFile(m_fileOrder[index]);
    if (!ok)
    {
        // Only the moves are undone here; folders made for the target stay until the destructor
        // runs.
        TakeBack();
        return false;
    }
    m_placed = true;
    return true;
}

bool StagingFolder::PlaceFolder(const std::wstring& relative)
{
    return MakeFolder(m_target + relative, m_madeForTarget);
}

bool StagingFolder::PlaceFile(const std::wstring& relative)
{
    // The old file has to leave its name first, since MoveAndRecord does not replace an existing
    // file. Its copy keeps the same relative path below "old\", so equal names from different
    // folders do not collide.
    std::wstring target = m_target + relative;
    if (ArchivePath::IsFile(target))
    {
        std::wstring aside = m_root + kOldFolder;
        if (!MakeLevels(aside, RelativeFolderOf(relative), m_setAsideFolders, nullptr) ||
            !MoveAndRecord(target, aside + relative))
            return false;
    }
    return MoveAndRecord(m_root + kNewFolder + relative, target);
}

bool StagingFolder::MoveAndRecord(const std::wstring& from, const std::wstring& to)
{
    // With flags 0 the call fails when the destination exists, and it does not fall back to
    // copying between volumes.
    if (!MoveFileExW(from.c_str(), to.c_str(), 0))
        return false;
    // Recorded only after the move succeeded, so TakeBack reverses just what happened.
    m_moves.push_back(Move{from, to});
    return true;
}

void StagingFolder::TakeBack()
{
    // Backwards, because a replaced file has two moves: old file aside, then new file in. The new
    // one must free the name before the old one can return.
    for (auto move = m_moves.rbegin(); move != m_moves.rend(); ++move)
        MoveFileExW(move->to.c_str(), move->from.c_str(), 0);
    // An empty list turns the destructor's second call into a no-op.
    m_moves.clear();
}

void StagingFolder::RemoveStaging()
{
    if (m_root.empty())
        return;
    for (const std::wstring& file : m_fileOrder)
    {
        // After a successful placement the file is no longer here and this call fails without
        // effect.
        DeleteFileW((m_root + kNewFolder + file).c_str());
        // The replaced files go only once the new ones are in place; a copy that could not be moved
        // back stays here rather than being lost.
        if (m_placed)
            DeleteFileW((m_root + kOldFolder + file).c_str());
    }
    // Innermost folders first. If a set-aside file remains, its folders and the root are not empty
    // and so stay with it.
    for (auto folder = m_privateFolders.rbegin(); folder != m_privateFolders.rend(); ++folder)
        RemoveDirectoryW(folder->c_str());
}

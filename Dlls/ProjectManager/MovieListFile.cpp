/*
 * Moves the movie entries of the settings to and from a text file in the project folder. Load
 * picks a file, reads it into one string, cuts that after the last line end, splits it and numbers
 * the names it accepts. Save composes the text and swaps it in through a side file. Both leave
 * everything alone when the series table names no list file. File names are appended to the folder
 * without a separator in between.
 */
#include "MovieListFile.h"

#include <windows.h>

#include "HubTextSplit.h"
#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "MovieListText.h"
#include "PlainFileName.h"
#include "SlotTable.h"

namespace
{
// More than any list the series allows; a larger file is read only this far.
constexpr DWORD kLargestListFile = 1u << 20;

bool FileExists(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

// Only a reference to the series table is kept, so the table must outlive this object; the folder
// text is copied.
MovieListFile::MovieListFile(const ProjectManagerSeries& series, const CString& projectFolder)
    : m_series(series), m_folder(projectFolder)
{
}

BOOL MovieListFile::ReadText(const CString& path, CString& text) const
{
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD size = ::GetFileSize(file, nullptr);
    // A size that cannot be determined is treated as the largest one; ReadFile then tells how many
    // bytes there really were.
    if (size == INVALID_FILE_SIZE || size > kLargestListFile)
        size = kLargestListFile;
    CString buffer;
    char* data = buffer.GetBuffer(static_cast<int>(size) + 1);
    DWORD read = 0;
    BOOL ok = ::ReadFile(file, data, size, &read, nullptr);
    // The buffer was requested one byte larger than size to leave room for this terminator. A
    // failed read ends in an empty text.
    data[ok ? read : 0] = '\0';
    buffer.ReleaseBuffer(ok ? static_cast<int>(read) : 0);
    ::CloseHandle(file);
    text = buffer;
    return ok;
}

BOOL MovieListFile::AcceptsName(const CString& name) const
{
    // The panel's own paths ("A:\MOVIE\intro.mp4") never become paths of this computer.
    return name.GetLength() <= m_series.movieNameLimit &&
           (IsPlainFileName(name) || MovieListText::CheckLine(name) == 0);
}

void MovieListFile::Load(SizeLimitsSetting& settings) const
{
    if (m_series.movieListFile == nullptr || m_series.movieListFile[0] == '\0')
        return;
    CString path = m_folder + m_series.movieListFile;
    if (!FileExists(path))
        path = m_folder + m_series.playListFile;
    CString text;
    if (!FileExists(path) || !ReadText(path, text))
        return;
    // What follows the last line feed counts as an unfinished line: "a.mp4\r\nb.mp" yields a.mp4
    // alone.
    int lastLineEnd = text.ReverseFind('\n');
    if (lastLineEnd < 0)
        return;
    CStringArray lines;
    HubTextSplit::Split(text.Left(lastLineEnd + 1), "\r\n", true, lines);
    // Entries are gathered apart from the settings, so a file without one acceptable name does not
    // wipe the existing list.
    CArray<SizeLimitEntry, const SizeLimitEntry&> entries;
    for (int i = 0; i < lines.GetSize() && entries.GetSize() < m_series.movieListLimit; ++i)
    {
        if (!AcceptsName(lines[i]))
            continue;
        SizeLimitEntry entry;
        // Numbers follow the accepted names, not the file's lines: if the second of three lines is
        // refused, the third becomes entry 2.
        entry.m_Number = static_cast<int32_t>(entries.GetSize() + 1);
        entry.m_FileName = lines[i];
        entries.Add(entry);
    }
    if (entries.GetSize() > 0)
        settings.m_Entries.Copy(entries);
}

void MovieListFile::EnsureMovieFolder() const
{
    CString folder = m_folder + m_series.movieFolder;
    // If the request goes unanswered this stays 0 and creation is tried, which does no harm to a
    // folder that already exists.
    int32_t exists = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, reinterpret_cast<WPARAM>(&folder),
               reinterpret_cast<LPARAM>(&exists));
    if (exists == 0)
        ::CreateDirectoryA(folder, nullptr);
}

// The new list goes to a side file first, so that a failed write leaves the old list in place.
BOOL MovieListFile::Save(const SizeLimitsSetting& settings) const
{
    if (m_series.movieListFile == nullptr || m_series.movieListFile[0] == '\0')
        return TRUE;
    CString path = m_folder + m_series.movieListFile;
    if (settings.m_Entries.GetSize() == 0)
    {
        ::DeleteFileA(path);
        return TRUE;
    }
    EnsureMovieFolder();
    CString text = MovieListText::Compose(settings.m_Entries);
    CString sidePath = path + ".new";
    HANDLE file = ::CreateFileA(sidePath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD written = 0;
    // A write that stops short counts as a failure too, so a truncated list never replaces the old
    // one.
    BOOL ok = ::WriteFile(file, static_cast<const char*>(text), static_cast<DWORD>(text.GetLength()),
                          &written, nullptr) &&
              written == static_cast<DWORD>(text.GetLength());
    // CloseHandle stands on the left so that it runs even after a failed write. The handle must be
    // closed before the move, because it was opened without delete sharing.
    ok = ::CloseHandle(file) && ok;
    if (ok)
        ok = ::MoveFileExA(sidePath, path, MOVEFILE_REPLACE_EXISTING);
    if (!ok)
        ::DeleteFileA(sidePath);
    return ok;
}

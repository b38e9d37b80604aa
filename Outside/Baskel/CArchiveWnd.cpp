/*
 * Turns four window messages into calls of ArchivePacker. Each handler passes its LPARAM and a
 * small lambda to Answer, which checks the pointer, runs the lambda on the record and turns its
 * result into 1 or 0. The handlers differ in where the record holds the archive and the folder,
 * and in whether a missing file is skipped or fails the request. No state is kept between
 * requests.
 */
#include "CArchiveWnd.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Contracts/Archive/ArchiveMessages.h"
#include "ArchivePacker.h"
#include "Contracts/Archive/FileListRecord.h"
#include "SlotTable.h"


namespace
{
// Copies count items starting at first; a count of 0 gives an empty list.
std::vector<std::string> ListOf(const FileListRecord& record, int first, int count)
{
    std::vector<std::string> files;
    for (int index = first; index < first + count; ++index)
        files.push_back(static_cast<LPCSTR>(record.m_Files[index]));
    return files;
}

std::string Text(const CString& text)
{
    return static_cast<LPCSTR>(text);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CArchiveWnd, CComponentWnd)
    ON_MESSAGE(WM_ARCHIVE_PACK_LIST, OnPackList)
    ON_MESSAGE(WM_ARCHIVE_UNPACK_TO_FOLDER, OnUnpackToFolder)
    ON_MESSAGE(WM_ARCHIVE_PACK, OnPack)
    ON_MESSAGE(WM_ARCHIVE_EXTRACT, OnExtract)
END_MESSAGE_MAP()
// clang-format on

int CArchiveWnd::Initialize()
{
    // A repeated call reports success and leaves the existing window alone.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_ARCHIVE);
}

template <class Work> LRESULT CArchiveWnd::Answer(LPARAM lParam, Work work)
{
    auto* record = reinterpret_cast<const FileListRecord*>(lParam);
    if (record == nullptr)
        return 0;
    // The work builds strings and vectors, which may throw; the caller then sees the same 0 as for
    // any other failure.
    try
    {
        return work(*record) ? 1 : 0;
    }
    catch (...)
    {
        return 0; // nothing may leave the window procedure
    }
}

// The tag files of the serializer: the files to pack, then the archive. Stations without a file are
// listed all the same, so a missing file is left out.
LRESULT CArchiveWnd::OnPackList(WPARAM, LPARAM lParam)
{
    return Answer(lParam,
                  [](const FileListRecord& record)
                  {
                      // The last item names the archive: of 4 items, 0 to 2 are packed into item
                      // 3. An empty record is refused first, since index count - 1 would be -1.
                      int count = record.m_Files.GetSize();
                      return count > 0 &&
                             ArchivePacker::Pack(ListOf(record, 0, count - 1),
                                                 Text(record.m_Files[count - 1]), Text(record.m_BaseFolder),
                                                 ArchivePacker::MissingFile::IsSkipped);
                  });
}

LRESULT CArchiveWnd::OnUnpackToFolder(WPARAM, LPARAM lParam)
{
    return Answer(lParam,
                  [](const FileListRecord& record)
                  {
                      // Both items must be there before they are read; further ones are ignored.
                      return record.m_Files.GetSize() >= 2 &&
                             ArchivePacker::Unpack(Text(record.m_Files[0]), Text(record.m_Files[1]));
                  });
}

// A project folder or a transfer folder, listed file by file just before: every file must go in.
LRESULT CArchiveWnd::OnPack(WPARAM, LPARAM lParam)
{
    return Answer(lParam,
                  [](const FileListRecord& record)
                  {
                      // The archive's name comes from m_Target here, so the whole list is files to
                      // pack.
                      return ArchivePacker::Pack(ListOf(record, 0, record.m_Files.GetSize()),
                                                 Text(record.m_Target), Text(record.m_BaseFolder),
                                                 ArchivePacker::MissingFile::Fails);
                  });
}

LRESULT CArchiveWnd::OnExtract(WPARAM, LPARAM lParam)
{
    return Answer(lParam,
                  [](const FileListRecord& record)
                  {
                      // Only item 0, the archive, is read from the list; the folder to unpack into
                      // is m_Target.
                      return record.m_Files.GetSize() >= 1 &&
                             ArchivePacker::Unpack(Text(record.m_Files[0]), Text(record.m_Target));
                  });
}

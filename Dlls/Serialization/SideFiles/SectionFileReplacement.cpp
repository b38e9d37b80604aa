/*
 * Builds a data file's new content in a ".new" file next to it, portion by portion, and moves it
 * into place on commit. Any leftover ".new" file is deleted before the table is loaded, so a write
 * starts empty.
 */
#include "SideFiles/SectionFileReplacement.h"

#include "CFileException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"
#include "WholeFileWriter.h"

namespace
{
constexpr int32_t kScrambled = 1;
}

SectionFileReplacement::SectionFileReplacement(const CString& path, LPCSTR section)
    : m_path(path), m_writtenPath(path + ".new"),
      m_file(std::make_unique<CIniFile>(m_writtenPath, section, kScrambled))
{
    ::DeleteFileA(m_writtenPath);
    m_file->SetWholeFileMode(TRUE);
    m_open = m_file->LoadWholeFile(TRUE) != FALSE;
}

SectionFileReplacement::~SectionFileReplacement()
{
    m_file.reset();
    if (!m_committed)
        ::DeleteFileA(m_writtenPath);
}

void SectionFileReplacement::SavePortion()
{
    m_file->SaveWholeFile();
}

BOOL SectionFileReplacement::Commit()
{
    m_file->SaveWholeFile();
    // The table object is released before the move, so that it no longer has a hold on the file.
    // If the move fails, m_committed stays false and the destructor deletes the copy.
    m_file.reset();
    m_committed = WholeFileWriter::CommitWritten(m_writtenPath, m_path);
    return m_committed ? TRUE : FALSE;
}

void SectionFileReplacement::ReportWriteError(const CException& error)
{
    const auto* fileError = dynamic_cast<const CFileException*>(&error);
    if (fileError != nullptr && fileError->m_cause == CFileException::diskFull)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
        return;
    }
    error.ReportError(MB_OK | MB_ICONERROR);
}

#include "Documents/CScreenFileReplacement.h"

#include "CFileException.h"

CScreenFileReplacement::CScreenFileReplacement(const CString& path, Placement placement)
    : m_path(path), m_writtenPath(placement == Placement::Beside ? path + ".new" : path), m_placement(placement)
{
    UINT mode = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;
    if (placement == Placement::InPlace)
    {
        // Opened ahead of the write, the old file must stay whole should the save refuse before it.
        m_existed = GetFileAttributesA(m_path) != INVALID_FILE_ATTRIBUTES;
        mode |= CFile::modeNoTruncate;
    }
    CFileException error;
    if (!m_file.Open(m_writtenPath, mode, &error))
        CFileException::ThrowOsError(error.m_lOsError, m_path);
}

CScreenFileReplacement::~CScreenFileReplacement()
{
    if (m_committed)
        return;
    const bool remove = RemovesUncommitted();
    m_file.Abort();
    if (remove)
        DeleteFileA(m_writtenPath);
}

bool CScreenFileReplacement::RemovesUncommitted() const
{
    return m_placement == Placement::Beside || !m_existed || m_writing;
}

void CScreenFileReplacement::Commit()
{
    if (m_placement == Placement::InPlace)
    {
        // The old file's bytes past the new end go.
        m_file.SetLength(m_file.GetPosition());
        m_file.Close();
        m_committed = true;
        return;
    }
    // On the disk before it takes the old file's place, so that a crash leaves one of the two whole.
    m_file.Flush();
    m_file.Close();
    if (!MoveFileExA(m_writtenPath, m_path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_path);
    m_committed = true;
}

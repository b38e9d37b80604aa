#include "Documents/CScreenFileReplacement.h"

#include "CFileException.h"

CScreenFileReplacement::CScreenFileReplacement(const CString& path, Placement placement)
    : m_path(path), m_writtenPath(placement == Placement::Beside ? path + ".new" : path), m_placement(placement)
{
    CFileException error;
    if (!m_file.Open(m_writtenPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
        CFileException::ThrowOsError(error.m_lOsError, m_path);
}

CScreenFileReplacement::~CScreenFileReplacement()
{
    if (m_committed)
        return;
    m_file.Abort();
    DeleteFileA(m_writtenPath);
}

void CScreenFileReplacement::Commit()
{
    if (m_placement == Placement::InPlace)
    {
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

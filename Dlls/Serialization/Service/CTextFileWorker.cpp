/*
 * Moves text between the caller's string and a file, whole in either direction. Reading takes the
 * file into a buffer and rebuilds it line by line, so the caller's string changes only after a
 * complete read. Writing asks the free-space function first and passes the text on only when it
 * fits.
 */
#include "Service/CTextFileWorker.h"

#include "SideFiles/SystemFreeSpaceQuery.h"

#include "CFile.h"
#include "CFileException.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "WholeFileWriter.h"
#include "UiText.h"

namespace
{
void ShowMessage(UINT textNumber, const CString& argument)
{
    AfxMessageBox(MessageBoxText(textNumber, &argument), MB_OK | MB_ICONERROR);
}

// The root of the path's drive ("C:\"), or its folder when it has no drive letter.
// The file's lines, each without its line end, joined with CR LF.
CString JoinedLines(const char* bytes, int length)
{
    CString joined;
    int start = 0;
    // A line feed at the end of the file opens no further line: "a\nb\n" gives "a", CR LF, "b" and
    // nothing after it.
    while (start < length)
    {
        int end = start;
        while (end < length && bytes[end] != '\n')
            ++end;
        // The test end > start keeps the look-back inside the current line; an empty first line
        // would otherwise read the byte before the buffer.
        int lineEnd = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        if (start > 0)
            joined += "\r\n";
        joined += CString(bytes + start, lineEnd - start);
        start = end + 1;
    }
    return joined;
}
} // namespace

CTextFileWorker::CTextFileWorker(CString& text, const CString& path, FreeSpaceQuery freeSpace)
    : m_text(text), m_path(path), m_freeSpace(freeSpace)
{
}

uint64_t CTextFileWorker::FreeBytesAt(const CString& path)
{
    return SystemFreeSpaceQuery::Instance().FreeBytesAt(path);
}

LRESULT CTextFileWorker::Read()
{
    CFile file;
    CFileException error;
    if (!file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite, &error))
    {
        // Other causes, such as a sharing conflict, return 0 without a message.
        if (error.m_cause == CFileException::fileNotFound || error.m_cause == CFileException::badPath)
            ShowMessage(TXT_MSG_SER_FILE_MISSING, m_path);
        return 0;
    }
    const DWORD size = file.GetLength();
    CString bytes;
    char* buffer = bytes.GetBufferSetLength(static_cast<int>(size));
    const UINT read = file.Read(buffer, static_cast<UINT>(size));
    bytes.ReleaseBuffer(static_cast<int>(read));
    file.Close();
    if (read != size)
        return 0;
    m_text = JoinedLines(bytes, bytes.GetLength());
    return 1;
}

LRESULT CTextFileWorker::Write()
{
    // One byte more than the text is asked for: 10 characters need 11 free bytes, and an empty
    // text still needs one.
    m_neededBytes = static_cast<uint32_t>(m_text.GetLength()) + 1;
    if (m_freeSpace(m_path) < m_neededBytes)
    {
        ShowMessage(TXT_MSG_SER_SIDE_FILE_DISK_FULL, CString());
        return SER_DISK_FULL;
    }
    return WholeFileWriter::Write(m_path, static_cast<LPCSTR>(m_text),
                                  static_cast<uint32_t>(m_text.GetLength()))
               ? 1
               : 0;
}

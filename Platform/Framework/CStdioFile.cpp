/*
 * Puts a CRT stream on top of the handle that CFile opens, and sends reading, writing and seeking
 * through the stream's buffer. Open turns the handle into a descriptor and the descriptor into a
 * stream; from then on fclose closes all three, which is why Close and Abort only reset m_hFile.
 * Stream failures end in ThrowStreamError, which builds the exception from the run time's last
 * system error.
 */
#include "CStdioFile.h"
#include <fcntl.h>
#include <io.h>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_pStream(nullptr)
{
    // Open reports failure by its result; the details it leaves here become the exception.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream != nullptr)
        Abort();
}

// CFile::Open does the sharing, creation and error reporting; the stream then takes the handle over.
BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_pStream != nullptr)
        Abort();
    if (!CFile::Open(lpszFileName, nOpenFlags & ~UINT(typeText | typeBinary), pError))
        return FALSE;

    bool binary = (nOpenFlags & typeBinary) != 0;
    int descriptorFlags = binary ? _O_BINARY : _O_TEXT;
    std::string mode;
    // The low two bits hold the access mode; read-only is the default case.
    switch (nOpenFlags & 3)
    {
    case modeWrite:
        mode = "w";
        break;
    case modeReadWrite:
        mode = "r+";
        break;
    default:
        mode = "r";
        descriptorFlags |= _O_RDONLY;
        break;
    }
    mode += binary ? "b" : "t";

    int descriptor = _open_osfhandle(intptr_t(m_hFile), descriptorFlags);
    m_pStream = descriptor == -1 ? nullptr : _fdopen(descriptor, mode.c_str());
    if (m_pStream != nullptr)
        return TRUE;

    // Once _open_osfhandle succeeds the descriptor owns the handle, so exactly one of the two is
    // closed here.
    if (descriptor != -1)
        _close(descriptor); // closes the handle too
    else
        CloseHandle(m_hFile);
    // Marks the handle as gone, so that nothing closes it a second time.
    m_hFile = INVALID_HANDLE_VALUE;
    if (pError != nullptr)
    {
        pError->m_cause = CFileException::tooManyOpenFiles;
        pError->m_lOsError = -1;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

void CStdioFile::ThrowStreamError() const
{
    // With no system error recorded the cause is generic and the system code -1.
    LONG osError = LONG(_doserrno);
    int cause = osError != 0 ? CFileException::OsErrorToException(osError) : CFileException::genericException;
    AfxThrowFileException(cause, osError != 0 ? osError : -1, m_strFileName);
}

BOOL CStdioFile::ReadString(CString& rString)
{
    std::string line;
    int ch;
    while ((ch = getc(m_pStream)) != EOF && ch != '\n')
        line += char(ch);
    if (ch == EOF && ferror(m_pStream))
        ThrowStreamError();
    rString = CString(line.data(), int(line.size()));
    // A last line without "\n" still counts: "a\n\nb" answers "a", "" and "b" with TRUE, then
    // FALSE.
    return ch == '\n' || !line.empty();
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax)
{
    LPSTR result = fgets(lpsz, int(nMax), m_pStream);
    if (result == nullptr && ferror(m_pStream))
        ThrowStreamError();
    return result;
}

void CStdioFile::WriteString(LPCSTR lpsz)
{
    if (fputs(lpsz, m_pStream) == EOF)
        ThrowStreamError();
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    size_t read = fread(lpBuf, 1, nCount, m_pStream);
    // A short count at the end of the file is a normal result; only a stream error throws.
    if (read < nCount && ferror(m_pStream))
        ThrowStreamError();
    return UINT(read);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount > 0 && fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        ThrowStreamError();
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom)
{
    // Any origin other than begin or current counts from the end.
    int origin = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (fseek(m_pStream, lOff, origin) != 0)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    return LONG(ftell(m_pStream));
}

DWORD CStdioFile::GetPosition() const
{
    long position = ftell(m_pStream);
    if (position == -1L)
        ThrowStreamError();
    return DWORD(position);
}

// The stream's own view of the length, which counts what its buffer has not written yet.
DWORD CStdioFile::GetLength() const
{
    // Measures by seeking to the end, then returns to the saved position so that the caller's next
    // read or write is not disturbed.
    long position = ftell(m_pStream);
    if (position == -1L || fseek(m_pStream, 0, SEEK_END) != 0)
        ThrowStreamError();
    long length = ftell(m_pStream);
    if (length == -1L || fseek(m_pStream, position, SEEK_SET) != 0)
        ThrowStreamError();
    return DWORD(length);
}

void CStdioFile::SetLength(DWORD dwNewLen)
{
    // Buffered output must reach the file before its size changes, or a later flush would write it
    // after the cut.
    if (fflush(m_pStream) != 0 || _chsize(_fileno(m_pStream), long(dwNewLen)) != 0)
        ThrowStreamError();
}

void CStdioFile::Flush()
{
    if (m_pStream != nullptr && fflush(m_pStream) != 0)
        ThrowStreamError();
}

void CStdioFile::Close()
{
    if (m_pStream == nullptr)
        return;
    int result = fclose(m_pStream); // closes the handle with the stream
    // The state is cleared before the throw, because the stream is gone even when fclose fails;
    // the destructor must not close it again.
    m_pStream = nullptr;
    m_hFile = INVALID_HANDLE_VALUE;
    if (result != 0)
        ThrowStreamError();
}

void CStdioFile::Abort()
{
    // fclose still tries to write out the buffer, but its result is ignored, so a failure here
    // raises no exception.
    if (m_pStream != nullptr)
        fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = INVALID_HANDLE_VALUE;
}

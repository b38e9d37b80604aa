#include "CFile.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(INVALID_HANDLE_VALUE)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
}

static DWORD AccessOf(UINT nOpenFlags)
{
    switch (nOpenFlags & 3)
    {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

static DWORD ShareModeOf(UINT nOpenFlags)
{
    switch (nOpenFlags & 0x70)
    {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

static DWORD CreationOf(UINT nOpenFlags)
{
    if ((nOpenFlags & CFile::modeCreate) == 0)
        return OPEN_EXISTING;
    return (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    if (lpszFileName == nullptr)
        lpszFileName = "";
    SetFilePath(lpszFileName);
    m_hFile = CreateFileA(lpszFileName, AccessOf(nOpenFlags), ShareModeOf(nOpenFlags), nullptr,
                          CreationOf(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile != INVALID_HANDLE_VALUE)
        return TRUE;
    LONG osError = LONG(GetLastError());
    if (pError != nullptr)
    {
        pError->m_lOsError = osError;
        pError->m_cause = CFileException::OsErrorToException(osError);
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

void CFile::SetFilePath(LPCSTR lpszFileName)
{
    char fullPath[MAX_PATH];
    DWORD length = GetFullPathNameA(lpszFileName, MAX_PATH, fullPath, nullptr);
    m_strFileName = (length > 0 && length < MAX_PATH) ? fullPath : lpszFileName;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

CString CFile::GetFileName() const
{
    int separator = 0;
    for (int i = 0; i < m_strFileName.GetLength(); ++i) // the last separator, double-byte aware
    {
        if (IsDBCSLeadByte(BYTE(m_strFileName[i])))
            ++i;
        else if (m_strFileName[i] == '\\' || m_strFileName[i] == '/' || m_strFileName[i] == ':')
            separator = i + 1;
    }
    return m_strFileName.Mid(separator);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
}

DWORD CFile::GetPosition() const
{
    DWORD position = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        ThrowLastError();
    return position;
}

DWORD CFile::GetLength() const
{
    DWORD length = GetFileSize(m_hFile, nullptr);
    if (length == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        ThrowLastError();
    return length;
}

void CFile::SetLength(DWORD dwNewLen)
{
    Seek(LONG(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError();
}

static CTime TimeOf(const FILETIME& fileTime)
{
    return (fileTime.dwLowDateTime | fileTime.dwHighDateTime) ? CTime(fileTime) : CTime();
}

static void FillStatus(const BY_HANDLE_FILE_INFORMATION& info, LPCSTR lpszFullName, CFileStatus& rStatus)
{
    rStatus.m_ctime = TimeOf(info.ftCreationTime);
    rStatus.m_atime = TimeOf(info.ftLastAccessTime);
    rStatus.m_mtime = TimeOf(info.ftLastWriteTime);
    rStatus.m_size = LONG(info.nFileSizeLow);
    rStatus.m_attribute = BYTE(info.dwFileAttributes);
    lstrcpynA(rStatus.m_szFullName, lpszFullName, MAX_PATH);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (m_hFile == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    FillStatus(info, m_strFileName, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    char fullPath[MAX_PATH];
    DWORD length = GetFullPathNameA(lpszFileName, MAX_PATH, fullPath, nullptr);
    if (length == 0 || length >= MAX_PATH || !GetFileAttributesExA(fullPath, GetFileExInfoStandard, &data))
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info = {};
    info.dwFileAttributes = data.dwFileAttributes;
    info.ftCreationTime = data.ftCreationTime;
    info.ftLastAccessTime = data.ftLastAccessTime;
    info.ftLastWriteTime = data.ftLastWriteTime;
    info.nFileSizeLow = data.nFileSizeLow;
    FillStatus(info, fullPath, rStatus);
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD read = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &read, nullptr))
        ThrowLastError();
    return UINT(read);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD written = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &written, nullptr))
        ThrowLastError();
    if (written < nCount) // the system wrote part of it: no room left
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    DWORD position = SetFilePointer(m_hFile, lOff, nullptr, DWORD(nFrom));
    if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        ThrowLastError();
    return LONG(position);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

DWORD CFile::SeekToEnd()
{
    return DWORD(Seek(0, end));
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    BOOL closed = CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    if (!closed)
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName)
{
    if (!MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszOldName);
}

void CFile::Remove(LPCSTR lpszFileName)
{
    if (!DeleteFileA(lpszFileName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszFileName);
}

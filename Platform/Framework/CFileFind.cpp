/*
 * Walks the matches of a search one entry ahead of the caller. FindFile stores the first match in
 * m_next, and FindNextFile moves it to m_current and fetches the following one, which is how it
 * knows whether more remain. The getters read m_current, so FindNextFile has to run once before
 * they have anything to report.
 */
#include "CFileFind.h"

CFileFind::CFileFind()
    : m_hFind(INVALID_HANDLE_VALUE), m_hasNext(FALSE), m_hasCurrent(FALSE), m_next(), m_current()
{
}

CFileFind::~CFileFind()
{
    Close();
}

// The folder part of a full path, without its trailing separator unless it is a drive's root.
static CString FolderOf(const CString& fullPath)
{
    int separator = -1;
    for (int i = 0; i < fullPath.GetLength(); ++i)
    {
        // In a double-byte code page the second byte of a character can equal a backslash, so it
        // is skipped along with its lead byte.
        if (IsDBCSLeadByte(BYTE(fullPath[i])))
            ++i;
        else if (fullPath[i] == '\\' || fullPath[i] == '/')
            separator = i;
    }
    if (separator < 0)
        return CString();
    // "C:\a.txt" has its last separator at 2 and gives "C:\", since "C:" alone would mean the
    // drive's current folder. "C:\dir\*.*" gives "C:\dir".
    bool driveRoot = separator == 2 && fullPath[1] == ':';
    return fullPath.Left(driveRoot ? separator + 1 : separator);
}

BOOL CFileFind::FindFile(LPCSTR pstrName)
{
    // Ends an earlier search first, so one object can be used for several searches without leaking
    // a handle.
    Close();
    if (pstrName == nullptr)
        pstrName = "*.*";
    m_hFind = FindFirstFileA(pstrName, &m_next);
    if (m_hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    m_hasNext = TRUE;

    char fullPath[MAX_PATH];
    DWORD length = GetFullPathNameA(pstrName, MAX_PATH, fullPath, nullptr);
    // The root is fixed when the search starts, so a later change of the current folder does not
    // alter it. A pattern that cannot be expanded within MAX_PATH supplies its own folder part.
    m_root = FolderOf(length > 0 && length < MAX_PATH ? CString(fullPath) : CString(pstrName));
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_hasNext)
        return FALSE;
    m_current = m_next;
    m_hasCurrent = TRUE;
    // With three matches the calls answer TRUE, TRUE, FALSE, and the third match is still current
    // after the FALSE. Further calls stop at the check above and keep it current.
    m_hasNext = ::FindNextFileA(m_hFind, &m_next);
    return m_hasNext;
}

void CFileFind::Close()
{
    if (m_hFind != INVALID_HANDLE_VALUE)
        FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_hasNext = FALSE;
    m_hasCurrent = FALSE;
    m_root.Empty();
}

CString CFileFind::GetFileName() const
{
    return m_hasCurrent ? CString(m_current.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    if (!m_hasCurrent)
        return CString();
    CString path = m_root;
    // A drive's root such as "C:\" already ends in a separator and must not get a second one.
    if (!path.IsEmpty() && path.Right(1) != "\\" && path.Right(1) != "/")
        path += '\\';
    return path + m_current.cFileName;
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Only the last extension goes: "a.tar.gz" becomes "a.tar".
    return dot < 0 ? name : name.Left(dot);
}

CString CFileFind::GetRoot() const
{
    return m_root;
}

DWORD CFileFind::GetLength() const
{
    return m_hasCurrent ? m_current.nFileSizeLow : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    if (!m_hasCurrent)
        return FALSE;
    refTime = CTime(m_current.ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::HasAttribute(DWORD attribute) const
{
    return m_hasCurrent && (m_current.dwFileAttributes & attribute) != 0;
}

BOOL CFileFind::IsDirectory() const
{
    return HasAttribute(FILE_ATTRIBUTE_DIRECTORY);
}

BOOL CFileFind::IsHidden() const
{
    return HasAttribute(FILE_ATTRIBUTE_HIDDEN);
}

BOOL CFileFind::IsDots() const
{
    if (!IsDirectory())
        return FALSE;
    const char* name = m_current.cFileName;
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

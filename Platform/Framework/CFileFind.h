// Lists the files matching a pattern (FindFirstFileA/FindNextFileA). FindFile starts the search;
// each FindNextFile makes the next match current and answers FALSE when that match is the last,
// so a loop reads `BOOL more = find.FindFile(p); while (more) { more = find.FindNextFile(); ... }`.
#pragma once
#include "CTime.h"

class FRAMEWORK_API CFileFind
{
public:
    // construction
    CFileFind();
    ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // operations
    BOOL FindFile(LPCSTR pstrName = nullptr); // nullptr means "*.*"; FALSE when nothing matches
    BOOL FindNextFile();
    void Close();

    // attributes of the current match (empty or FALSE before the first FindNextFile)
    CString GetFileName() const;
    CString GetFilePath() const;  // the root and the name
    CString GetFileTitle() const; // the name without its extension
    CString GetRoot() const;      // the full path of the searched folder
    DWORD GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL IsDirectory() const;
    BOOL IsDots() const; // "." or ".."
    BOOL IsHidden() const;

private:
    BOOL HasAttribute(DWORD attribute) const;

    HANDLE m_hFind;
    BOOL m_hasNext;
    BOOL m_hasCurrent;
    WIN32_FIND_DATAA m_next;
    WIN32_FIND_DATAA m_current;
    CString m_root;
};

// A binary file over a Win32 handle (CreateFileA, ReadFile, WriteFile, SetFilePointer). Open
// answers FALSE and fills a CFileException; every later error throws one. Lengths and positions
// are 32-bit; locking and duplication are left out.
#pragma once
#include "CFileException.h"
#include "CTime.h"

// What CFile::GetStatus answers about a file.
struct CFileStatus
{
    CTime m_ctime;
    CTime m_atime;
    CTime m_mtime;
    LONG m_size;
    BYTE m_attribute; // the FILE_ATTRIBUTE_ bits of the low byte
    char m_szFullName[MAX_PATH];
};

class FRAMEWORK_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000, // as shareExclusive
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000, // with modeCreate: open an existing file as it is
        typeText = 0x4000,       // CStdioFile only
        typeBinary = 0x8000
    };
    enum SeekPosition
    {
        begin = FILE_BEGIN,
        current = FILE_CURRENT,
        end = FILE_END
    };

    // construction
    CFile();
    CFile(LPCSTR lpszFileName, UINT nOpenFlags); // throws CFileException when it cannot open
    ~CFile() override;                           // closes the file without throwing
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    // attributes
    CString GetFilePath() const;  // the full path
    CString GetFileName() const;  // the name with its extension
    CString GetFileTitle() const; // the name without its extension
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus); // FALSE when it is not there

    // operations
    virtual UINT Read(void* lpBuf, UINT nCount); // the bytes read; fewer only at the end
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom); // the new position
    void SeekToBegin();
    DWORD SeekToEnd();
    virtual void Flush();
    virtual void Close();
    virtual void Abort(); // closes and ignores errors
    static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
    static void Remove(LPCSTR lpszFileName);

    // state
    HANDLE m_hFile; // INVALID_HANDLE_VALUE when closed

protected:
    [[noreturn]] void ThrowLastError() const;
    void SetFilePath(LPCSTR lpszFileName);

    CString m_strFileName; // the full path
};

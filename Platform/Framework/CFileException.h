// A file error: its cause, the operating system's error code and the file's name. Thrown by
// CFile and the archive after a file is open; CFile::Open fills one instead of throwing.
#pragma once
#include "CException.h"
#include "CString.h"

class FRAMEWORK_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum // the stored numbers are fixed: callers test, for example, diskFull (13)
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    // construction
    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);

    // operations
    static int OsErrorToException(LONG lOsError); // a Win32 error code to a cause
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = nullptr);

    // overridables
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    // attributes
    int m_cause;
    LONG m_lOsError; // -1 when the error did not come from the system
    CString m_strFileName;
};

[[noreturn]] FRAMEWORK_API void AfxThrowFileException(int cause, LONG lOsError = -1,
                                                      LPCSTR lpszFileName = nullptr);

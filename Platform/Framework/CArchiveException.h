// An archive error: the records read past the end of their file (endOfFile) or met bytes they
// cannot take (badIndex). Thrown by CArchive; a CFileException from the file passes through as it is.
#pragma once
#include "CException.h"

class FRAMEWORK_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none,
        genericException,
        endOfFile,
        badIndex
    };

    // construction
    explicit CArchiveException(int cause = none);

    // overridables
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    // attributes
    int m_cause;
};

[[noreturn]] FRAMEWORK_API void AfxThrowArchiveException(int cause);

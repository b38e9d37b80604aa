// The base of the framework's exceptions. They are thrown as pointers to heap objects
// (throw new CFileException(...)), caught by pointer, and ended with Delete(); the C++ runtime is
// shared by every module, so they cross library boundaries.
#pragma once
#include "CObject.h"

class FRAMEWORK_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    // construction
    explicit CException(BOOL bAutoDelete = TRUE);

    // operations
    void Delete(); // deletes the exception unless it was made with bAutoDelete FALSE

    // overridables
    // Copies the message into the buffer (always terminated); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
    // Shows the message in a message box (the string nMessageID when there is none).
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;

    // attributes
    BOOL m_bAutoDelete;
};

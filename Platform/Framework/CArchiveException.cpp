#include "CArchiveException.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause) : m_cause(cause) {}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    const char* text = m_cause == endOfFile  ? "An attempt was made to read past the end of the file."
                       : m_cause == badIndex ? "The file holds data that cannot be read."
                                             : "The file could not be read or written.";
    lstrcpynA(lpszError, text, static_cast<int>(nMaxError));
    return TRUE;
}

void AfxThrowArchiveException(int cause)
{
    throw new CArchiveException(cause);
}

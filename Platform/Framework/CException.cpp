#include "CException.h"
#include "MessageBox.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError != nullptr && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) const
{
    char text[512] = "";
    if (!GetErrorMessage(text, sizeof text))
    {
        HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCE((nMessageID >> 4) + 1), RT_STRING);
        if (nMessageID == 0 || LoadStringA(hModule, nMessageID, text, sizeof text) == 0)
            lstrcpynA(text, "An unexpected error occurred.", sizeof text);
    }
    if ((nType & MB_ICONMASK) == 0)
        nType |= MB_ICONEXCLAMATION;
    // Through the one message-box function, so that every box of the process is answered alike.
    return AfxMessageBox(text, nType);
}

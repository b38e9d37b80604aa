#include "MessageBox.h"
#include "CString.h"
#include "CWinApp.h"
#include "CWnd.h"

namespace
{
SRWLOCK s_handlerLock = SRWLOCK_INIT;
AFX_MESSAGEBOX_HANDLER s_pfnHandler = nullptr;
void* s_pHandlerContext = nullptr;

// The application's name; before the application object exists, the program file's base name.
LPCSTR ApplicationName()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pszAppName != nullptr)
        return pApp->m_pszAppName;
    static const CString programName = []
    {
        char path[MAX_PATH] = "";
        ::GetModuleFileNameA(nullptr, path, MAX_PATH);
        CString name = path;
        name = name.Mid(name.ReverseFind('\\') + 1);
        int dot = name.ReverseFind('.');
        return dot >= 0 ? name.Left(dot) : name;
    }();
    return programName;
}
} // namespace

AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfnHandler, void* pContext,
                                               void** ppPreviousContext)
{
    AcquireSRWLockExclusive(&s_handlerLock);
    AFX_MESSAGEBOX_HANDLER pfnPrevious = s_pfnHandler;
    if (ppPreviousContext != nullptr)
        *ppPreviousContext = s_pHandlerContext;
    s_pfnHandler = pfnHandler;
    s_pHandlerContext = pContext;
    ReleaseSRWLockExclusive(&s_handlerLock);
    return pfnPrevious;
}

int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType, UINT nIDHelp)
{
    AFX_MESSAGEBOX_REQUEST request = {hOwner, lpszText != nullptr ? lpszText : "",
                                      lpszCaption != nullptr ? lpszCaption : ApplicationName(), nType,
                                      nIDHelp};
    AcquireSRWLockShared(&s_handlerLock);
    AFX_MESSAGEBOX_HANDLER pfnHandler = s_pfnHandler;
    void* pContext = s_pHandlerContext;
    ReleaseSRWLockShared(&s_handlerLock);
    if (pfnHandler != nullptr)
        return pfnHandler(request, pContext);
    return ::MessageBoxA(hOwner, request.lpszText, request.lpszCaption, nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    return AfxShowMessageBox(AfxGetSafeOwnerWindow(), lpszText, nullptr, nType, nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

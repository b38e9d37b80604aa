// Every message box of the process goes through AfxShowMessageBox, which calls MessageBoxA
// unless a handler is installed: tests install one that answers and records each box instead.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

struct AFX_MESSAGEBOX_REQUEST
{
    HWND hOwner;
    LPCSTR lpszText;
    LPCSTR lpszCaption; // never null: the application's name when the caller gave none
    UINT nType;
    UINT nIDHelp;
};

// Answers a box in place of the system (IDOK, IDYES ...).
typedef int (*AFX_MESSAGEBOX_HANDLER)(const AFX_MESSAGEBOX_REQUEST& request, void* pContext);

// Installs a handler (null: the system's boxes again) and answers the one it replaces.
FRAMEWORK_API AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfnHandler,
                                                             void* pContext,
                                                             void** ppPreviousContext = nullptr);

FRAMEWORK_API int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType,
                                    UINT nIDHelp);

// Owned by the main window, captioned with the application's name. The string form loads the
// text through the resource chain; its help id defaults to the text's id.
FRAMEWORK_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
FRAMEWORK_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

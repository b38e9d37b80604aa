// The system's mail as the framework's documents reach it: whether a simple-mail system is there, and
// a message composed with one file attached, which the mail system shows the user before it sends.
// The process has one set of these functions, the system's unless a test installs others.
#pragma once
#include <windows.h>

#include "CString.h"
#include "FrameworkApi.h"

struct MailAccess
{
    BOOL (*available)();
    // The mail system's answer: 0 sent, MAPI_USER_ABORT (1) when the user cancelled, else a failure.
    ULONG (*send)(HWND owner, const CString& subject, const CString& attachmentPath, const CString& attachmentName);
};

FRAMEWORK_API const MailAccess& AfxGetMailAccess();
// Installs other functions (a null member keeps the system's) and answers the ones replaced.
FRAMEWORK_API MailAccess AfxSetMailAccess(const MailAccess& access);

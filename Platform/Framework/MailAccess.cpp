#include "MailAccess.h"

#include <mapi.h>

namespace
{
LPMAPISENDMAIL SystemSendFunction()
{
    static const LPMAPISENDMAIL function = []
    {
        HMODULE mapi = ::LoadLibraryA("MAPI32.DLL");
        return mapi != nullptr ? reinterpret_cast<LPMAPISENDMAIL>(::GetProcAddress(mapi, "MAPISendMail")) : nullptr;
    }();
    return function;
}

BOOL SystemAvailable()
{
    return SystemSendFunction() != nullptr;
}

ULONG SystemSend(HWND owner, const CString& subject, const CString& attachmentPath, const CString& attachmentName)
{
    LPMAPISENDMAIL send = SystemSendFunction();
    if (send == nullptr)
        return MAPI_E_FAILURE;
    MapiFileDesc file = {};
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = const_cast<LPSTR>(static_cast<LPCSTR>(attachmentPath));
    file.lpszFileName = const_cast<LPSTR>(static_cast<LPCSTR>(attachmentName));
    MapiMessage message = {};
    message.lpszSubject = const_cast<LPSTR>(static_cast<LPCSTR>(subject));
    message.nFileCount = 1;
    message.lpFiles = &file;
    // The user addresses and sends the message in the mail system's own window.
    return send(0, reinterpret_cast<ULONG_PTR>(owner), &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
}

const MailAccess kSystem = {SystemAvailable, SystemSend};
MailAccess s_access = kSystem;
} // namespace

const MailAccess& AfxGetMailAccess()
{
    return s_access;
}

MailAccess AfxSetMailAccess(const MailAccess& access)
{
    const MailAccess previous = s_access;
    s_access.available = access.available != nullptr ? access.available : kSystem.available;
    s_access.send = access.send != nullptr ? access.send : kSystem.send;
    return previous;
}

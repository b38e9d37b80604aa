#include "CFileDialog.h"

#include <cstring>

#include "CWinApp.h"
#include "CWnd.h"

namespace
{
SRWLOCK s_handlerLock = SRWLOCK_INIT;
CFileDialog::Handler s_pfnHandler = nullptr;
void* s_pHandlerContext = nullptr;
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_open(bOpenFileDialog), m_filter(lpszFilter != nullptr ? lpszFilter : "")
{
    // The system wants the extension without its dot.
    m_defaultExtension = lpszDefExt != nullptr ? (lpszDefExt[0] == '.' ? lpszDefExt + 1 : lpszDefExt) : "";
    std::memset(&m_ofn, 0, sizeof m_ofn);
    std::memset(m_fileName, 0, sizeof m_fileName);
    SetPathName(lpszFileName);
    // The system reads the filter as pairs of null-ended parts closed by one more null.
    for (int index = 0; index < m_filter.GetLength(); ++index)
        m_filterParts.push_back(m_filter[index] == '|' ? '\0' : m_filter[index]);
    m_filterParts.push_back('\0');
    m_filterParts.push_back('\0');
    m_ofn.lStructSize = sizeof m_ofn;
    // Owned by the main window unless a parent is given, as message boxes are.
    m_ofn.hwndOwner = (pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd())->GetSafeHwnd();
    m_ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : m_filterParts.data();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrDefExt = lpszDefExt != nullptr ? static_cast<LPCSTR>(m_defaultExtension) : nullptr;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
}

CFileDialog::~CFileDialog() = default;

CFileDialog::Handler CFileDialog::SetHandler(Handler pfnHandler, void* pContext, void** ppPreviousContext)
{
    AcquireSRWLockExclusive(&s_handlerLock);
    Handler pfnPrevious = s_pfnHandler;
    if (ppPreviousContext != nullptr)
        *ppPreviousContext = s_pHandlerContext;
    s_pfnHandler = pfnHandler;
    s_pHandlerContext = pContext;
    ReleaseSRWLockExclusive(&s_handlerLock);
    return pfnPrevious;
}

INT_PTR CFileDialog::DoModal()
{
    AcquireSRWLockShared(&s_handlerLock);
    Handler pfnHandler = s_pfnHandler;
    void* pContext = s_pHandlerContext;
    ReleaseSRWLockShared(&s_handlerLock);
    if (pfnHandler != nullptr)
    {
        while (pfnHandler(*this, pContext) == IDOK)
            if (!OnFileNameOK())
                return IDOK;
        return IDCANCEL;
    }
    // The hook is the dialog's own, for OnInitDialog and OnFileNameOK, and is not kept in m_ofn.
    OPENFILENAMEA request = m_ofn;
    request.Flags |= OFN_ENABLEHOOK | OFN_ENABLESIZING;
    request.lpfnHook = HookProc;
    request.lCustData = reinterpret_cast<LPARAM>(this);
    const BOOL chosen = m_open ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
    m_ofn.nFilterIndex = request.nFilterIndex;
    return chosen ? IDOK : IDCANCEL;
}

// The explorer dialog's hook dialog is a child of the system's; the file name is in m_ofn when the
// user's choice is announced.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto* request = reinterpret_cast<OPENFILENAMEA*>(lParam);
        auto* self = reinterpret_cast<CFileDialog*>(request->lCustData);
        ::SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->OnInitDialog();
        return FALSE;
    }
    auto* self = reinterpret_cast<CFileDialog*>(::GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (message != WM_NOTIFY || self == nullptr)
        return FALSE;
    if (reinterpret_cast<NMHDR*>(lParam)->code != CDN_FILEOK)
        return FALSE;
    const BOOL refused = self->OnFileNameOK();
    ::SetWindowLongPtrA(dialog, DWLP_MSGRESULT, refused ? 1 : 0);
    return refused ? TRUE : FALSE;
}

CString CFileDialog::GetFileExt() const
{
    const char* name = m_fileName;
    for (const char* cursor = m_fileName; *cursor != '\0'; ++cursor)
        if (*cursor == '\\' || *cursor == '/')
            name = cursor + 1;
    const char* dot = strrchr(name, '.');
    return dot != nullptr ? CString(dot + 1) : CString();
}

CString CFileDialog::GetPathName() const
{
    return CString(m_fileName);
}

void CFileDialog::SetPathName(LPCSTR path)
{
    lstrcpynA(m_fileName, path != nullptr ? path : "", MAX_PATH);
}

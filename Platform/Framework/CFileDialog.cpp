#include "CFileDialog.h"

#include <algorithm>
#include <cstring>

#include "CWinApp.h"
#include "CWnd.h"
#include "FrameworkResource.h"
#include "MessageBox.h"
#include "Module.h"

namespace
{
SRWLOCK s_handlerLock = SRWLOCK_INIT;
CFileDialog::Handler s_pfnHandler = nullptr;
void* s_pHandlerContext = nullptr;
CFileDialog::Observer s_pfnObserver = nullptr;
void* s_pObserverContext = nullptr;

CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Left(slash) : CString();
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_open(bOpenFileDialog), m_filter(lpszFilter != nullptr ? lpszFilter : "")
{
    // The system wants the extension without its dot.
    m_defaultExtension = lpszDefExt != nullptr ? (lpszDefExt[0] == '.' ? lpszDefExt + 1 : lpszDefExt) : "";
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_fileName.assign(MAX_PATH, '\0');
    SetPathName(lpszFileName);
    // The system reads the filter as pairs of null-ended parts closed by one more null.
    for (int index = 0; index < m_filter.GetLength(); ++index)
        m_filterParts.push_back(m_filter[index] == '|' ? '\0' : m_filter[index]);
    m_filterParts.push_back('\0');
    m_filterParts.push_back('\0');
    m_ofn.lStructSize = sizeof m_ofn;
    // Owned as message boxes are: by the parent, else by what is open over the main window.
    m_ofn.hwndOwner = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : AfxGetSafeOwnerWindow();
    m_ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : m_filterParts.data();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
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
    request.Flags |= OFN_ENABLEHOOK;
    if ((request.Flags & OFN_ENABLETEMPLATE) == 0)
        request.Flags |= OFN_ENABLESIZING;
    request.lpfnHook = HookProc;
    request.lCustData = reinterpret_cast<LPARAM>(this);
    // The system checks that the file exists before it appends the default extension, and so refuses a
    // name typed without it ("B0001" for "B0001.csv"): the check is made here, on the whole name.
    request.Flags &= ~static_cast<DWORD>(OFN_FILEMUSTEXIST);
    const BOOL chosen = m_open ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
    m_hChild = nullptr;
    m_ofn.nFilterIndex = request.nFilterIndex;
    return chosen ? IDOK : IDCANCEL;
}

CFileDialog::Observer CFileDialog::SetObserver(Observer pfnObserver, void* pContext, void** ppPreviousContext)
{
    AcquireSRWLockExclusive(&s_handlerLock);
    Observer pfnPrevious = s_pfnObserver;
    if (ppPreviousContext != nullptr)
        *ppPreviousContext = s_pObserverContext;
    s_pfnObserver = pfnObserver;
    s_pObserverContext = pContext;
    ReleaseSRWLockExclusive(&s_handlerLock);
    return pfnPrevious;
}

// The explorer dialog's hook dialog is a child of the system's; the file name is in m_ofn when the
// user's choice is announced.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto* request = reinterpret_cast<OPENFILENAMEA*>(lParam);
        auto* self = reinterpret_cast<CFileDialog*>(request->lCustData);
        ::SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_hChild = dialog;
        self->OnInitDialog();
        return FALSE;
    }
    auto* self = reinterpret_cast<CFileDialog*>(::GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (self == nullptr)
        return FALSE;
    switch (message)
    {
    case WM_COMMAND:
        return self->OnChildCommand(LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM:
    {
        // Owner-drawn buttons of the child template draw themselves.
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* control = draw != nullptr ? CWnd::FromHandlePermanent(draw->hwndItem) : nullptr;
        LRESULT result = 0;
        return control != nullptr && control->OnChildNotify(message, wParam, lParam, &result);
    }
    case WM_DESTROY:
        self->OnDestroyChild();
        self->m_hChild = nullptr;
        return FALSE;
    case WM_NOTIFY:
        return self->OnDialogNotice(dialog, reinterpret_cast<NMHDR*>(lParam)->code);
    default:
        return FALSE;
    }
}

UINT_PTR CFileDialog::OnDialogNotice(HWND dialog, UINT code)
{
    switch (code)
    {
    case CDN_INITDONE:
    {
        AcquireSRWLockShared(&s_handlerLock);
        Observer pfnObserver = s_pfnObserver;
        void* pContext = s_pObserverContext;
        ReleaseSRWLockShared(&s_handlerLock);
        if (pfnObserver != nullptr)
            pfnObserver(*this, pContext);
        return FALSE;
    }
    case CDN_SELCHANGE:
        OnFileNameChange();
        return FALSE;
    case CDN_FILEOK:
    {
        const BOOL refused = RefusedAsMissing() || OnFileNameOK();
        ::SetWindowLongPtrA(dialog, DWLP_MSGRESULT, refused ? 1 : 0);
        return refused ? TRUE : FALSE;
    }
    default:
        return FALSE;
    }
}

// Every chosen file of an open dialog that wants existing files must be there; the box names the first
// that is not.
BOOL CFileDialog::RefusedAsMissing() const
{
    if (!m_open || (m_ofn.Flags & OFN_FILEMUSTEXIST) == 0)
        return FALSE;
    for (const CString& path : GetPathNames())
        if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        {
            CString format, text;
            format.LoadString(AFX_IDP_FILE_NOT_FOUND);
            text.Format(format, static_cast<LPCSTR>(path));
            AfxShowMessageBox(m_hChild != nullptr ? GetFrameWindow() : AfxGetSafeOwnerWindow(), text, nullptr,
                              MB_OK | MB_ICONEXCLAMATION, 0);
            return TRUE;
        }
    return FALSE;
}

CString CFileDialog::GetFileExt() const
{
    const char* name = m_fileName.data();
    for (const char* cursor = m_fileName.data(); *cursor != '\0'; ++cursor)
        if (*cursor == '\\' || *cursor == '/')
            name = cursor + 1;
    const char* dot = strrchr(name, '.');
    return dot != nullptr ? CString(dot + 1) : CString();
}

CString CFileDialog::GetPathName() const
{
    return CString(m_fileName.data());
}

void CFileDialog::SetPathName(LPCSTR path)
{
    std::fill(m_fileName.begin(), m_fileName.end(), '\0');
    lstrcpynA(m_fileName.data(), path != nullptr ? path : "", static_cast<int>(m_fileName.size()));
}

CString CFileDialog::GetCurrentPath() const
{
    char path[MAX_PATH] = {};
    if (m_hChild != nullptr)
        ::SendMessageA(GetFrameWindow(), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
    return CString(path);
}

// One name is a whole path; several are the folder and then each name, each ended by a null.
std::vector<CString> CFileDialog::GetPathNames() const
{
    std::vector<CString> paths;
    const char* folder = m_fileName.data();
    const char* name = folder + std::strlen(folder) + 1;
    if (*folder == '\0')
        return paths;
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0 || *name == '\0')
    {
        paths.push_back(CString(folder));
        return paths;
    }
    for (; *name != '\0'; name += std::strlen(name) + 1)
    {
        CString path(folder);
        if (path.Right(1) != "\\")
            path += "\\";
        paths.push_back(path + name);
    }
    return paths;
}

CString CFileDialog::GetFolderPath() const
{
    if (m_hChild != nullptr)
    {
        char folder[MAX_PATH] = {};
        ::SendMessageA(GetFrameWindow(), CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
        return CString(folder);
    }
    const std::vector<CString> paths = GetPathNames();
    return paths.empty() ? CString() : FolderOf(paths.front());
}

void CFileDialog::SetPathNames(LPCSTR folder, const std::vector<CString>& names)
{
    if (names.size() == 1)
    {
        CString path(folder);
        SetPathName(path + "\\" + names.front());
        return;
    }
    std::vector<char> text(folder, folder + std::strlen(folder) + 1);
    for (const CString& name : names)
        text.insert(text.end(), static_cast<LPCSTR>(name), static_cast<LPCSTR>(name) + name.GetLength() + 1);
    text.push_back('\0');
    if (text.size() > m_fileName.size())
        SetFileBufferSize(static_cast<DWORD>(text.size()));
    std::fill(m_fileName.begin(), m_fileName.end(), '\0');
    std::copy(text.begin(), text.end(), m_fileName.begin());
}

void CFileDialog::SetFileBufferSize(DWORD characters)
{
    const CString first(m_fileName.data());
    m_fileName.assign(characters < MAX_PATH ? MAX_PATH : characters, '\0');
    lstrcpynA(m_fileName.data(), first, static_cast<int>(m_fileName.size()));
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
}

void CFileDialog::SetChildTemplate(UINT templateId)
{
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.hInstance = AfxFindResourceHandle(MAKEINTRESOURCEA(templateId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(templateId);
}

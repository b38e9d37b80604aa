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
    m_ofn.lpstrDefExt = lpszDefExt;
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
        return pfnHandler(*this, pContext) == IDOK ? IDOK : IDCANCEL;
    const BOOL chosen = m_open ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return CString(m_fileName);
}

void CFileDialog::SetPathName(LPCSTR path)
{
    lstrcpynA(m_fileName, path != nullptr ? path : "", MAX_PATH);
}

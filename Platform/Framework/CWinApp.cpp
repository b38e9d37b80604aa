/*
 * Holds the process's application object and runs its life. The constructor registers the first
 * object in s_pApp, through which the free functions find it, so it must exist before AfxWinMain
 * is called. AfxWinMain then fills in the start values and calls InitInstance and Run. File
 * commands pass to a document manager made with the first template, and the printer choice stays
 * in two global memory blocks that the object owns. Strings kept here are heap copies, released
 * with free.
 */
#include "CWinApp.h"
#include "CDocManager.h"
#include "CWnd.h"
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

static CWinApp* s_pApp = nullptr;

static LPSTR ProgramBaseName()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The dot is searched for only in the part after the last backslash, so a dot in a folder name
    // does no harm: C:\my.tools\edit.exe gives edit, and a.b.exe gives a.b.
    char* pName = std::strrchr(path, '\\');
    pName = pName != nullptr ? pName + 1 : path;
    if (char* pDot = std::strrchr(pName, '.'))
        *pDot = '\0';
    return _strdup(pName);
}

CWinApp::CWinApp(LPCSTR lpszAppName) : m_hInstance(::GetModuleHandleA(nullptr))
{
    m_pszAppName = lpszAppName != nullptr ? _strdup(lpszAppName) : ProgramBaseName();
    // The object stands for the thread that constructs it. GetCurrentThread gives only a
    // pseudo-handle that means whichever thread uses it, hence the duplicate, a real handle that
    // other threads can use.
    m_nThreadID = ::GetCurrentThreadId();
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &m_hThread, 0,
                      FALSE, DUPLICATE_SAME_ACCESS);
    // The object is a global, not made with new, so it must not be deleted when the thread ends.
    m_bAutoDelete = FALSE;
    if (s_pApp == nullptr)
        s_pApp = this;
}

CWinApp::~CWinApp()
{
    // Goes first, while AfxGetApp still answers and the name strings are still there.
    delete m_pDocManager;
    if (m_hDevMode != nullptr)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr)
        ::GlobalFree(m_hDevNames);
    // A further application object that goes away leaves the registered one in place.
    if (s_pApp == this)
        s_pApp = nullptr;
    std::free(const_cast<char*>(m_pszAppName));
    std::free(const_cast<char*>(m_pszRegistryKey));
    std::free(const_cast<char*>(m_pszProfileName));
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    std::free(const_cast<char*>(m_pszRegistryKey));
    std::free(const_cast<char*>(m_pszProfileName));
    m_pszRegistryKey = _strdup(lpszRegistryKey);
    // A copy of its own, because the destructor frees the name and the profile name separately.
    m_pszProfileName = _strdup(m_pszAppName);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (m_pDocManager == nullptr)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager != nullptr)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager != nullptr)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    CWnd* owner = AfxGetMainWnd();
    dialog.hwndOwner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    // The dialog opens on the printer kept so far; with null blocks it starts from the default and
    // allocates its own.
    dialog.hDevMode = m_hDevMode;
    dialog.hDevNames = m_hDevNames;
    dialog.Flags = PD_PRINTSETUP;
    // On cancel the kept choice stays as it was.
    if (DoPrintDialog(dialog) == IDOK)
        KeepPrinterChoice(dialog);
}

void CWinApp::KeepPrinterChoice(const PRINTDLGA& dialog)
{
    // The dialog may hand back new blocks; the old ones go only when they were replaced.
    if (m_hDevMode != nullptr && m_hDevMode != dialog.hDevMode)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr && m_hDevNames != dialog.hDevNames)
        ::GlobalFree(m_hDevNames);
    // The application owns the dialog's blocks from here on, so callers must not free them.
    m_hDevMode = dialog.hDevMode;
    m_hDevNames = dialog.hDevNames;
}

INT_PTR CWinApp::DoPrintDialog(PRINTDLGA& dialog)
{
    // Cancelling and a failed dialog both come out as IDCANCEL. Being virtual, this is the place
    // to show another dialog.
    return ::PrintDlgA(&dialog) ? IDOK : IDCANCEL;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    // A thread with windows of its own gets its own main window before the application's is
    // considered.
    if (pThread != nullptr && pThread->m_pMainWnd != nullptr)
        return pThread->m_pMainWnd;
    return s_pApp != nullptr ? s_pApp->m_pMainWnd : nullptr;
}

HWND AfxGetSafeOwnerWindow()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == nullptr || !pMainWnd->IsWindow())
        return nullptr;
    HWND hMain = pMainWnd->GetSafeHwnd();
    HWND hPopup = ::GetLastActivePopup(hMain);
    // GetLastActivePopup returns the main window itself when no popup was active. A hidden popup
    // is passed over, since a dialog owned by it would have no visible window to belong to.
    return hPopup != nullptr && ::IsWindowVisible(hPopup) ? hPopup : hMain;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    // No application object was constructed, so there is nothing to run.
    if (pApp == nullptr)
        return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    int nResult;
    if (pApp->InitInstance())
    {
        nResult = pApp->Run();
    }
    else
    {
        // InitInstance may have made the main window before it failed; it is destroyed before
        // ExitInstance supplies the exit code.
        if (pApp->m_pMainWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        nResult = pApp->ExitInstance();
    }
    // Runs on both paths, after the last use of the windows.
    CWnd::DeleteTempMap();
    return nResult;
}

// The application object: the one CWinApp of the process, constructed as a global of the
// program, whose InitInstance and Run the framework's WinMain (FrameworkMain) calls on the main
// thread. Holds the program's instance, command line, show state, name and profile key.
#pragma once
#include "CWinThread.h"

#include <commdlg.h>

class CDocManager;
class CDocTemplate;

// The platform's standard commands that the application class answers.
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
// The platform's standard help commands: the help's contents, context-help mode, the help of the
// window in use, and the default topic.
constexpr UINT ID_HELP_FINDER = 0xE143;
constexpr UINT ID_CONTEXT_HELP = 0xE145;
constexpr UINT ID_HELP = 0xE146;
constexpr UINT ID_DEFAULT_HELP = 0xE147;

class FRAMEWORK_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // construction
    // Without a name, the program file's base name. Only the first object of the process
    // becomes the application.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // attributes
    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine = nullptr; // the arguments after the program name
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    CDocManager* m_pDocManager = nullptr; // the document templates; deleted with the application

    // operations
    // Names the registry key of the profile; the profile takes the application's name.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    // Hands the template to the document manager, made on first use.
    void AddDocTemplate(CDocTemplate* pTemplate);

    // The platform's standard file commands, for a derived application's message map.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // The print-setup dialog over the application's printer; the choice is kept for the next time.
    afx_msg void OnFilePrintSetup();

    // overridables
    BOOL InitInstance() override; // TRUE: run the message loop
    // Shows the print dialog; the dialog's answer.
    virtual INT_PTR DoPrintDialog(PRINTDLGA& dialog);
    // The printer a confirmed print or print-setup dialog chose becomes the application's.
    void KeepPrinterChoice(const PRINTDLGA& dialog);

    // The printer chosen in the print setup, null until then; the application frees them.
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;

    DECLARE_MESSAGE_MAP()
};

FRAMEWORK_API CWinApp* AfxGetApp();
// The calling thread's main window, else the application's; null when there is none.
FRAMEWORK_API CWnd* AfxGetMainWnd();
// The owner of a dialog, sheet or box opened without a parent: the popup last active over the main
// window (a sheet or dialog already open), else the main window; null without a main window. Owned
// by the main window alone, a dialog opened from a sheet would hand the activation back to the main
// window when it closes, and the sheet would end up behind it.
FRAMEWORK_API HWND AfxGetSafeOwnerWindow();
// Runs the application object: InitInstance, then Run, or ExitInstance when InitInstance fails.
FRAMEWORK_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

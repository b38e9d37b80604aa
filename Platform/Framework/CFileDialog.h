// The system's open and save file dialogs (GetOpenFileName, GetSaveFileName, explorer style) over an
// OPENFILENAME: the filter is given with "|" between its parts, a caller may set the title, the
// starting folder and the filter to start with in m_ofn, and DoModal answers IDOK with the chosen
// path and the filter then chosen (m_ofn.nFilterIndex, counted from 1); without a parent it is owned
// by the main window. Every file dialog of the process goes through one handler that tests install in
// place of the system's dialog, as message boxes do. A derived dialog may look at the chosen name
// before the dialog ends (OnFileNameOK) and keep the dialog open; the dialog's own hook serves it, so
// callers set none. With OFN_ALLOWMULTISELECT several files may be chosen (GetPathNames). A child
// template (SetChildTemplate) adds controls of the resource chain below the system's; their commands
// reach OnChildCommand, their owner-drawn buttons draw themselves, and a change of the chosen file
// reaches OnFileNameChange. Tests see each system dialog once it is ready through SetObserver.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include <vector>

#include "CString.h"
#include "FrameworkApi.h"

class CWnd;

class FRAMEWORK_API CFileDialog
{
public:
    // Answers a dialog in place of the system: it may set the path (SetPathName) and the filter
    // (m_ofn.nFilterIndex) and answers IDOK or IDCANCEL.
    typedef INT_PTR (*Handler)(CFileDialog& dialog, void* pContext);

    // construction
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog();
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // Installs a handler (null: the system's dialogs again) and answers the one it replaces.
    static Handler SetHandler(Handler pfnHandler, void* pContext, void** ppPreviousContext = nullptr);
    // Called with each system dialog once it is shown and ready (null: none); answers the one it replaces.
    typedef void (*Observer)(CFileDialog& dialog, void* pContext);
    static Observer SetObserver(Observer pfnObserver, void* pContext, void** ppPreviousContext = nullptr);

    // operations
    // A handler's choice passes OnFileNameOK as the user's does: a refused one is answered again.
    virtual INT_PTR DoModal();

    // attributes
    BOOL IsOpenDialog() const { return m_open; }
    CString GetPathName() const;
    void SetPathName(LPCSTR path); // the file name shown first, or the answer of a handler
    CString GetFilter() const { return m_filter; } // as given, with "|" between its parts
    CString GetFileExt() const;                   // of the chosen name, without the dot; empty for none
    CString GetDefaultExtension() const { return m_defaultExtension; } // without a leading dot
    // While the system dialog is open the file it shows as chosen, with its folder, as typed (no
    // default extension yet); empty otherwise.
    CString GetCurrentPath() const;
    // Every chosen file with its folder, in the order given (one for a single choice).
    std::vector<CString> GetPathNames() const;
    // While the system dialog is open the folder it shows, afterwards the folder of the chosen files;
    // without a trailing backslash.
    CString GetFolderPath() const;
    // A handler's answer of several files in one folder.
    void SetPathNames(LPCSTR folder, const std::vector<CString>& names);
    // The room for the chosen names in characters (at least MAX_PATH), for several files.
    void SetFileBufferSize(DWORD characters);
    // The controls of this template of the resource chain join the system's (no resizing then).
    void SetChildTemplate(UINT templateId);
    // The child dialog made from the template (or the hook's own), and the system's dialog around
    // it; null while no system dialog is open.
    HWND GetChildWindow() const { return m_hChild; }
    HWND GetFrameWindow() const { return m_hChild != nullptr ? ::GetParent(m_hChild) : nullptr; }

protected:
    // overridables
    // When the dialog comes up.
    virtual BOOL OnInitDialog() { return TRUE; }
    // When a name is chosen: nonzero refuses it and keeps the dialog open.
    virtual BOOL OnFileNameOK() { return FALSE; }
    // With OFN_FILEMUSTEXIST, TRUE (after a box) when a chosen file is not there.
    BOOL RefusedAsMissing() const;
    // When the chosen file changes in the system dialog.
    virtual void OnFileNameChange() {}
    // A command of a child template's control: TRUE when handled.
    virtual BOOL OnChildCommand(UINT /*id*/, UINT /*code*/) { return FALSE; }
    // When the system dialog goes away.
    virtual void OnDestroyChild() {}

public:

    OPENFILENAMEA m_ofn;

private:
    static UINT_PTR CALLBACK HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    UINT_PTR OnDialogNotice(HWND dialog, UINT code);

    BOOL m_open;
    CString m_defaultExtension;
    CString m_filter;
    std::vector<char> m_filterParts; // the filter's parts each ended by a null, then one more
    std::vector<char> m_fileName;    // one name, or a folder and names each ended by a null
    HWND m_hChild = nullptr;
};

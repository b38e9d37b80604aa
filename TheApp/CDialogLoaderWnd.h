// The dialog-library loader, the main program's service window in SLOT_DIALOG_LOADER: keeps the
// dialog library and the resource library of each model loaded, makes the right pair current for a
// dialog code, calls the library's exported "CreateVQDlg" and answers the modal result. It also loads
// the docking kit's resource library and relays a notification to up to two modeless dialogs.
#pragma once
#include "CComponentWnd.h"
#include "CMap.h"
#include "CString.h"

#include <vector>

class CDialogLoaderWnd : public CComponentWnd
{
public:
    // construction
    CDialogLoaderWnd();
    ~CDialogLoaderWnd() override; // frees every library

    // attributes
    HINSTANCE GetCurrentResourceLibrary() const { return m_currentResourceLibrary; }
    HINSTANCE GetCurrentDialogLibrary() const { return m_currentDialogLibrary; }
    HINSTANCE GetKitResourceLibrary() const { return m_kitResourceLibrary; }

    // Whether a dialog runs: its library's code is then on the stack, so neither that library nor
    // what the dialog works on (the screen objects, the core's libraries) may go before it returned.
    BOOL IsRunningDialog() const { return m_runningDialogs > 0; }

    // operations
    // While a dialog runs: ends the running dialogs as their Cancel buttons do, keeps the message and
    // posts it once the last of them has returned (what had to wait for them runs then), and answers
    // TRUE. A dialog that does not end at once (it asks its own question first) is asked again while
    // it runs. With no dialog running: FALSE, and nothing is kept.
    BOOL PostAfterDialogs(const MSG& message);
    // Calls "CreateVQDlg" of the current dialog library; 0 when a current library or the export is
    // missing.
    int CallCreateVQDlg(int code, void* record);

    // overridables
    // Creates the window in SLOT_DIALOG_LOADER once, selects the model-independent libraries and
    // loads the kit's resource library; answers 1 in every case.
    int Initialize() override;
    // Frees every library instead of unregistering; the slot stays.
    LRESULT Unregister() override;

private:
    typedef CMap<int, int, HINSTANCE, HINSTANCE> CLibraryMap;

    afx_msg LRESULT OnRunDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadModel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetLibrary(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFreeLibraries(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetNotifyWindow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyWindows(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostAfterDialogs(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR timer);

    void PostWaitingMessages();

    BOOL SelectModel(int model);
    BOOL SelectLoadedModel(int model);
    BOOL LoadModelLibraries(int model);
    BOOL LoadKitResourceLibrary();
    void FreeLibraries(int model, BOOL all);
    void Unload(HINSTANCE library);
    void ForceUnload(HINSTANCE library, int model);
    void ForgetModel(int model, HINSTANCE unloaded);
    void ForgetCurrent(HINSTANCE library);
    static int CurrentProjectModel();
    static BOOL ReadResourceLibraryPath(int model, LPCSTR key, CString& path);

    CString m_lastSeriesLibraryPath;
    HINSTANCE m_currentResourceLibrary = nullptr;
    HINSTANCE m_currentDialogLibrary = nullptr;
    CLibraryMap m_dialogLibraries;
    CLibraryMap m_resourceLibraries;
    HWND m_firstNotifyWindow = nullptr;
    HWND m_secondNotifyWindow = nullptr;
    HINSTANCE m_kitResourceLibrary = nullptr;
    int m_runningDialogs = 0;           // nested runs of WM_DLGLOADER_RUN_DIALOG
    std::vector<MSG> m_waitingMessages; // to post once no dialog runs

    DECLARE_MESSAGE_MAP()
};

// The dialog-library loader, the main program's service window in SLOT_DIALOG_LOADER: keeps the
// dialog library and the resource library of each model loaded, makes the right pair current for a
// dialog code, calls the library's exported "CreateVQDlg" and answers the modal result. It also loads
// the docking kit's resource library and relays a notification to up to two modeless dialogs.
#pragma once
#include "CComponentWnd.h"
#include "CMap.h"
#include "CString.h"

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

    // operations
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

    DECLARE_MESSAGE_MAP()
};

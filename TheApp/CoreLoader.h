// Loads the core library of a model's series and creates the application's main frame from it.
// Exactly one core is loaded at a time. The previous core and its frame are given up only once the
// new frame's window exists: a failed load leaves the previous core in slot 0 and its frame as
// the main window.
#pragma once

#include "CString.h"

class CFrameWnd;
class CWnd;
class CWinApp;
class ComponentSlotTable;

class CoreLoader
{
public:
    // construction
    CoreLoader(CWinApp& app, ComponentSlotTable& slots);
    ~CoreLoader();
    CoreLoader(const CoreLoader&) = delete;
    CoreLoader& operator=(const CoreLoader&) = delete;

    // attributes
    // The core library of a model code relative to the program folder; empty for an unknown code.
    static CString LibraryOfModel(int modelCode);
    HMODULE GetCoreLibrary() const { return m_coreLibrary; }
    // The model code last reported by the project database; 999 stands for no project.
    int GetCurrentModel() const { return m_currentModel; }
    void SetCurrentModel(int modelCode) { m_currentModel = modelCode; }
    // While not 0, a new frame is not repainted at once.
    void SetBusyCount(int busyCount) { m_busyCount = busyCount; }
    int GetBusyCount() const { return m_busyCount; }
    // The main window placement last read from the settings file; all zero when none was stored.
    const WINDOWPLACEMENT& GetPlacement() const { return m_placement; }
    // Reads [APPLICATION_STATE] Show of the settings file; a missing or damaged entry gives zeros.
    void ReadStoredPlacement(const CString& settingsFile);

    // operations
    // 1 when the core is loaded and its frame created, or nothing was to be done; 0 otherwise.
    int LoadCore(int modelCode, BOOL forced);
    // Shows the start-up's main frame: a launched start with the process's show command; otherwise as
    // the settings file's stored placement says, or maximised (the show command then becomes
    // maximised) when none is stored.
    void ShowFirstFrame(const CString& settingsFile, BOOL launched, int& showCommand);
    // Frees the loaded core library (at exit).
    void FreeCore();

private:
    int CreateMainFrame();
    BOOL LoadFrameWindow(CFrameWnd* frame, UINT frameId, UINT iconId);
    void ApplyStoredPlacement(CFrameWnd* frame);
    void RetireFrame(CWnd* previousFrame);
    static int ShowStateOf(CWnd* frame);
    void RestorePreviousCore(HMODULE loaded, HMODULE previous, HWND previousCoreWindow);

    CWinApp& m_app;
    ComponentSlotTable& m_slots;
    HMODULE m_coreLibrary = nullptr;
    int m_currentModel = -1;
    int m_busyCount = 0;
    WINDOWPLACEMENT m_placement = {};
};

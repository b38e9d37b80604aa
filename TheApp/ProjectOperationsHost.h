// What the project operations ask of the application that runs them: the core loading, the state
// the application keeps for the whole process and the recent-file list. The application object
// implements it; tests give the operations a host of their own.
#pragma once

#include "CString.h"

class CWnd;
class ProjectSettings;

class ProjectOperationsHost
{
public:
    // The program folder with its trailing backslash: plug-in libraries are loaded below it.
    virtual CString GetProgramFolder() const = 0;

    // Loads the core of the model's series and creates the main frame from it: 1 when done (or,
    // not forced, when model 999 is asked while it is current), 0 when it failed.
    virtual int LoadCore(int modelCode, BOOL forced) = 0;
    // The model code last reported by the project database; 999 stands for no project.
    virtual int GetCurrentModel() const = 0;
    virtual void SetCurrentModel(int modelCode) = 0;

    // 1 while a project is open in a series core.
    virtual BOOL IsProjectOpen() const = 0;
    virtual void SetProjectOpen(BOOL open) = 0;
    // 1 when a launching program started the application.
    virtual BOOL IsLaunched() const = 0;
    // The launched flag itself, handed to the core with WM_CORE_SET_LAUNCHED.
    virtual int* GetLaunchedFlag() = 0;
    // The code of the outside-process request being handled: 25 create, 26 open, 0 none.
    virtual int GetExternalRequestCode() const = 0;
    // The folder of the outside-process parameter files, with a trailing backslash.
    virtual CString GetExchangeFolder() const = 0;
    // Raised while an operation runs whose new main frame is not to be repainted at once.
    virtual void IncrementBusyCount() = 0;
    virtual void DecrementBusyCount() = 0;

    // The hub's project-closing flag: 0 when the user discarded the changes of the project that
    // was just closed, else 1. The operations set it back to 1 after every close.
    virtual int GetProjectClosingFlag() const = 0;
    virtual void ResetProjectClosingFlag() = 0;

    // The recent-file list: entry n (empty when there is none), adding at the front, removing an
    // entry by its path (compared without case). By path, because a close on the way adds the
    // closed project at the front and moves every index.
    virtual CString GetRecentFile(int index) const = 0;
    virtual void AddToRecentFileList(const CString& path) = 0;
    virtual void RemoveFromRecentFileList(const CString& path) = 0;

    // The application's main window (the loaded core's frame), null while there is none.
    virtual CWnd* GetMainWindow() const = 0;

    // Whether a dialog of the dialog-library loader runs: the project's libraries and objects are
    // then in use further up the stack.
    virtual BOOL IsRunningDialog() const = 0;

    // Tells the external tag editor the tag files of the project just opened.
    virtual void AnnounceProjectTagFiles(const ProjectSettings& settings) = 0;

protected:
    ~ProjectOperationsHost() = default;
};

// What the hub and the external-process link ask of the application that owns them: the state
// the application keeps for the whole process. The application object implements it; tests give
// the hub a host of their own.
#pragma once

#include "CString.h"

class ComponentSlotTable;

class HubHost
{
public:
    // The slot table the hub writes (its register and unregister requests).
    virtual ComponentSlotTable& GetSlotTable() = 0;

    // 1 when a launching program started the application.
    virtual BOOL IsLaunched() const = 0;
    // The folder of the "PRGFILE:" path of a launched start.
    virtual CString GetLaunchFolder() const = 0;
    // The folder of the outside-process parameter files, with a trailing backslash.
    virtual CString GetExchangeFolder() const = 0;
    // The code of the outside-process request being handled: 25 create, 26 open, 0 none.
    virtual int GetExternalRequestCode() const = 0;
    virtual void SetExternalRequestCode(int code) = 0;
    // The main window placement read from the settings file at start-up.
    virtual WINDOWPLACEMENT GetWindowPlacement() const = 0;
    // 1 while a project is open in a series core.
    virtual BOOL IsProjectOpen() const = 0;
    // Entry n of the recent-file list, empty when there is none.
    virtual CString GetRecentFile(int index) const = 0;

protected:
    ~HubHost() = default;
};

// The system's printers as the framework's users reach them: the level-2 enumeration, the size of a
// printer driver's settings block and the driver's own properties dialog. The process has one set of
// these functions, the system's unless a test installs others (as the file dialog's handler), so a
// library and its tests see the same printers.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "FrameworkApi.h"

struct PrinterAccess
{
    // As EnumPrintersA with level 2 and no server name.
    BOOL (*enumerate)(DWORD flags, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned);
    // The driver's properties dialog over the current block (empty: the driver's defaults): IDOK with the
    // chosen block, anything else with none.
    int (*properties)(HWND owner, const CString& printer, const std::vector<BYTE>& current, std::vector<BYTE>& chosen);
    // The size of the driver's settings block; 0 when the printer cannot be opened.
    LONG (*settingsSize)(const CString& printer);
};

FRAMEWORK_API const PrinterAccess& AfxGetPrinterAccess();
// Installs other functions (a null member keeps the system's) and answers the ones replaced.
FRAMEWORK_API PrinterAccess AfxSetPrinterAccess(const PrinterAccess& access);
FRAMEWORK_API const PrinterAccess& AfxSystemPrinterAccess();

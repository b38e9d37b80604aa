// The Windows version code that the hub answers (WM_HUB_GET_OS_VERSION): 1 Win32s, 2 to 4 the
// Windows 95 family, 5 to 8 the NT family (8 for 5.1 and everything newer), 0 for anything else.
#pragma once
#include <windows.h>
#include <cstdint>

class WindowsVersion
{
public:
    // The code of a platform id (VER_PLATFORM_*) and version; 0 for a combination without one.
    static int32_t Code(DWORD platformId, DWORD major, DWORD minor);
    // The code of the running system, 0 when its version cannot be read.
    static int32_t Current();
};

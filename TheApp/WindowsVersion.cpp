/*
 * Turns a platform id and version into one small number; Current reads the running system's values
 * and leaves the mapping to Code.
 */
#include "WindowsVersion.h"

int32_t WindowsVersion::Code(DWORD platformId, DWORD major, DWORD minor)
{
    switch (platformId)
    {
    case VER_PLATFORM_WIN32s:
        return 1;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (major == 4 && minor == 0)
            return 2;
        if (major == 4 && minor == 10)
            return 3;
        // Takes the pairs not matched above: 4.90 gives 4, 3.0 gives 0.
        return major >= 4 ? 4 : 0;
    case VER_PLATFORM_WIN32_NT:
        if (major == 3 && minor == 51)
            return 5;
        if (major == 4 && minor == 0)
            return 6;
        if (major == 5 && minor == 0)
            return 7;
        return major >= 5 ? 8 : 0;
    default:
        return 0;
    }
}

int32_t WindowsVersion::Current()
{
    OSVERSIONINFOA info = {};
    // GetVersionExA recognises the structure by this size and fails without it.
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExA(&info))
        return 0;
    return Code(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

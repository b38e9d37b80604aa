// A program folder of the test's own whose "PLUGINS" holds the installed device communication
// stand-in, so that the panels' folder it writes ("PANEL\") lies in that folder too.
#pragma once

#include <windows.h>

#include "InstallationFolder.h"
#include "TempFolder.h"

inline bool InstallPanelLink(const TempFolder& program)
{
    ::CreateDirectoryA(program.File("PLUGINS").c_str(), nullptr);
    return ::CopyFileA(InstalledFile("PLUGINS\\Ferrolink.dll").c_str(), program.File("PLUGINS\\Ferrolink.dll").c_str(),
                       FALSE) != FALSE;
}

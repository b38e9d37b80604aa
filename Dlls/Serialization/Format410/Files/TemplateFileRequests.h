// The format-4.10 template files (1075 and 1076): the later format's user-protocol files, byte for
// byte, but for the stored format codes of device-data sub-commands. A write command keeps every
// editor format both ways (formats 1 and 2 take the codes 3 and 4, which no file of the format held
// for a write command), a format beyond the table is stored as itself, and their address uses name
// screen kind 0 as every other use outside the screens does. Reading the name (1079), listing the
// folder (1080) and reading the version from the list head (1087) touch no sub-command and stay the
// later format's.
#pragma once
#include <windows.h>

#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "SideFiles/UserProtocolFile.h"

class CSerializerWnd;

namespace ser410
{
extern const DeviceDataCodes& kDeviceDataCodes;

LRESULT ReadTemplateFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1075
LRESULT WriteTemplateFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1076

// The same for a format whose files hold this format's commands under another header.
LRESULT ReadTemplateFilesIn(ProtocolHeader header, CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
LRESULT WriteTemplateFileIn(ProtocolHeader header, CSerializerWnd& window, LPARAM lParam);
} // namespace ser410

// Request 1043 of format 2.20: the whole project converted by the 2.00 run over this format's rows:
// the screen list written from the loaded screens with their counters, the binary project file read
// and "Project.dat" rebuilt keeping the keys only it holds, and the packed picture data imported.
#pragma once
#include <windows.h>

#include "Format200/Conversion/CConversionRun.h"

class CSerializerWnd;

namespace ser220
{
ser200::ConversionWorkers200 Workers220();

// wParam the caller's progress window, lParam the CString of the project folder (ending in its
// separator). 1, 0 when a step failed or either parameter is missing (no work done), -101 when the user
// cancelled.
LRESULT ConvertProjectFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser220

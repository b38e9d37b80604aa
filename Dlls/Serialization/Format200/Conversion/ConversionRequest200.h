// Request 1043 of format 2.00: the whole project converted (CConversionRun).
#pragma once
#include <windows.h>

class CSerializerWnd;

#include "Format200/Conversion/CConversionRun.h"

namespace ser200
{
// wParam the caller's progress window, lParam the CString of the project folder (ending in its
// separator). 1, 0 when a step failed or either parameter is missing, -101 when the user cancelled.
LRESULT ConvertProjectFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The same run over another format's workers and rows.
LRESULT ConvertProjectFilesWith(CSerializerWnd& window, WPARAM wParam, LPARAM lParam,
                                const ConversionWorkers200& workers);
// The 2.00 workers: the store with its index imported, "Picture.dat" written.
ConversionWorkers200 Workers200();
} // namespace ser200

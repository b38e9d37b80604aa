// The format-4.10 logging-settings file (1081, 1082), read and written by this format's codec in its
// layout. The side files that differ only by their layout rows (the font download image, the
// communication settings file) are the window's requests over the profile's rows.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
// lParam ProjectSettingsBundle*
LRESULT ReadLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1081
LRESULT WriteLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1082
} // namespace ser410

// The logging-settings file (1081, 1082) of the formats that take it into the current format, read and
// written by the codec of the profile's layout (format 4.10's, or a derived format's). The side files that
// differ only by their layout rows (the font download image, the communication settings file) are the
// window's requests over the profile's rows.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
// lParam ProjectSettingsBundle*
LRESULT ReadLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1081
LRESULT WriteLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1082
} // namespace ser410

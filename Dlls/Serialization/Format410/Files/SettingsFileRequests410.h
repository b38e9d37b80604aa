// The format-4.10 side-file requests of this format's own layouts: the font download image with its
// fifteen slots (1029), and the logging-settings file in the 4.10 layout (1081, 1082).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1029
// lParam ProjectSettingsBundle*
LRESULT ReadLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1081
LRESULT WriteLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1082
} // namespace ser410

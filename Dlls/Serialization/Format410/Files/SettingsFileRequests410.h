// The format-4.10 side-file requests of this format's own layouts: the font download image with its
// fifteen slots (1029), the logging-settings file in the 4.10 layout (1081, 1082), and the
// communication settings file of six ports and the short records (1077, 1091, 1078).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1029
// lParam ProjectSettingsBundle*
LRESULT ReadLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1081
LRESULT WriteLoggingSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1082
// lParam ProjectSettings*: 1 when read whole (and applied) or written; 0 otherwise, nothing changed
LRESULT ReadCommSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1077, 1091
LRESULT WriteCommSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1078
} // namespace ser410

// The project settings table of format 2.90 (requests 1071 and 1072): the 2.70 table's blocks under the
// five block titles this format writes in the head's third line.
#pragma once
#include <windows.h>

class CSerializerWnd;
struct SettingsTableFormat;

namespace ser290
{
const SettingsTableFormat& SettingsTable290();
LRESULT ExportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1071
LRESULT ImportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1072
} // namespace ser290

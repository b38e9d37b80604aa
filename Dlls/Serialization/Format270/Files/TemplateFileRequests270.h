// The format-2.70 template files (1075, 1076, 1079, 1080): the 4.10 protocol files, their commands in the
// 4.10 codes, under a header of the length and a 32-bit value alone; every file reads as version
// 2.8000. Reading one file or the folder, writing one (built whole before the old file is replaced),
// the stored name of one entry and the folder's entries keep the later formats' records.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
LRESULT ReadTemplateFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1075
LRESULT WriteTemplateFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1076
LRESULT ReadTemplateHeader(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1079
LRESULT ListTemplateFolder(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1080
} // namespace ser270

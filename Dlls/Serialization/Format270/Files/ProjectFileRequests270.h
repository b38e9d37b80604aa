// The format-2.70 answers to the project-file save and load (1038, 1039): the binary project file
// through a 2.70 worker made for the request, "Project.dat" through the later formats' section file
// with this format's key set; and to the project settings table (1071, 1072) in this format's titles
// and blocks.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
// lParam the ProjectSettingsBundle. 1 when both files were written; either file failing answers 0,
// the other still written. Without a bundle or a project folder nothing is written and the answer is 0.
LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the ProjectSettingsBundle. 1 when the binary project file and "Project.dat" were read; a
// missing or refused binary file answers 0 with the bundle as it was and "Project.dat" unread.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// wParam the TextCsvExchange, as the later formats' table requests take it.
LRESULT ExportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
LRESULT ImportSettingsTable(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser270

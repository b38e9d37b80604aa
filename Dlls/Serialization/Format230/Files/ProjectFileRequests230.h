// The format-2.30 answer on the binary project file's load (1039); the save (1038) is format 2.60's,
// which writes "Project.dat" alone, here in this format's key set, and answers 0.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser230
{
// lParam the ProjectSettingsBundle. 1 when the binary project file and "Project.dat" were read; a
// missing or refused binary file answers 0 with the bundle as it was and "Project.dat" unread.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser230

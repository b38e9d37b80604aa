// The format-2.40 answers on the binary project file: its load (1039) through this format's worker,
// and the 16-bit format word of its general options (1048) as a number. The word is what the 2.30
// builds answer as text, the project's password: it goes to the caller's integer alone, never traced.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser240
{
// lParam the ProjectSettingsBundle. 1 when the binary project file and "Project.dat" were read; a
// missing or refused binary file answers 0 with the bundle as it was and "Project.dat" unread.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// wParam the ProjectSettings naming the project, lParam the 16-bit integer that takes the word. Without
// settings the answer is 1 and nothing is read; a missing integer, a file that does not open or ends
// before the word answers 0, the integer then as it was.
LRESULT ReadFormatWord(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser240

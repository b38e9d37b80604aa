// The format-2.80 answers of its own about a project's files: the information text of the binary
// project file (1048), the version stored in a file's header (1087) and the project name "Project.dat"
// keeps (1088).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser280
{
// wParam the ProjectSettings with folder and name, lParam the CString the text goes to: the 16-byte
// text of the project information block (at byte 276 of the 464-byte file). A null record answers 1,
// touching nothing; a file that cannot be read to the block's end answers 0, the text as it was.
LRESULT ReadProjectSummary(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the FileFormatQuery: the version text of a transfer project, library screen, template or
// objects file, 1; a missing or unreadable file answers 0 (the missing one told), the text as it was.
// Another kind does nothing and answers 1; a null record answers 0.
LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the ProjectSettings: the project name from "Project.dat"'s "PN", 1. A name that would lead
// out of the project folder as part of a path (a separator, "..", a drive's colon) is refused: 0, the
// record's name as it was.
LRESULT ReadProjectKeys(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser280

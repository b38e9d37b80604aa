// The format-2.80 answers of its own about a project's files: the version stored in a file's header
// (1087) and the project name "Project.dat" keeps (1088). Its information text (1048) is 2.70's read
// at the 464-byte file's offset.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser280
{
// lParam the FileFormatQuery: the version text of a transfer project, library screen, template or
// objects file, 1; a missing or unreadable file answers 0 (the missing one told), the text as it was.
// Another kind does nothing and answers 1; a null record answers 0.
LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the ProjectSettings: the project name from "Project.dat"'s "PN", 1. A name that would lead
// out of the project folder as part of a path (a separator, "..", a drive's colon) is refused: 0, the
// record's name as it was.
LRESULT ReadProjectKeys(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser280

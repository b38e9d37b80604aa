// The header of the format-2.70 binary project file, the 24 bytes the project manager reads first to
// choose the library of a project's format (request 1042): the format version, the panel model and the
// values beside them, in the later formats' header layout.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
// Request 1042, lParam the ProjectSettings with folder and name: 1 with the header's values copied in,
// 0 for a missing or empty file, the record then as it was. A file shorter than the header leaves the
// header's missing bytes at their defaults; the data length reads as 464 whatever the file holds.
LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser270

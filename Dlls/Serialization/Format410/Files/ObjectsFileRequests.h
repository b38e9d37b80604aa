// The format-4.10 objects file (requests 1083 and 1084, and its version through 1087): the later
// format's layout of head, block information, records and trailer, with the figures stored by this
// format's record classes (its polygon and text figure differ from the later ones).
#pragma once
#include <windows.h>

#include "SideFiles/ObjectsFileKinds.h"

class CSerializerWnd;

namespace ser410
{
const ObjectsFileKinds& ObjectsFileKinds410();
LRESULT ExportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1083
LRESULT ImportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1084
// The version of an objects file read over this format's figures; the other kinds' headers are laid
// out as the later format's and read by the window's own handler.
LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1087
// The export (1083) and import (1084) of an objects file of another older format's figures, laid out as
// this format's.
LRESULT ExportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam);
LRESULT ImportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam);
} // namespace ser410

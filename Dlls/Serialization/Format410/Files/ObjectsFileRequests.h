// The format-4.10 objects file (requests 1083 and 1084): the later format's layout of head, block
// information, records and trailer, with the figures stored by this format's record classes (its
// polygon and text figure differ from the later ones).
#pragma once
#include <windows.h>

#include "SideFiles/ObjectsFileKinds.h"

class CSerializerWnd;

namespace ser410
{
const ObjectsFileKinds& ObjectsFileKinds410();
LRESULT ExportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1083
LRESULT ImportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1084
} // namespace ser410

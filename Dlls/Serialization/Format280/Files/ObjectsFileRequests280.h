// The format-2.80 objects file (requests 1083 and 1084): the figure set laid out as the later older
// formats lay it out, its figures stored by this format's record classes (2.70's).
#pragma once
#include <windows.h>

#include "SideFiles/ObjectsFileKinds.h"

class CSerializerWnd;

namespace ser280
{
const ObjectsFileKinds& ObjectsFileKinds280();
LRESULT ExportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1083
LRESULT ImportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1084
} // namespace ser280

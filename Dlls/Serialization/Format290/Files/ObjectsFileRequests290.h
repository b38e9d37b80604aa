// The format-2.90 objects file (requests 1083 and 1084): the figure set laid out as the later older
// formats lay it out, its figures stored by this format's record classes.
#pragma once
#include <windows.h>

#include "SideFiles/ObjectsFileKinds.h"

class CSerializerWnd;

namespace ser290
{
const ObjectsFileKinds& ObjectsFileKinds290();
LRESULT ExportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1083
LRESULT ImportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1084
} // namespace ser290

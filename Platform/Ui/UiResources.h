// The docking kit's resource module: the library its own templates, bitmaps and texts come from.
// The main program hands it the kit's resource library once that is loaded; until then, and after
// it is taken back, the kit uses the program's own resources. The kit is a static library, so each
// library that links it keeps its own resource module: a core hands its copy the library itself
// (BCGCBProSetResourceHandle).
#pragma once
#include <windows.h>

#include "CString.h"

void UiSetResourceHandle(HINSTANCE resources);
// The kit's resource module: the one set, else the program's instance.
HINSTANCE UiGetResourceHandle();
// The name the kit's code knows its resource library by; the same as UiSetResourceHandle.
void BCGCBProSetResourceHandle(HINSTANCE resources);
// A text of the kit's string table; empty when the resource module lacks it.
CString UiLoadText(UINT id);

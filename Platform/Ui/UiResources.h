// The docking kit's resource module: the library its own templates, bitmaps and texts come from.
// The main program hands it the kit's resource library once that is loaded; until then, and after
// it is taken back, the kit uses the program's own resources.
#pragma once
#include <windows.h>

void UiSetResourceHandle(HINSTANCE resources);
// The kit's resource module: the one set, else the program's instance.
HINSTANCE UiGetResourceHandle();

// OLE for the process: the clipboard and drag and drop need it on the user-interface thread.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

// Initialises OLE once for the process; later calls answer the first call's result.
FRAMEWORK_API BOOL AfxOleInit();

// Global memory blocks as the clipboard and OLE data objects hand them over.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

// A new moveable block with the bytes of the given one (at least one byte); null when either
// cannot be locked or allocated. The caller owns both.
FRAMEWORK_API HGLOBAL AfxCopyGlobalBlock(HGLOBAL source);

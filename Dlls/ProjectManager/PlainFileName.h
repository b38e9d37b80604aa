// Names that the screen list turns into paths (library screens, screen files, picture files, serializer
// libraries) must stay inside the folder they are joined to: no separators, no drive, no parent step.
#pragma once

#include "CString.h"

// True for a non-empty name without "\", "/", ":" or ".."; double-byte characters are stepped over
// whole, so a trail byte of 0x5C is no separator.
bool IsPlainFileName(const CString& name);

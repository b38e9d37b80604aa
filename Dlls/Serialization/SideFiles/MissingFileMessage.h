// The plain message box a side-file reader shows when the file it was given does not exist: text 212
// with the path in its placeholder.
#pragma once
#include "CString.h"

void ShowMissingFileMessage(const CString& path);

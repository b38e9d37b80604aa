// The plain message boxes a side-file reader shows about the file it was given: text 212 when it does
// not exist, and the damaged-file text when its counts or spans are refused, each with the path in its
// placeholder.
#pragma once
#include "CString.h"

void ShowMissingFileMessage(const CString& path);
void ShowDamagedFileMessage(const CString& path);

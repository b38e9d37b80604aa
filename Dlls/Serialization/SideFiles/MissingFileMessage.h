// The message boxes a side-file reader shows about a file: the plain one when the file it was given
// does not exist (text 212), an error box of any text, and the damaged-file text when its counts or
// spans are refused, each with the path in its placeholder.
#pragma once
#include <windows.h>

#include "CString.h"

void ShowMissingFileMessage(const CString& path);
void ShowFileErrorMessage(UINT textId, const CString& path);
void ShowDamagedFileMessage(const CString& path);

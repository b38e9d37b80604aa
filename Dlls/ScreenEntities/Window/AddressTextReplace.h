// Replacing one address's text by another's inside a free text: only whole address texts change,
// so that replacing "D10" leaves "D100" and "1:D10" alone.
#pragma once
#include <windows.h>

#include "CString.h"

// The number of whole occurrences replaced; codePage tells the double-byte characters of the text.
int ReplaceWholeAddressText(CString& text, const CString& oldText, const CString& newText, UINT codePage = CP_ACP);

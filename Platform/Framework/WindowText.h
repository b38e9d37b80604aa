// Sets a window's text only where it differs from the present one: a caption set again unchanged is
// drawn again at once, and the frames set theirs whenever a document's title is set.
#pragma once
#include <windows.h>

#include "FrameworkApi.h"

FRAMEWORK_API void AfxSetWindowText(HWND hWnd, LPCSTR text);

// A system message box whose Yes, No and Cancel buttons carry the string resources' texts 5132 to 5134,
// on a plain background with dark blue text. A hook of the calling thread finds the box while it is
// made, renames the buttons it has when it is activated, and is removed when the box closes.
#pragma once
#include <windows.h>

// MessageBoxA's answer (IDYES, IDNO, IDCANCEL ...).
int CustomButtonMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The face-name list (cmb1) of the system font dialog: both font dialogs select the initial face.
#pragma once
#include <windows.h>

// Selects the list entry of exactly that face; nothing when the list lacks it.
void SelectFaceName(HWND fontDialog, const char* faceName);

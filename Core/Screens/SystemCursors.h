// The system's standard cursors, each loaded once: the editing view sets one on nearly every mouse
// message, and loading it again each time (a search of the system's resources) cost more than the
// library's hit test of a hundred objects. Standard cursors are shared: a handle stays valid for the
// life of the process.
#pragma once
#include <windows.h>

class SystemCursors
{
public:
    // The cursor of a standard id (IDC_ARROW, IDC_SIZENS, ...); null for an id the system has not.
    static HCURSOR Get(LPCSTR id);
    // Makes it the cursor.
    static void Show(LPCSTR id) { ::SetCursor(Get(id)); }
};

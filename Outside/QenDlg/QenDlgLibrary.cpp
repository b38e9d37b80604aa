// The one export of "PLUGINS\QenDlg.dll", the dialog dispatcher that the dialog-library loader finds
// by name. The library has no window and no resources of its own: the C runtime's default entry
// point is all it needs.
#include <windows.h>

#include "QenDialogs.h"

extern "C" __declspec(dllexport) int CreateVQDlg(int code, void* record)
{
    return RunQenDialog(code, record);
}

// The entry point of "PLUGINS\QenDlg.dll" and its one export, the dialog dispatcher that the
// dialog-library loader finds by name.
#include <windows.h>

#include "QenDialogs.h"

extern "C" __declspec(dllexport) int CreateVQDlg(int code, void* record)
{
    return RunQenDialog(code, record);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

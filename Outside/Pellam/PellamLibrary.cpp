// The entry point of "PLUGINS\Pellam.dll". The editor only holds the virtual machine's library while a
// project is open and never sends it a request: it makes no service window and registers no slot, and
// a free leaves nothing of it behind.
// As the stand-in of an outside library it keeps a DllMain of its own, not the component library entry.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

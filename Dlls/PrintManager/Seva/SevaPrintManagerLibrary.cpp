// The entry point of "Seva\SevaPrintManager.dll": the print manager, its service window in
// SLOT_PRINT_MANAGER while the core holds the library for a print. The key-name tables of the key
// buttons' reports live as long as the library.
#include "CPrintManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "KeyNameTableSet.h"

namespace
{
ComponentLibraryEntry g_componentLibraryEntry(NewComponentWindow<CPrintManagerWnd>);
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID reserved)
{
    const BOOL answer = g_componentLibraryEntry.OnEntry(library, reason, reserved);
    if (reason == DLL_PROCESS_ATTACH && answer)
        KeyNameTableSet::Instance().Initialize();
    if (reason == DLL_PROCESS_DETACH)
        KeyNameTableSet::Instance().Release();
    return answer;
}

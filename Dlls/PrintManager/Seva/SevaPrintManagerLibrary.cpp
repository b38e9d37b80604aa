// The entry point of "Seva\SevaPrintManager.dll": the print manager with the Seva series' table, its
// service window in SLOT_PRINT_MANAGER while the core holds the library for a print. The key-name
// tables of the key buttons' reports live as long as the library.
#include "CPrintManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "KeyNameTableSet.h"
#include "PrintManagerSeries.h"

namespace
{
CComponentWnd* NewSevaPrintManagerWindow(HINSTANCE)
{
    return new CPrintManagerWnd(SevaPrintManagerSeries());
}

void InitializeKeyNameTables()
{
    KeyNameTableSet::Instance().Initialize();
}

void ReleaseKeyNameTables()
{
    KeyNameTableSet::Instance().Release();
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaPrintManagerWindow, ComponentLibraryEntry::NoResources,
                        {&InitializeKeyNameTables, &ReleaseKeyNameTables})

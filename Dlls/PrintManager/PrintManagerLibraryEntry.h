// The entry point of every series' print manager library: the print manager with the series' table,
// its service window in SLOT_PRINT_MANAGER while the core holds the library for a print. The key-name
// tables of the key buttons' reports live as long as the library. A series' library declares it with
// one line: PRINT_MANAGER_LIBRARY_ENTRY(SevaPrintManagerSeries)
#pragma once
#include "CPrintManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "PrintManagerSeries.h"

namespace PrintManagerLibrary
{
template <const PrintManagerSeries& (*Table)()> CComponentWnd* NewWindow(HINSTANCE)
{
    return new CPrintManagerWnd(Table());
}

// The key-name tables, set up once the window stands and released when the library goes.
void InitializeKeyNameTables();
void ReleaseKeyNameTables();
} // namespace PrintManagerLibrary

#define PRINT_MANAGER_LIBRARY_ENTRY(table)                                                                   \
    COMPONENT_LIBRARY_ENTRY(PrintManagerLibrary::NewWindow<table>, ComponentLibraryEntry::NoResources,      \
                            {&PrintManagerLibrary::InitializeKeyNameTables,                                  \
                             &PrintManagerLibrary::ReleaseKeyNameTables})

// The entry point of every series' representation manager library: the manager's window with the
// series' table. A series' library declares it with one line:
//     REPRESENTATION_MANAGER_LIBRARY_ENTRY(SevaRepresentationSeries)
#pragma once
#include "CRepresentationWnd.h"
#include "ComponentLibraryEntry.h"
#include "RepresentationSeries.h"

namespace RepresentationManagerLibrary
{
template <const RepresentationSeries& (*Table)()> CComponentWnd* NewWindow(HINSTANCE)
{
    return new CRepresentationWnd(Table());
}
} // namespace RepresentationManagerLibrary

#define REPRESENTATION_MANAGER_LIBRARY_ENTRY(table)                                                          \
    COMPONENT_LIBRARY_ENTRY(RepresentationManagerLibrary::NewWindow<table>)

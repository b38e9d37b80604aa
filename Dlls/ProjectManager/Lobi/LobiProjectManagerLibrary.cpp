// The entry point of "Lobi\LobiProjectManager.dll": the project manager with the Lobi series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewLobiProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(LobiProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewLobiProjectManagerWnd)

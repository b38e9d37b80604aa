// The entry point of "Brax\BraxProjectManager.dll": the project manager with the Brax series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewBraxProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(BraxProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewBraxProjectManagerWnd)

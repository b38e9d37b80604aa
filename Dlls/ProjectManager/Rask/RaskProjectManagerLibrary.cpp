// The entry point of "Rask\RaskProjectManager.dll": the project manager with the Rask series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewRaskProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(RaskProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewRaskProjectManagerWnd)

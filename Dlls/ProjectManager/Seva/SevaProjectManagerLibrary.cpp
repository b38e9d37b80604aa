// The entry point of "Seva\SevaProjectManager.dll": the project manager with the Seva series' table,
// its service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaProjectManagerSeries.h"

namespace
{
CComponentWnd* NewSevaProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(SevaProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaProjectManagerWnd)

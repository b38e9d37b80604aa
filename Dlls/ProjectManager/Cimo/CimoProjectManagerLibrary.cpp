// The entry point of "Cimo\CimoProjectManager.dll": the project manager with the Cimo series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewCimoProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(CimoProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewCimoProjectManagerWnd)

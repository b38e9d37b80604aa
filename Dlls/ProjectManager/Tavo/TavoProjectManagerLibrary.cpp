// The entry point of "Tavo\TavoProjectManager.dll": the project manager with the Tavo series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewTavoProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(TavoProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewTavoProjectManagerWnd)

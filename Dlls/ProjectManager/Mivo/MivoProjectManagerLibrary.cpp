// The entry point of "Mivo\MivoProjectManager.dll": the project manager with the Mivo series' table, its
// service window in SLOT_PROJECT_MANAGER while it is loaded.
#include "CProjectManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ProjectManagerSeries.h"

namespace
{
CComponentWnd* NewMivoProjectManagerWnd(HINSTANCE)
{
    return new CProjectManagerWnd(MivoProjectManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewMivoProjectManagerWnd)

// The entry point of "Seva\SevaRepresentationManager.dll": the representation manager with the Seva
// series' table, its service window in SLOT_REPRESENTATION while it is loaded.
#include "CRepresentationWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaRepresentationSeries.h"

namespace
{
CComponentWnd* NewSevaRepresentationWnd(HINSTANCE)
{
    return new CRepresentationWnd(SevaRepresentationSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaRepresentationWnd)

// The entry point of "PLUGINS\Trevanth.dll": the trigger-condition library's window in
// SLOT_TRIGGER_CONDITIONS while it is loaded.
#include "CTriggerConditionsWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CTriggerConditionsWnd>)

// The entry point of "PLUGINS\Trevanth.dll": the trigger conditions, its window in SLOT_TRIGGER_CONDITIONS.
#include "CTriggerConditionWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CTriggerConditionWnd>)

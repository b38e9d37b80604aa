// The entry point of "Seva\SevaSoundManager.dll": the sound component's window in SLOT_SOUND_MANAGER
// while the library is loaded.
#include "CSoundManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CSoundManagerWnd>)

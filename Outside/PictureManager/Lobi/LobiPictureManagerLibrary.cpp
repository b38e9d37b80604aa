// The entry point of "Lobi\LobiPictureManager.dll": the picture manager's window in
// SLOT_PICTURE_MANAGER while the library is loaded, keeping the pictures of "Lobi\Pictures"; the
// library's resources (the picture choice) join the resource chain.
#include "CPictureManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(CPictureManagerWnd::NewBesideLibrary, ComponentLibraryEntry::JoinResourceChain)

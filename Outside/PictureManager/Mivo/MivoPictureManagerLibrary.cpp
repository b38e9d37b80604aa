// The entry point of "Mivo\MivoPictureManager.dll": the picture manager's window in
// SLOT_PICTURE_MANAGER while the library is loaded, keeping the pictures of "Mivo\Pictures"; the
// library's resources (the picture choice) join the resource chain.
#include "CPictureManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(CPictureManagerWnd::NewBesideLibrary, ComponentLibraryEntry::JoinResourceChain)

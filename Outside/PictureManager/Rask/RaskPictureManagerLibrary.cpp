// The entry point of "Rask\RaskPictureManager.dll": the picture manager's window in
// SLOT_PICTURE_MANAGER while the library is loaded, keeping the pictures of "Rask\Pictures"; the
// library's resources (the picture choice) join the resource chain. It answers the contract's numbers:
// a sender of the 4.10 numbering turns its numbers by RaskPictureManagerRoutes() before it sends, as
// the current format's 1045 (a picture file by its path) and the 4.10 format's (bitmap rows by their
// entry) cannot both reach one window under one number.
#include "CPictureManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(CPictureManagerWnd::NewBesideLibrary, ComponentLibraryEntry::JoinResourceChain)

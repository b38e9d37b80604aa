// The entry point of "Seva\SevaPictureManager.dll": the picture manager's window in
// SLOT_PICTURE_MANAGER while the library is loaded, keeping the pictures of the "Pictures" folder beside
// the library; the library's resources (the picture choice) join the resource chain.
#include "CPictureManagerWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewSevaPictureManagerWindow(HINSTANCE library)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(library, path, MAX_PATH);
    CString folder = path;
    folder = folder.Left(folder.ReverseFind('\\') + 1) + "Pictures\\";
    return new CPictureManagerWnd(folder);
}

COMPONENT_LIBRARY_ENTRY(NewSevaPictureManagerWindow, ComponentLibraryEntry::JoinResourceChain)

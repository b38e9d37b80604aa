// The entry point of "Seva\SevaSerialization_470.dll": the serializer of project format 4.70, which the
// project manager loads by a project's format version; its service window is in SLOT_SERIALIZER while
// the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewSerializer470Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(Seva470Build());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewSerializer470Window, ComponentLibraryEntry::JoinResourceChain)

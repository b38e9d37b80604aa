// The entry point of "Rask\RaskSerialization_470.dll": the serializer of project format 4.70 with the
// Rask series' rows, which the Rask project manager loads for projects of format 4.7 to below 4.8; its
// service window is in SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewRaskSerializer470Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(Rask470Build());
    window->SetDocumentFactory(&NewRaskScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewRaskSerializer470Window, ComponentLibraryEntry::JoinResourceChain)

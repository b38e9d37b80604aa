// The entry point of "Rask\RaskSerialization_420.dll": the serializer of project format 4.20, which the
// Rask project manager loads for projects of format 4.2 to below 4.3; its service window is in
// SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Serializer420Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewRaskSerializer420Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser420::Rask420Build());
    window->SetDocumentFactory(&ser420::NewRaskScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewRaskSerializer420Window, ComponentLibraryEntry::JoinResourceChain)

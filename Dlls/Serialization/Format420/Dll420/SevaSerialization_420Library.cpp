// The entry point of "Seva\SevaSerialization_420.dll": the serializer of project format 4.20, which the
// Seva project manager loads for projects of format 4.2 to below 4.3; its service window is in
// SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Serializer420Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewSevaSerializer420Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser420::Seva420Build());
    window->SetDocumentFactory(&ser420::NewSevaScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewSevaSerializer420Window, ComponentLibraryEntry::JoinResourceChain)

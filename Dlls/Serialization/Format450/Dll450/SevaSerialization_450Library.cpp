// The entry point of "Seva\SevaSerialization_450.dll": the serializer of project format 4.50, which the
// Seva project manager loads for projects of format 4.5 to below 4.7; its service window is in
// SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Format450/Documents/ScreenDocumentFormat450.h"
#include "Format450/Serializer450Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewSevaSerializer450Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser450::Seva450Build());
    window->SetDocumentFactory(&ser450::NewSevaScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewSevaSerializer450Window, ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Rask\RaskSerialization_450.dll": the serializer of project format 4.50, which the
// Rask project manager loads for projects of format 4.5 to below 4.7; its service window is in
// SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Format450/Documents/ScreenDocumentFormat450.h"
#include "Format450/Serializer450Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewRaskSerializer450Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser450::Rask450Build());
    window->SetDocumentFactory(&ser450::NewRaskScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewRaskSerializer450Window, ComponentLibraryEntry::JoinResourceChain)

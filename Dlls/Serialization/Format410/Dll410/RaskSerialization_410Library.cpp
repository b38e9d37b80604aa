// The entry point of "Rask\RaskSerialization_410.dll": the serializer of project format 4.10, which the
// Rask project manager loads for projects of format 4.0 to below 4.2; its service window is in
// SLOT_SERIALIZER while the library is loaded.
#include "ComponentLibraryEntry.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Serializer410Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewSerializer410Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser410::Rask410Build());
    window->SetDocumentFactory(&ser410::NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewSerializer410Window, ComponentLibraryEntry::JoinResourceChain)

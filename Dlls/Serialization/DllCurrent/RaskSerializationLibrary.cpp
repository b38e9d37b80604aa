// The entry point of "Rask\RaskSerialization.dll": the serializer of the current project format with the
// Rask series' rows, which the Rask core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewRaskCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(RaskCurrentBuild());
    window->SetDocumentFactory(&NewRaskScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewRaskCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

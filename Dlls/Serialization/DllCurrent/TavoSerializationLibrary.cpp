// The entry point of "Tavo\TavoSerialization.dll": the serializer of the current project format with the
// Tavo series' rows, which the Tavo core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewTavoCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(TavoCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewTavoCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

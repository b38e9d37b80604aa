// The entry point of "Mivo\MivoSerialization.dll": the serializer of the current project format with the
// Mivo series' rows, which the Mivo core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewMivoCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(MivoCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewMivoCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

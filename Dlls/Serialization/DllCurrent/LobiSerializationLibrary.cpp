// The entry point of "Lobi\LobiSerialization.dll": the serializer of the current project format with the
// Lobi series' rows, which the Lobi core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewLobiCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(LobiCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewLobiCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

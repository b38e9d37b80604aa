// The entry point of "Brax\BraxSerialization.dll": the serializer of the current project format with the
// Brax series' rows, which the Brax core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewBraxCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(BraxCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewBraxCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

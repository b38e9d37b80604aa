// The entry point of "Cimo\CimoSerialization.dll": the serializer of the current project format with the
// Cimo series' rows, which the Cimo core loads with the other components; its service window is in
// SLOT_CURRENT_SERIALIZER and claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewCimoCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(CimoCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewCimoCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

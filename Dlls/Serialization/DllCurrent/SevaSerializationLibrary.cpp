// The entry point of "Seva\SevaSerialization.dll": the serializer of the current project format, which
// the Seva core loads with the other components; its service window is in SLOT_CURRENT_SERIALIZER and
// claims SLOT_CURRENT_OWNER when asked.
#include "ComponentLibraryEntry.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewCurrentSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(SevaCurrentBuild());
    window->SetDocumentFactory(&NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewCurrentSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

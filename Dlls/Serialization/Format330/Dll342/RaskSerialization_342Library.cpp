// The entry point of "Rask\RaskSerialization_342.dll": the Rask serializer of project format 3.42, the
// format-4.10 one under the format's version.
#include "ComponentLibraryEntry.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Serializer410Builds.h"
#include "Service/CSerializerWnd.h"

static CComponentWnd* NewSerializer342Window(HINSTANCE)
{
    auto* window = new CSerializerWnd(ser410::Rask342Build());
    window->SetDocumentFactory(&ser410::NewScreenDocument);
    return window;
}

COMPONENT_LIBRARY_ENTRY(NewSerializer342Window, ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Tavo\TavoSerialization_310.dll": the Tavo serializer of project format 3.10.
#include "ComponentLibraryEntry.h"
#include "Format310/Serializer310Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser310::NewSerializerWindow<ser310::kTavo310Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

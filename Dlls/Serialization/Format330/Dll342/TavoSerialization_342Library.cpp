// The entry point of "Tavo\TavoSerialization_342.dll": the Tavo serializer of project format 3.42.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kTavo342Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

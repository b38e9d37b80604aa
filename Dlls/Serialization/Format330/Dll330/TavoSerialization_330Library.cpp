// The entry point of "Tavo\TavoSerialization_330.dll": the Tavo serializer of project format 3.30.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kTavo330Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

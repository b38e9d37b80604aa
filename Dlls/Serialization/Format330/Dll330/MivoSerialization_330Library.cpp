// The entry point of "Mivo\MivoSerialization_330.dll": the Mivo serializer of project format 3.30.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kMivo330Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

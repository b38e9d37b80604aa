// The entry point of "Mivo\MivoSerialization_230.dll": the Mivo serializer of project format 2.30.
#include "ComponentLibraryEntry.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser230::NewSerializerWindow<ser230::kMivo230Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Mivo\MivoSerialization_290.dll": the Mivo serializer of project format 2.90.
#include "ComponentLibraryEntry.h"
#include "Format290/Serializer290Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser290::NewSerializerWindow<ser290::kMivo290Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Lobi\LobiSerialization_290.dll": the Lobi serializer of project format 2.90.
#include "ComponentLibraryEntry.h"
#include "Format290/Serializer290Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser290::NewSerializerWindow<ser290::kLobi290Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

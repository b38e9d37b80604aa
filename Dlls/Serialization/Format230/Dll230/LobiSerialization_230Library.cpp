// The entry point of "Lobi\LobiSerialization_230.dll": the Lobi serializer of project format 2.30.
#include "ComponentLibraryEntry.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser230::NewSerializerWindow<ser230::kLobi230Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Lobi\LobiSerialization_342.dll": the Lobi serializer of project format 3.42.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kLobi342Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

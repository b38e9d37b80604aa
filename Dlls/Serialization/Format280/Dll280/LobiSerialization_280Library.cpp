// The entry point of "Lobi\LobiSerialization_280.dll": the Lobi serializer of project format 2.80.
#include "ComponentLibraryEntry.h"
#include "Format280/Serializer280Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser280::NewSerializerWindow<ser280::kLobi280Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

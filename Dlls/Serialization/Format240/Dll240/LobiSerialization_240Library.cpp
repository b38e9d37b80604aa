// The entry point of "Lobi\LobiSerialization_240.dll": the Lobi serializer of project format 2.40.
#include "ComponentLibraryEntry.h"
#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser240::NewSerializerWindow<ser240::kLobi240Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

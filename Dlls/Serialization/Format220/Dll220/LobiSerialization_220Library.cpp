// The entry point of "Lobi\LobiSerialization_220.dll": the Lobi serializer of project format 2.20.
#include "ComponentLibraryEntry.h"
#include "Format220/Serializer220Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser220::NewSerializerWindow<ser220::kLobi220Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Lobi\LobiSerialization_260.dll": the Lobi serializer of project format 2.60.
#include "ComponentLibraryEntry.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser260::NewSerializerWindow<ser260::kLobi260Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

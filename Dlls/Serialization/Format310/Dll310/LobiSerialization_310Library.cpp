// The entry point of "Lobi\LobiSerialization_310.dll": the Lobi serializer of project format 3.10.
#include "ComponentLibraryEntry.h"
#include "Format310/Serializer310Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser310::NewSerializerWindow<ser310::kLobi310Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

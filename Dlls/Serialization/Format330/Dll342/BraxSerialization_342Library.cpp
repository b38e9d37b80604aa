// The entry point of "Brax\BraxSerialization_342.dll": the Brax serializer of project format 3.42.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kBrax342Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

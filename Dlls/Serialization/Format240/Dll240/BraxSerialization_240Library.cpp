// The entry point of "Brax\BraxSerialization_240.dll": the Brax serializer of project format 2.40.
#include "ComponentLibraryEntry.h"
#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser240::NewSerializerWindow<ser240::kBrax240Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

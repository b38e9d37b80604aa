// The entry point of "Brax\BraxSerialization_290.dll": the Brax serializer of project format 2.90.
#include "ComponentLibraryEntry.h"
#include "Format290/Serializer290Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser290::NewSerializerWindow<ser290::kBrax290Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

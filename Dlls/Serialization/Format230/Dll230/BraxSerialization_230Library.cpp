// The entry point of "Brax\BraxSerialization_230.dll": the Brax serializer of project format 2.30.
#include "ComponentLibraryEntry.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser230::NewSerializerWindow<ser230::kBrax230Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

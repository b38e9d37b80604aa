// The entry point of "Brax\BraxSerialization_280.dll": the Brax serializer of project format 2.80.
#include "ComponentLibraryEntry.h"
#include "Format280/Serializer280Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser280::NewSerializerWindow<ser280::kBrax280Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

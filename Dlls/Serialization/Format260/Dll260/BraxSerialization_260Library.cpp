// The entry point of "Brax\BraxSerialization_260.dll": the Brax serializer of project format 2.60.
#include "ComponentLibraryEntry.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser260::NewSerializerWindow<ser260::kBrax260Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

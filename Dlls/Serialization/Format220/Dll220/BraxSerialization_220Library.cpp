// The entry point of "Brax\BraxSerialization_220.dll": the Brax serializer of project format 2.20.
#include "ComponentLibraryEntry.h"
#include "Format220/Serializer220Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser220::NewSerializerWindow<ser220::kBrax220Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

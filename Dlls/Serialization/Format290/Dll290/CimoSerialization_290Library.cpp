// The entry point of "Cimo\CimoSerialization_290.dll": the Cimo serializer of project format 2.90.
#include "ComponentLibraryEntry.h"
#include "Format290/Serializer290Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser290::NewSerializerWindow<ser290::kCimo290Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

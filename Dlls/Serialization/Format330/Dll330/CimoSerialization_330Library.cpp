// The entry point of "Cimo\CimoSerialization_330.dll": the Cimo serializer of project format 3.30.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kCimo330Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

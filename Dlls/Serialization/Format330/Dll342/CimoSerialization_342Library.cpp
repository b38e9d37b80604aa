// The entry point of "Cimo\CimoSerialization_342.dll": the Cimo serializer of project format 3.42.
#include "ComponentLibraryEntry.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser330::NewSerializerWindow<ser330::kCimo342Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Cimo\CimoSerialization_230.dll": the Cimo serializer of project format 2.30.
#include "ComponentLibraryEntry.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser230::NewSerializerWindow<ser230::kCimo230Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

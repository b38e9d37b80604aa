// The entry point of "Cimo\CimoSerialization_280.dll": the Cimo serializer of project format 2.80.
#include "ComponentLibraryEntry.h"
#include "Format280/Serializer280Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser280::NewSerializerWindow<ser280::kCimo280Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

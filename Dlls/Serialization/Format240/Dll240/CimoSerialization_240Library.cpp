// The entry point of "Cimo\CimoSerialization_240.dll": the Cimo serializer of project format 2.40.
#include "ComponentLibraryEntry.h"
#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser240::NewSerializerWindow<ser240::kCimo240Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

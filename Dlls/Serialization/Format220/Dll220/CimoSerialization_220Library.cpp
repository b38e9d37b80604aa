// The entry point of "Cimo\CimoSerialization_220.dll": the Cimo serializer of project format 2.20.
#include "ComponentLibraryEntry.h"
#include "Format220/Serializer220Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser220::NewSerializerWindow<ser220::kCimo220Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

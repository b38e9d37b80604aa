// The entry point of "Cimo\CimoSerialization_260.dll": the Cimo serializer of project format 2.60.
#include "ComponentLibraryEntry.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser260::NewSerializerWindow<ser260::kCimo260Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

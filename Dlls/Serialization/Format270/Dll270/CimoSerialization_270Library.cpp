// The entry point of "Cimo\CimoSerialization_270.dll": the Cimo serializer of project format 2.70.
#include "ComponentLibraryEntry.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser270::NewSerializerWindow<ser270::kCimo270Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

// The entry point of "Lobi\LobiSerialization_270.dll": the Lobi serializer of project format 2.70.
#include "ComponentLibraryEntry.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser270::NewSerializerWindow<ser270::kLobi270Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

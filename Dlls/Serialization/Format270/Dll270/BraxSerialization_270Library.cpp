// The entry point of "Brax\BraxSerialization_270.dll": the Brax serializer of project format 2.70.
#include "ComponentLibraryEntry.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser270::NewSerializerWindow<ser270::kBrax270Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

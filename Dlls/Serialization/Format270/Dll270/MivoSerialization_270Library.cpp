// The entry point of "Mivo\MivoSerialization_270.dll": the Mivo serializer of project format 2.70.
#include "ComponentLibraryEntry.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser270::NewSerializerWindow<ser270::kMivo270Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

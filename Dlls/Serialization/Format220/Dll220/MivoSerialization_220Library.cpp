// The entry point of "Mivo\MivoSerialization_220.dll": the Mivo serializer of project format 2.20.
#include "ComponentLibraryEntry.h"
#include "Format220/Serializer220Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser220::NewSerializerWindow<ser220::kMivo220Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

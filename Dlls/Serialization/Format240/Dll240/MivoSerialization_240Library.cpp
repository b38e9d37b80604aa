// The entry point of "Mivo\MivoSerialization_240.dll": the Mivo serializer of project format 2.40.
#include "ComponentLibraryEntry.h"
#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser240::NewSerializerWindow<ser240::kMivo240Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

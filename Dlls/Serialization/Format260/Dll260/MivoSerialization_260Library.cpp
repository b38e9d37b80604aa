// The entry point of "Mivo\MivoSerialization_260.dll": the Mivo serializer of project format 2.60.
#include "ComponentLibraryEntry.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser260::NewSerializerWindow<ser260::kMivo260Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

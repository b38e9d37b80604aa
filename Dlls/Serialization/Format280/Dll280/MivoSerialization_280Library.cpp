// The entry point of "Mivo\MivoSerialization_280.dll": the Mivo serializer of project format 2.80.
#include "ComponentLibraryEntry.h"
#include "Format280/Serializer280Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser280::NewSerializerWindow<ser280::kMivo280Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

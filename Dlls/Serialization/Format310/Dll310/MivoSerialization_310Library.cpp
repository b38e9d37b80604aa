// The entry point of "Mivo\MivoSerialization_310.dll": the Mivo serializer of project format 3.10.
#include "ComponentLibraryEntry.h"
#include "Format310/Serializer310Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser310::NewSerializerWindow<ser310::kMivo310Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

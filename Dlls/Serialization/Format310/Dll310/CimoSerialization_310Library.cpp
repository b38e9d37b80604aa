// The entry point of "Cimo\CimoSerialization_310.dll": the Cimo serializer of project format 3.10.
#include "ComponentLibraryEntry.h"
#include "Format310/Serializer310Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser310::NewSerializerWindow<ser310::kCimo310Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

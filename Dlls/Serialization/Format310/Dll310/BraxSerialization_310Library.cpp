// The entry point of "Brax\BraxSerialization_310.dll": the Brax serializer of project format 3.10.
#include "ComponentLibraryEntry.h"
#include "Format310/Serializer310Builds.h"
#include "FormatProfile.h"

COMPONENT_LIBRARY_ENTRY(ser310::NewSerializerWindow<ser310::kBrax310Profile>,
                        ComponentLibraryEntry::JoinResourceChain)

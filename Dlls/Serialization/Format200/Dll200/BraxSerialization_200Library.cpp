// The entry point of "Brax\BraxSerialization_200.dll": the Brax serializer of project format 2.00.
#include "ComponentLibraryEntry.h"
#include "Format200/Serializer200Builds.h"

COMPONENT_LIBRARY_ENTRY(ser200::NewSerializerWindow, ComponentLibraryEntry::JoinResourceChain)

// The uses of a read format-2.00 transfer project body, for the conversion's registry: the device
// addresses its system, trigger and alarm blocks name and the messages of its alarm bit items, each
// with the registry's current place and an empty text.
#pragma once

class CCrossRefRegistry;
struct SerializerSeries;

namespace ser200
{
class CProjectDatFile;

// In the body's order: the third system address when the display block says it is used, the first
// and second, each trigger's address and its second field when the trigger's second code is not 0,
// the two alarm addresses, every alarm word's address, then every bit item's first value as a message.
// An address of device 0 is none and adds no use.
void AddProjectReferences(const CProjectDatFile& reader, CCrossRefRegistry& registry,
                          const SerializerSeries& series);
} // namespace ser200

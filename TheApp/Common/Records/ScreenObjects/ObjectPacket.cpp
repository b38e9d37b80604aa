/*
 * Copies a packet through its base type; a source of another record type leaves it unchanged.
 */
#include "Records/ScreenObjects/ObjectPacket.h"

ObjectPacket::~ObjectPacket() = default;

DataRecord& ObjectPacket::Assign(const DataRecord& source)
{
    if (const auto* packet = dynamic_cast<const ObjectPacket*>(&source))
        *this = *packet;
    return *this;
}

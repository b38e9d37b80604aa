/*
 * Copies a row list through a virtual call that forwards to assignment.
 */
#include "Records/Screens/EntityRowRecord.h"

EntityRowListRecord::~EntityRowListRecord() = default;

EntityRowListRecord& EntityRowListRecord::CopyFrom(const EntityRowListRecord& source)
{
    return *this = source;
}

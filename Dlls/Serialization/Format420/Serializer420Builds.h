// The builds of the format-4.20 serializer: the Seva and the Rask version serializer in
// SLOT_SERIALIZER, each answering the format-4.10 request set with the workers of format 4.20, the
// Seva build 1032, 1100 and 1101 besides, the Rask build 1100.
#pragma once
#include "Service/SerializerBuild.h"

struct SerializerSeries;

namespace ser410
{
class CRecordFactory;
}

namespace ser420
{
const SerializerBuild& Seva420Build();
const SerializerBuild& Rask420Build();
// The record classes of a series' 4.20 documents: the 4.10 table, the Seva one with the 4.20 records.
const ser410::CRecordFactory& Format420Records(const SerializerSeries& series);
} // namespace ser420

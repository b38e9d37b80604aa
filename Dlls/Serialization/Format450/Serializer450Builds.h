// The builds of the format-4.50 serializer: the Rask and the Seva version serializer in SLOT_SERIALIZER,
// each answering the request set of its series' format-4.70 build.
#pragma once
#include "Service/SerializerBuild.h"

class CRecordFactory;
struct SerializerSeries;

namespace ser450
{
const SerializerBuild& Rask450Build();
const SerializerBuild& Seva450Build();
// The record classes of a series' 4.50 documents: the 4.70 table, without the video display where the
// series has none, with the 4.50 records of the kinds whose stream differs (Format450/Records/).
const CRecordFactory& Format450Records(const SerializerSeries& series);
} // namespace ser450

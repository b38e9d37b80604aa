// The rows of the older series' current-format serializers (slot 5): each series' build of the
// format-4.70 serializer keeps its series' models in a project header and answers the requests under
// the numbers its senders (the series' project manager, device manager and core) use.
#pragma once
#include "SerializerSeries.h"

extern const SerializerSeries kTavoCurrentSerializerSeries;
extern const SerializerSeries kLobiCurrentSerializerSeries;
extern const SerializerSeries kMivoCurrentSerializerSeries;
extern const SerializerSeries kCimoCurrentSerializerSeries;
extern const SerializerSeries kBraxCurrentSerializerSeries;

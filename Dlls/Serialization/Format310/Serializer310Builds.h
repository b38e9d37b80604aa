// The builds of the format-3.10 serializer, one a series, each in SLOT_SERIALIZER: the 66 requests 1025
// to 1091 but 1032, numbered as the later formats number them (1048 to 1057 in the contract's order).
// A series' build differs from the format's table only by the rows of its series
// (Series/SerializerSeries.h), the format's own swaps of a series included.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatProfile;

namespace ser310
{
// The format's table before the series rows: the 3.30 table to 1091 under the later numbers, with the
// 2.70 workers where this format keeps the 2.70 files.
std::vector<SerializerRequest> Format310Requests();

// The build of a format-3.10 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build310();

// The service window of a profile's library, with the format's screen documents.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser310

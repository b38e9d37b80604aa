// The builds of the format-2.40 serializer, one a series, each in SLOT_SERIALIZER: the 31 requests 1025
// to 1029 and 1033 to 1058. The table is the 2.30 one's with the font download file (1029) and this
// format's project file load (1039) and format word (1048); each series' own order of the requests is a
// row of its series (SerializerSeries::formatRows), applied to this one table.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatProfile;

namespace ser240
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format240Requests();

// The build of a format-2.40 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build240();

// The service window of a profile's library.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser240

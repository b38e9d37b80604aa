// The builds of the format-2.80 serializer, one a series, each in SLOT_SERIALIZER: the 63 requests 1025
// to 1088 but 1032, of which 1048 to 1057 stand in this format's order (the project summary at 1048, the
// representation file's read at 1049, the recipe files at 1050 to 1055, the transfer project's header
// and version at 1056 and 1057). The table is the 2.70 one by meaning, with 1081 to 1088 from the 4.10
// build, patched by rows where 2.80 keeps its files otherwise.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatProfile;

namespace ser280
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format280Requests();

// The build of a format-2.80 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Format280Build();

// The format's number of a request of the later formats' numbering and back; other numbers are the same.
UINT NumberOf280(UINT laterNumber);
UINT LaterNumberOf(UINT number280);

// The service window of a profile's library, with the format's screen documents.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser280

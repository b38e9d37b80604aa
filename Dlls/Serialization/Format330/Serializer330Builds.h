// The builds of the format-3.30 serializer, one a series, each in SLOT_SERIALIZER: the 73 requests 1025
// to 1098 but 1032, of which 1048 to 1057 stand in this format's order (the project summary at 1048,
// the representation data at 1049, the recipe lists, files and blocks at 1050 to 1055 and the transfer
// project's header at 1056 and 1057). A series' build differs from the format's table only by the rows
// of its series (Series/SerializerSeries.h).
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatProfile;

namespace ser330
{
// The build of a format-3.30 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build330();

// The format's table before the series rows: every row under this format's number.
std::vector<SerializerRequest> Format330Requests();

// The format's number of a request of the later formats' numbering (WM_SER_READ_TRANSFER_PROJECT is
// 1056 here), and the later formats' number of one of this format's; other numbers are the same.
UINT NumberOf330(UINT laterNumber);
UINT LaterNumberOf(UINT number330);

// The service window of a profile's library, with the format's screen documents.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser330

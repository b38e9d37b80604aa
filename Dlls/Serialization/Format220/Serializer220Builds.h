// The builds of the format-2.20 serializer, one a series, each in SLOT_SERIALIZER: the requests 1025 to
// 1028 and 1033 to 1049 with 1056 and 1057, numbered as format 2.60 numbers them; the Cimo and Brax
// builds answer the transfer project, its name, the project summary and the design file read at 1048 to
// 1051 instead (their series' rows of this format). Format 2.20 is a profile of format 2.00: the 2.00
// table with this format's rows, the 2.00 documents and records with this format's fields.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatProfile;

namespace ser220
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format220Requests();

// The build of a format-2.20 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build220();

// The service window of a profile's library.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser220

// The builds of the format-2.70 serializer, one a series, each in SLOT_SERIALIZER: the 55 requests 1025
// to 1080 but 1032, of which 1048 and 1049 stand in this format's order (the project summary at 1048,
// the transfer project's read at 1049). The 2.80, 2.60 and 2.30 formats start from this table and patch
// it, as this one starts from the 4.10 build's.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatLayouts;
struct FormatProfile;
struct FormatSwitches;
struct RecordProfile;

namespace ser270
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format270Requests();

// The build of a format-2.70 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build270();

// The format's number of a request of the later formats' numbering and back; other numbers are the same.
UINT NumberOf270(UINT laterNumber);
UINT LaterNumberOf(UINT number270);

// The format's file layouts, switches and record fields, from which the formats derived from it start.
const FormatLayouts& Layouts270();
const FormatSwitches& Switches270();
const RecordProfile& RecordFields270();

// The service window of a profile's library, with the format's screen documents.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser270

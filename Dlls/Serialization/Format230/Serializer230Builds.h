// The builds of the format-2.30 serializer, one a series, each in SLOT_SERIALIZER: the 30 requests 1025
// to 1028 and 1033 to 1058, numbered as format 2.60 numbers them. The table is the 2.60 one's without the
// font download file, the quiet load and the script catalogue (1029 to 1031) and without 1059 on.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatLayouts;
struct FormatProfile;
struct FormatSwitches;

namespace ser230
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format230Requests();
// The format's file layouts and rules, which a format built on this one starts from.
FormatLayouts Layouts230();
FormatSwitches Switches230();

// The build of a format-2.30 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build230();
// The base build the other series start from.
const SerializerBuild& Lobi230Build();

// The service window of a profile's library.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser230

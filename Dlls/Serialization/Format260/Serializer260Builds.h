// The builds of the format-2.60 serializer, one a series, each in SLOT_SERIALIZER: the 47 requests 1025
// to 1072 but 1032. The table is the 2.70 one's: a request of the same job keeps its row under this
// format's number, the recipe, representation and transfer requests stand in this format's order (1049
// to 1057), and 1073 to 1080 are not answered.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatLayouts;
struct FormatSwitches;
struct FormatProfile;

namespace ser260
{
// The format's table before its series' rows.
std::vector<SerializerRequest> Format260Requests();

// The build of a format-2.60 profile: its series' table, made once.
template <const FormatProfile& kProfile> const SerializerBuild& Build260();
// The base build the other series start from.
const SerializerBuild& Lobi260Build();

// The format's number of a request of the later formats' numbering and back; other numbers are the same.
UINT NumberOf260(UINT laterNumber);
UINT LaterNumberOf(UINT number260);

// The format's file layouts: the 2.70 ones but for those 2.60 stores its own way.
FormatLayouts Layouts260();
// The format's rules: the 2.70 ones but for those 2.60 keeps its own way.
FormatSwitches Switches260();

// The service window of a profile's library.
template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser260

// The Brax build of the format-2.00 serializer in SLOT_SERIALIZER: eleven requests, numbered as the
// later formats number the same jobs. Format 2.00 only reads; its screens and settings are saved by
// the serializer of the current format.
#pragma once
#include <windows.h>

#include <vector>

#include "Service/SerializerBuild.h"

class CComponentWnd;
struct FormatLayouts;
struct FormatProfile;
struct FormatSwitches;

namespace ser200
{
// The profile of "Brax\BraxSerialization_200.dll". Declared here, beside its build, rather than with
// the later formats' profiles: only this library, its tests and the format 2.20 built over it name it.
extern const FormatProfile kBrax200Profile;

// The format's file layouts and rules, which format 2.20 starts from.
FormatLayouts Layouts200();
FormatSwitches Switches200();

// The format's eleven requests.
std::vector<SerializerRequest> Format200Requests();
const SerializerBuild& Brax200Build();

// The service window of the library.
CComponentWnd* NewSerializerWindow(HINSTANCE library);
} // namespace ser200

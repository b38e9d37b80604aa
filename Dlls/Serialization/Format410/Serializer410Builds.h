// The build of the format-4.10 serializer: the Rask version serializer in SLOT_SERIALIZER, answering
// the requests 1025 to 1099 but 1032.
#pragma once
#include "Service/SerializerBuild.h"

namespace ser410
{
const SerializerBuild& Rask410Build();
// The same requests for the Rask projects of format 3.42, over that format's profile.
const SerializerBuild& Rask342Build();
}

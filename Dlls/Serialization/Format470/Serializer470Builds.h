// The builds of the serializer over the format-4.70 handlers: the Seva version serializer in
// SLOT_SERIALIZER, its Rask build, and the Seva serializer of the current format in
// SLOT_CURRENT_SERIALIZER, which answers the same requests in the same way.
#pragma once
#include "Service/SerializerBuild.h"

const SerializerBuild& Seva470Build();
const SerializerBuild& Rask470Build();
const SerializerBuild& SevaCurrentBuild();

// The builds of the serializer over the format-4.70 handlers: the Seva and Rask version serializers in
// SLOT_SERIALIZER, and each series' serializer of the current format in SLOT_CURRENT_SERIALIZER, which
// answers the requests of its series' version serializer in the same way.
#pragma once
#include "Service/SerializerBuild.h"

const SerializerBuild& Seva470Build();
const SerializerBuild& Rask470Build();
const SerializerBuild& SevaCurrentBuild();
const SerializerBuild& RaskCurrentBuild();
// The older series' serializers of the current format: the Seva table under each series' rows.
const SerializerBuild& TavoCurrentBuild();
const SerializerBuild& LobiCurrentBuild();
const SerializerBuild& MivoCurrentBuild();
const SerializerBuild& CimoCurrentBuild();
const SerializerBuild& BraxCurrentBuild();

#include "FormatProfile.h"

#include "SerializerSeries.h"

bool FormatProfile::KeepsHeaderModel(int32_t model) const
{
    return series->KeepsModel(model, versionNumber);
}

int32_t FormatProfile::ModelOfHeader(uint8_t stored) const
{
    return KeepsHeaderModel(stored) ? stored : -1;
}

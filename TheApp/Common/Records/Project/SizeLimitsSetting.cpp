#include "Records/Project/SizeLimitsSetting.h"

SizeLimitsSetting::~SizeLimitsSetting() = default;

SizeLimitsSetting& SizeLimitsSetting::CopyFrom(const SizeLimitsSetting& source)
{
    return *this = source;
}

#include "Records/Values/ThreeTextRecord.h"

ThreeTextRecord::~ThreeTextRecord() = default;

ThreeTextRecord& ThreeTextRecord::CopyFrom(const ThreeTextRecord& source)
{
    return *this = source;
}

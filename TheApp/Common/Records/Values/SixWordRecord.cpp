#include "Records/Values/SixWordRecord.h"

SixWordRecord::~SixWordRecord() = default;

SixWordRecord& SixWordRecord::CopyFrom(const SixWordRecord& source)
{
    return *this = source;
}

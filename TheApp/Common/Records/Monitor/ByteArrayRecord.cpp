#include "Records/Monitor/ByteArrayRecord.h"

ByteArrayRecord::~ByteArrayRecord() = default;

ByteArrayRecord& ByteArrayRecord::CopyFrom(const ByteArrayRecord& source)
{
    return *this = source;
}

NumberListRecord::~NumberListRecord() = default;

NumberListRecord& NumberListRecord::CopyFrom(const NumberListRecord& source)
{
    return *this = source;
}

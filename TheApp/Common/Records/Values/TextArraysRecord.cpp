#include "Records/Values/TextArraysRecord.h"

TextArraysRecord::~TextArraysRecord() = default;

TextArraysRecord& TextArraysRecord::CopyFrom(const TextArraysRecord& source)
{
    return *this = source;
}

#include "TextArraysRecord.h"

TextArraysRecord::~TextArraysRecord() = default;

TextArraysRecord& TextArraysRecord::CopyFrom(const TextArraysRecord& source)
{
    return *this = source;
}

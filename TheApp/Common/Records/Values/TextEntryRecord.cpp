#include "Records/Values/TextEntryRecord.h"

TextEntryRecord::~TextEntryRecord() = default;

TextEntryRecord& TextEntryRecord::CopyFrom(const TextEntryRecord& source)
{
    return *this = source;
}

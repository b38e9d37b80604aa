#include "Records/Values/TextEntryListRecord.h"

TextEntryListRecord::~TextEntryListRecord() = default;

TextEntryListRecord& TextEntryListRecord::CopyFrom(const TextEntryListRecord& source)
{
    return *this = source;
}

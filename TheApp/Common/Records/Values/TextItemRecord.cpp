#include "Records/Values/TextItemRecord.h"

TextItemRecord::~TextItemRecord() = default;

TextItemRecord& TextItemRecord::CopyFrom(const TextItemRecord& source)
{
    return *this = source;
}

StyledTextItemRecord::~StyledTextItemRecord() = default;

StyledTextItemRecord& StyledTextItemRecord::CopyFrom(const StyledTextItemRecord& source)
{
    return *this = source;
}

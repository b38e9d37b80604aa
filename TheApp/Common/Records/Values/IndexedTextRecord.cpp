#include "Records/Values/IndexedTextRecord.h"

IndexedTextRecord::~IndexedTextRecord() = default;

IndexedTextRecord& IndexedTextRecord::CopyFrom(const IndexedTextRecord& source)
{
    return *this = source;
}

TextAndWordsRecord::~TextAndWordsRecord() = default;

TextAndWordsRecord& TextAndWordsRecord::CopyFrom(const TextAndWordsRecord& source)
{
    return *this = source;
}

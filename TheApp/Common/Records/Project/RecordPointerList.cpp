#include "Records/Project/RecordPointerList.h"

RecordPointerList::~RecordPointerList() = default;

RecordPointerList& RecordPointerList::CopyFrom(const RecordPointerList& source)
{
    return *this = source;
}

#include "Records/DataRecord.h"

DataRecord::~DataRecord() = default;

DataRecord& DataRecord::Assign(const DataRecord&)
{
    return *this;
}

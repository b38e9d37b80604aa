// The root of the settings records that components exchange by pointer. It holds no data; its
// Assign copies nothing, and each derived level adds its own typed CopyFrom after it.
#pragma once

class DataRecord
{
public:
    // construction
    DataRecord() = default;
    DataRecord(const DataRecord&) = default;
    virtual ~DataRecord();

    // overridables
    virtual DataRecord& Assign(const DataRecord& source);
};

static_assert(sizeof(DataRecord) == 4, "a data record starts with its table pointer alone");

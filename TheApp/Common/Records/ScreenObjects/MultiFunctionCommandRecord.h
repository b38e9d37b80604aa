// The record of the multi-function command part: the sub-operations it carries out, in order,
// and the kind a new sub-operation gets.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"

#pragma pack(push, 1)

class MultiFunctionCommandRecord : public PartsRecord
{
public:
    // construction
    MultiFunctionCommandRecord();
    MultiFunctionCommandRecord(const MultiFunctionCommandRecord& source);
    MultiFunctionCommandRecord& operator=(const MultiFunctionCommandRecord& source) { return MultiFunctionCommandRecord::CopyFrom(source); }
    ~MultiFunctionCommandRecord() override;

    // operations: the parts levels and every word, each sub-operation copied deeply
    virtual MultiFunctionCommandRecord& CopyFrom(const MultiFunctionCommandRecord& source);

    // attributes
    int32_t m_FirstSpareWord = -1;
    SubOperationList m_SubOperations;
    uint32_t m_DefaultSubKind = TYPE_BIT_COMMAND;
    uint32_t m_Reserved = 0; // carried, not read
};

#pragma pack(pop)

// The owned list of sub-operations that a multi-function command and a multi button carry:
// records of the kinds 504, 521, 522, 523, 530 and 531, copied by their type code.
#pragma once

#include <cstdint>

#include "CPtrArray.h"
#include "CTypedPtrArray.h"

class PartsRecord;

class SubOperationList : public CTypedPtrArray<CPtrArray, PartsRecord*>
{
public:
    // construction: the list owns its records
    SubOperationList() = default;
    SubOperationList(const SubOperationList&) = delete;
    SubOperationList& operator=(const SubOperationList&) = delete;
    ~SubOperationList();

    // operations
    // Deletes the records and empties the list.
    void DeleteAll();
    // Replaces the records by copies of every source record, in order; which kinds a series
    // offers is decided where sub-operations are chosen, not here. A record of a kind that is not
    // a sub-operation cannot be copied and is left out, and so is a print operation while the
    // project database names a panel model without a printer (kModelsWithoutPrinting).
    void CopyFrom(const SubOperationList& source);

    // The print operations that copies on this thread have left out since the last call, which starts
    // the count again: the screen-object library tells the user of them.
    static int TakeLeftOutPrints();

    // A new copy of a sub-operation of one of the six kinds, made by its type code; null otherwise.
    static PartsRecord* CopyOperation(const PartsRecord& source);
    static bool IsOperationKind(int32_t typeCode);
};

static_assert(sizeof(SubOperationList) == sizeof(CPtrArray), "a typed list adds no data");

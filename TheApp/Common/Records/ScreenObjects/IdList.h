// A list of numbers with an index from each number to its position, as the device managers and
// the serializers keep picture-library references.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CMap.h"
#include "Records/DataRecord.h"

using IdIndexMap = CMap<uint32_t, uint32_t, int32_t, int32_t>;

class IdList : public DataRecord
{
public:
    // construction
    IdList() = default;
    IdList(const IdList& source);
    IdList& operator=(const IdList& source) { return CopyFrom(source); }
    ~IdList() override;

    // operations
    // The array, then the index emptied and every entry of the source's index entered again.
    virtual IdList& CopyFrom(const IdList& source);

    // attributes
    CDWordArray m_Numbers;
    IdIndexMap m_Index{10};
};

// One row of the screen-entities view (words and two texts, copied by value) and the list of rows.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

struct EntityRowRecord
{
    std::array<uint32_t, 3> m_field1 = {};
    CString m_field2;
    std::array<uint32_t, 3> m_field3 = {};
    CString m_field4;
    uint32_t m_field5 = 0;
};

class EntityRowListRecord
{
public:
    // construction
    EntityRowListRecord() = default;
    EntityRowListRecord(const EntityRowListRecord& source) = default;
    EntityRowListRecord& operator=(const EntityRowListRecord& source) = default;
    virtual ~EntityRowListRecord();

    // operations
    virtual EntityRowListRecord& CopyFrom(const EntityRowListRecord& source);

    // attributes
    CArray<EntityRowRecord, const EntityRowRecord&> m_Rows;
};

#pragma pack(pop)

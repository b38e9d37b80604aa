// The root of every screen-object record, used alone as a request record: the objects a record
// describes or a request concerns, the owning screen document, an operation code with its value
// and a text. Each derived level adds its own typed CopyFrom in the next virtual slot.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/CObjectGroupList.h"
#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class ScreenObjectRecord : public DataRecord
{
public:
    // construction
    ScreenObjectRecord() = default;
    ScreenObjectRecord(const ScreenObjectRecord& source) = default;
    ScreenObjectRecord& operator=(const ScreenObjectRecord& source) = default;
    ~ScreenObjectRecord() override;

    // operations
    virtual ScreenObjectRecord& CopyFrom(const ScreenObjectRecord& source);

    // attributes
    CObjectGroupList m_Objects;
    uint32_t m_OwnerKey = 0;
    uint32_t m_Operation = 0;
    uint32_t m_OperationValue = 0;
    CString m_Text;
};

#pragma pack(pop)

static_assert(sizeof(ScreenObjectRecord) == 96, "ScreenObjectRecord layout");

// A condition with its text, as the text view shows it, and the list form that owns further
// condition records.
#pragma once

#include <array>
#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

#pragma pack(push, 1)

class ConditionTextRecord
{
public:
    // construction
    ConditionTextRecord() = default;
    ConditionTextRecord(const ConditionTextRecord& source) = default;
    ConditionTextRecord& operator=(const ConditionTextRecord& source) = default;
    virtual ~ConditionTextRecord();

    // operations
    virtual ConditionTextRecord& CopyFrom(const ConditionTextRecord& source);

    // attributes
    std::array<int32_t, 4> m_field1 = {0, 0, 28, -1};
    CString m_Text;
};

class ConditionListRecord : public ConditionTextRecord
{
public:
    // construction
    ConditionListRecord() = default;
    ConditionListRecord(const ConditionListRecord& source);
    ConditionListRecord& operator=(const ConditionListRecord& source) { return ConditionListRecord::CopyFrom(source); }
    ~ConditionListRecord() override;

    // operations
    // Copies the condition part, then replaces the elements by copies of exactly the source's.
    virtual ConditionListRecord& CopyFrom(const ConditionListRecord& source);

    // attributes
    CPtrArray m_Elements; // ConditionTextRecord*
    uint32_t m_field3 = 0;
};

#pragma pack(pop)

// A condition with its text, as the text view shows it, and the list form that owns further
// condition records. The message manager's tables are the list form too: the first word is a
// message number, the second the table's language, the third its mode (28 when built), and the
// elements are LabelTable records, which copy themselves through NewCopy.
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
    // A new heap copy of the record's own kind.
    virtual ConditionTextRecord* NewCopy() const { return new ConditionTextRecord(*this); }

    // attributes
    int32_t GetLanguage() const { return m_field1[1]; }
    void SetLanguage(int32_t language) { m_field1[1] = language; }
    int32_t GetMode() const { return m_field1[2]; }
    void SetMode(int32_t mode) { m_field1[2] = mode; }

    std::array<int32_t, 4> m_field1 = {0, 0, 28, -1};
    CString m_Text;
};

class ConditionListRecord : public ConditionTextRecord
{
public:
    // construction
    ConditionListRecord() = default;
    ConditionListRecord(const ConditionListRecord& source);
    ConditionListRecord& operator=(const ConditionListRecord& source)
    {
        return ConditionListRecord::CopyFrom(source);
    }
    ~ConditionListRecord() override;

    // operations
    // Copies the condition part, then replaces the elements by copies of exactly the source's.
    virtual ConditionListRecord& CopyFrom(const ConditionListRecord& source);

    // attributes
    CPtrArray m_Elements;  // ConditionTextRecord*
    uint32_t m_field3 = 0; // the caller's record in the message manager's tables
};

#pragma pack(pop)

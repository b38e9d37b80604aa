// A condition with its text, as the text view shows it, and the list form that owns a table of
// messages. The message manager's tables are the list form: the first word is a
// message number, the second the table's language, the third its mode (28 when built), and the
// elements are the tables' LabelTable records.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Messages/LabelTable.h"
#include "Records/OwnedPtrArray.h"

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
    ConditionListRecord(const ConditionListRecord& source) = default;
    ConditionListRecord& operator=(const ConditionListRecord& source) = default;
    ~ConditionListRecord() override = default;

    // operations
    // Copies the condition part, then replaces the elements by copies of exactly the source's.
    virtual ConditionListRecord& CopyFrom(const ConditionListRecord& source);

    // attributes
    OwnedPtrArray<LabelTable> m_Elements;
    uint32_t m_CallerPointer = 0; // the caller's record in the message manager's tables
};

#pragma pack(pop)

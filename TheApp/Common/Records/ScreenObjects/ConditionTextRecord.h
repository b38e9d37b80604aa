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
    int32_t GetLanguage() const { return m_Language; }
    void SetLanguage(int32_t language) { m_Language = language; }
    int32_t GetMode() const { return m_RequestCode; }
    void SetMode(int32_t mode) { m_RequestCode = mode; }

    int32_t m_MessageNumber = 0;
    int32_t m_Language = 0;
    int32_t m_RequestCode = 28; // 29: the message editor chooses a message
    int32_t m_ContextValue = -1; // the caller's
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

static_assert(sizeof(ConditionTextRecord) == 24, "ConditionTextRecord layout");
static_assert(sizeof(ConditionListRecord) == 44, "ConditionListRecord layout");

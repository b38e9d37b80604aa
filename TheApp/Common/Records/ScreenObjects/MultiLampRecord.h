// The record of a multi lamp: a state template, one state entry per lamp state and the
// entry a new state starts from. The default texts and colour come from the string resources and
// the project database when they are loaded.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/LampStateRecord.h"
#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

class MultiLampStateRecord
{
public:
    // construction
    MultiLampStateRecord() = default;
    explicit MultiLampStateRecord(uint32_t field5);
    MultiLampStateRecord(const MultiLampStateRecord& source) = default;
    MultiLampStateRecord& operator=(const MultiLampStateRecord& source) = default;
    virtual ~MultiLampStateRecord();

    // operations
    virtual MultiLampStateRecord& CopyFrom(const MultiLampStateRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    uint32_t m_field2 = 1;
    CString m_field3;
    uint32_t m_field4 = 0;
    uint32_t m_field5 = 0;
    std::array<uint8_t, 60> m_field6 = {};
    uint32_t m_field7 = 0;
    CString m_field8;
};

class MultiLampRecord : public ButtonPartsRecord
{
public:
    // construction: one state, from a fresh state entry
    MultiLampRecord();
    MultiLampRecord(const MultiLampRecord& source) = default;
    MultiLampRecord& operator=(const MultiLampRecord& source) = default;
    ~MultiLampRecord() override;

    // operations
    virtual MultiLampRecord& CopyFrom(const MultiLampRecord& source);

    // The printed report's names of the multi-state lamp's fields; its states are the state entries.
    uint32_t& Address3128() { return m_MonitoredAddress; }
    int32_t StateCount() const { return static_cast<int16_t>(m_StateCount); }

    // attributes
    uint32_t m_EditStateIndex = 1;
    uint32_t m_MonitoredAddress = 0;
    uint16_t m_StateCount = 1;
    // the General page's two-way choice: 0 reads the address as a value, 1 as bits
    uint32_t m_Selector = 0;
    MultiLampStateRecord m_StateTemplate;
    // The state pages' flags, which the screen files keep as the three display option bits.
    uint32_t m_ApplyToFollowing = 0;
    uint32_t m_FontTaken = 0;
    uint32_t m_DefaultStateEdited = 0;
    CArray<LampStateRecord, const LampStateRecord&> m_StateTexts;
    LampStateRecord m_DefaultStateText;
};

#pragma pack(pop)

static_assert(sizeof(MultiLampStateRecord) == 92, "MultiLampStateRecord layout");
static_assert(sizeof(MultiLampRecord) == 1054, "MultiLampRecord layout");

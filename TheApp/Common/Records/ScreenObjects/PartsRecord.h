// The base of every part: its kind string, two fonts, the comment, the device-reference handle, the
// trigger condition and the common option words. A copy keeps the destination's TransientIndex.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"
#include "Records/Project/TriggerConditionSetting.h"

#pragma pack(push, 1)

class PartsRecord : public PartAppearanceRecord
{
public:
    // construction
    PartsRecord() = default;
    PartsRecord(const PartsRecord& source);
    PartsRecord& operator=(const PartsRecord& source) { return PartsRecord::CopyFrom(source); }
    ~PartsRecord() override;

    // operations
    virtual PartsRecord& CopyFrom(const PartsRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    CString m_KindName;
    std::array<uint32_t, 7> m_field3 = {0, 0, 1, 1, 1, 0, 0};
    std::array<uint8_t, 3> m_field4 = {3, 8, 0};
    uint32_t m_field5 = 0;
    uint8_t m_field6 = 1;
    uint32_t m_field7 = 1;
    uint32_t m_field8 = 0;
    FontRecord m_Font;
    FontRecord m_SecondFont;
    CString m_Comment;
    int32_t m_field12 = -1;
    uint32_t m_field13 = 0;
    uint32_t m_ReferenceHandle = 0;
    uint32_t m_CommentFlag = 0;
    TriggerConditionSetting m_Trigger;
    uint32_t m_field17 = 1;
    uint32_t m_field18 = 0;
    std::array<uint32_t, 2> m_field19 = {};
    std::array<uint32_t, 7> m_field20 = {};
    std::array<CString, 2> m_field21;
    std::array<CDWordArray, 2> m_field22;
    int32_t m_TransientIndex = -1;

protected:
    // For a kind's constructor: stores the code and the code's kind string from the type table.
    void SetKind(int32_t typeCode);
};

#pragma pack(pop)

static_assert(sizeof(PartsRecord) == 688, "PartsRecord layout");

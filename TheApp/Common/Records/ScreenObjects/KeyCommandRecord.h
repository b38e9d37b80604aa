// The record of a key command: the key settings of a key button without its button face. The
// serializer makes it for a stored key command and a multi-function part for its key operations.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class KeyCommandRecord : public PartsRecord
{
public:
    static constexpr int32_t kTypeCode = 537;

    // construction
    KeyCommandRecord();
    KeyCommandRecord(const KeyCommandRecord& source) = default;
    KeyCommandRecord& operator=(const KeyCommandRecord& source) = default;
    ~KeyCommandRecord() override;

    // operations: copies every member, the texts included
    virtual KeyCommandRecord& CopyFrom(const KeyCommandRecord& source);

    // attributes
    int32_t m_KeyCode = -1;
    CString m_KeyTextA;
    int32_t m_KeyArgument = 0;
    int32_t m_NumberB = 0;
    std::array<uint32_t, 4> m_NumbersCToF = {};
    int32_t m_NumberG = 1;
    uint8_t m_KeyTarget = 1;
    int16_t m_KeySubKind = 0;
    uint8_t m_KeyStation = 0;
    CString m_SecondText;
    CString m_KeyTextB;
    int32_t m_KeyLinkMode = 0;
    int32_t m_NumberH = 0;
    int16_t m_KeyLinkNumber = 0;
    int16_t m_KeyLinkStation = 0;
    CString m_KeyLinkText;
    CString m_FifthText;
};

#pragma pack(pop)

static_assert(sizeof(KeyCommandRecord) == sizeof(PartsRecord) + 68, "KeyCommandRecord layout");

// A user-communication definition: its trigger condition and the owned ports it runs over
// (PortSetting records of any kind).
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/Communication/PortSetting.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Project/TriggerConditionSetting.h"

#pragma pack(push, 1)

class UserCommSetting
{
public:
    // construction
    UserCommSetting() = default;
    UserCommSetting(const UserCommSetting& source) = default;
    UserCommSetting& operator=(const UserCommSetting& source) = default;
    virtual ~UserCommSetting();

    // 1: the communication runs, so its trigger condition must be valid for a transfer.
    uint32_t Enabled() const { return m_field4; }

    // attributes
    CString m_field1;
    std::array<uint32_t, 2> m_field2 = {};
    uint16_t m_field3 = 0;
    uint32_t m_field4 = 0;
    uint16_t m_field5 = 0;
    TriggerConditionSetting m_Condition;
    std::array<uint32_t, 2> m_field7 = {};
    OwnedPtrArray<PortSetting, CopiedByKind<PortSetting>> m_Ports;
};

#pragma pack(pop)

static_assert(sizeof(UserCommSetting) == 104, "UserCommSetting layout");
